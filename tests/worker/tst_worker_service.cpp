// A real worker, through the linked device library, against the virtual driver service with
// the default scenario: the loop runs in its own thread as in the program, and the test
// thread sees it only through signals and getters.
#include "support/driverservice.h"
#include "worker/syncannotations.h"
#include "worker/worker.h"

#include <QThread>
#include <QtTest>

#include <memory>

namespace {

constexpr int PlugTimeoutMs = 10000;
constexpr int TuneTimeoutMs = 20000;

} // namespace

class WorkerServiceTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DriverService> service;
    std::unique_ptr<Worker> worker;
    std::unique_ptr<QThread> thread;
    // Filled in the test thread: the worker's signals arrive queued.
    QStringList deviceTexts;
    bool locked = false;
    QString rdsName;
    QString rdsText;
    int rssi = 0;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void tunerAppearsAndFollowsPlugging();
    void dabTuneLocks();
    void fmTuneGivesRdsInTheRdsCharacterSet();
    void fmStatisticsWithoutRds();
};

void WorkerServiceTest::initTestCase()
{
    service = std::make_unique<DriverService>(DriverService::scenario(QStringLiteral("default.json")));
    QVERIFY2(service->isRunning(), qPrintable(service->output()));

    worker = std::make_unique<Worker>();
    connect(worker.get(), &Worker::deviceConnected, this,
            [this](const QString& text) { deviceTexts << text; });
    connect(worker.get(), &Worker::signalstatsUpdated, this,
            [this] { locked = locked || worker->getLock() != 0; });
    connect(worker.get(), &Worker::fmsignalstatsUpdated, this, [this] {
        worker->getRDS(rdsName, rdsText);
        int snr = 0, third = 0;
        worker->getFMStat(rssi, snr, third);
    });
    thread.reset(QThread::create([this] { worker->process(); }));
    thread->start();
}

void WorkerServiceTest::cleanupTestCase()
{
    if (!thread)
        return;
    worker->requestStop();
    QVERIFY(thread->wait(10000));
    announceJoined(worker.get());
}

void WorkerServiceTest::tunerAppearsAndFollowsPlugging()
{
    QTRY_COMPARE_WITH_TIMEOUT(deviceTexts, QStringList{"Velmora DR-1"}, PlugTimeoutMs);

    QVERIFY(service->control({"detach", "velmora-0001"}));
    QTRY_COMPARE_WITH_TIMEOUT(deviceTexts.value(1), QStringLiteral("No device connected"), PlugTimeoutMs);

    QVERIFY(service->control({"attach", "velmora-0001"}));
    QTRY_COMPARE_WITH_TIMEOUT(deviceTexts.value(2), QStringLiteral("Velmora DR-1"), PlugTimeoutMs);
    QCOMPARE(deviceTexts.size(), 3);
}

void WorkerServiceTest::dabTuneLocks()
{
    locked = false;
    worker->tuneDabChannel(178352, 1, true, 0xD210, true);  // Lumen Radio on 5C
    QTRY_VERIFY_WITH_TIMEOUT(locked, TuneTimeoutMs);
    QVERIFY(worker->getFicQuality() > 0);
}

// "Café Süd" sends its name with é and ü and its text in 2B groups.
void WorkerServiceTest::fmTuneGivesRdsInTheRdsCharacterSet()
{
    worker->setFmFrequency(96100);
    QTRY_COMPARE_WITH_TIMEOUT(rdsName.trimmed(), QStringLiteral("Caf\u00e9 S\u00fcd"), TuneTimeoutMs);
    const QStringList texts{QStringLiteral("Caf\u00e9 S\u00fcd - Chill & Lounge"),
                            QStringLiteral("Espresso f\u00fcr 2 \u20ac im Caf\u00e9")};
    QTRY_VERIFY2_WITH_TIMEOUT(texts.contains(rdsText.trimmed()), qPrintable(rdsText), TuneTimeoutMs);
}

// A station without RDS still shows fresh signal values.
void WorkerServiceTest::fmStatisticsWithoutRds()
{
    worker->setFmFrequency(99500);
    QTRY_VERIFY_WITH_TIMEOUT(rssi > 15 && rssi < 30 && rdsName.isEmpty(), TuneTimeoutMs);
}

QTEST_GUILESS_MAIN(WorkerServiceTest)
#include "tst_worker_service.moc"
