// A real worker, through the linked device library, against the virtual driver service with
// the default scenario: the loop runs in its own thread as in the program, and the test
// thread sees it only through the values it publishes (and one old signal).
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
    TunerStatus status;
    NowPlaying nowPlaying;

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
    connect(worker.get(), &Worker::statusChanged, this, [this](const TunerStatus& told) { status = told; });
    connect(worker.get(), &Worker::nowPlayingChanged, this,
            [this](const NowPlaying& told) { nowPlaying = told; });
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
    QTRY_VERIFY_WITH_TIMEOUT(status.devicePresent, PlugTimeoutMs);
    QVERIFY(status.serviceReachable);
    QCOMPARE(status.deviceName, QStringLiteral("Velmora DR-1"));

    QVERIFY(service->control({"detach", "velmora-0001"}));
    QTRY_COMPARE_WITH_TIMEOUT(deviceTexts.value(1), QStringLiteral("No device connected"), PlugTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!status.devicePresent, PlugTimeoutMs);

    QVERIFY(service->control({"attach", "velmora-0001"}));
    QTRY_COMPARE_WITH_TIMEOUT(deviceTexts.value(2), QStringLiteral("Velmora DR-1"), PlugTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(status.devicePresent, PlugTimeoutMs);
    QCOMPARE(deviceTexts.size(), 3);
}

void WorkerServiceTest::dabTuneLocks()
{
    const TunedStation lumen = TunedStation::dab(178352, 0xD210, true, 1);  // Lumen Radio on 5C
    worker->tune(lumen);
    QTRY_VERIFY_WITH_TIMEOUT(status.tuned == lumen && status.locked, TuneTimeoutMs);
    QCOMPARE(status.reception, Reception::Receiving);
    QVERIFY(status.ficQuality > 0);
    // The ensemble's date comes with the lock, and the service's label soon after.
    QTRY_VERIFY_WITH_TIMEOUT(status.time.isValid(), TuneTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!nowPlaying.dynamicLabel.isEmpty(), TuneTimeoutMs);
}

// "Café Süd" sends its name with é and ü and its text in 2B groups.
void WorkerServiceTest::fmTuneGivesRdsInTheRdsCharacterSet()
{
    worker->tune(TunedStation::fm(96100));
    QTRY_COMPARE_WITH_TIMEOUT(nowPlaying.programmeServiceName.trimmed(), QStringLiteral("Caf\u00e9 S\u00fcd"),
                              TuneTimeoutMs);
    const QStringList texts{QStringLiteral("Caf\u00e9 S\u00fcd - Chill & Lounge"),
                            QStringLiteral("Espresso f\u00fcr 2 \u20ac im Caf\u00e9")};
    QTRY_VERIFY2_WITH_TIMEOUT(texts.contains(nowPlaying.completeRadioText), qPrintable(nowPlaying.completeRadioText),
                              TuneTimeoutMs);
}

// A station without RDS still shows fresh signal values.
void WorkerServiceTest::fmStatisticsWithoutRds()
{
    worker->tune(TunedStation::fm(99500));
    QTRY_VERIFY_WITH_TIMEOUT(status.tuned == TunedStation::fm(99500) && status.reception == Reception::Receiving,
                             TuneTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(status.rssi > 15 && status.rssi < 30, TuneTimeoutMs);
    QCOMPARE(nowPlaying.programmeServiceName, QString());
}

QTEST_GUILESS_MAIN(WorkerServiceTest)
#include "tst_worker_service.moc"
