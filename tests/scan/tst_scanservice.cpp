// Both band scans of the default scenario, run by a real worker through the linked device
// library against the virtual driver service, the way the program runs them: the worker
// loop in its own thread takes the queued scan commands, and what it publishes reaches the
// test through the test thread's event queue.
#include "support/driverservice.h"
#include "support/queuedsignalspy.h"
#include "worker/syncannotations.h"
#include "worker/worker.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

// Bound on each wait for a scan's first report or its end; the scan runs in real time against the
// driver service.
constexpr int ScanTimeoutMs = 60000;

// Reads the scenario the driver service was started with; an unreadable file gives an empty
// object, whose arrays are empty, so the expected lists below come out empty.
QJsonObject defaultScenario()
{
    QFile file(DriverService::scenario(QStringLiteral("default.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Linear search of dab_frequency_list by channel name; an unknown name gives 0, which then shows
// in the described line.
quint32 channelFrequency(const QString& name)
{
    for (const dab_channel& channel : dab_frequency_list)
        if (name == QLatin1String(channel.name))
            return channel.frequency;
    return 0;
}

// One line per ensemble and per service, so that a mismatch shows where it is.
QStringList describe(const QVector<dabtransponder>& ensembles)
{
    QStringList lines;
    for (const dabtransponder& ensemble : ensembles) {
        lines << QStringLiteral("%1 %2").arg(ensemble.frequency).arg(ensemble.label);
        for (const dab_service& service : ensemble.services)
            lines << QStringLiteral("  %1 %2 %3 %4")
                         .arg(service.index)
                         .arg(QString::fromUtf8(service.label))
                         .arg(quint32(service.serviceId), 0, 16)
                         .arg(service.componentCount > 0 ? int(service.componentIds[0]) : -1);
    }
    return lines;
}

// The payload of the last emission, or a default ScanResults when none arrived, so a missing
// emission fails in the comparisons rather than on an empty list.
ScanResults lastResults(const QueuedSignalSpy& spy)
{
    return spy.isEmpty() ? ScanResults() : spy.last().at(0).value<ScanResults>();
}

// Builds lines in the same format from the scenario so both sides compare line for line: a
// service's index is its position from 0, and its id is parsed as hex and printed as hex again, so
// a leading zero such as "0a" prints as "a" on both sides.
QStringList describe(const QJsonArray& ensembles)
{
    QStringList lines;
    for (const QJsonValue& value : ensembles) {
        const QJsonObject ensemble = value.toObject();
        lines << QStringLiteral("%1 %2")
                     .arg(channelFrequency(ensemble["channel"].toString()))
                     .arg(ensemble["label"].toString());
        int index = 0;
        for (const QJsonValue& s : ensemble["services"].toArray()) {
            const QJsonObject service = s.toObject();
            const QJsonArray components = service["components"].toArray();
            lines << QStringLiteral("  %1 %2 %3 %4")
                         .arg(index++)
                         .arg(service["label"].toString())
                         .arg(service["id"].toString().toUInt(nullptr, 16), 0, 16)
                         .arg(components.isEmpty() ? -1 : components.first().toInt());
        }
    }
    return lines;
}

} // namespace

class ScanServiceTest : public QObject
{
    Q_OBJECT

private:
    // Destroyed in reverse order: the thread before the worker its loop uses, the worker before
    // the service.
    std::unique_ptr<DriverService> service;
    std::unique_ptr<Worker> worker;
    std::unique_ptr<QThread> thread;

private slots:
    // The driver service starts first so the worker's device library can find it; one worker
    // serves every test function, and the test functions run in declared order.
    void initTestCase()
    {
        service = std::make_unique<DriverService>(DriverService::scenario("default.json"));
        QVERIFY2(service->isRunning(), qPrintable(service->output()));
        worker = std::make_unique<Worker>(&DeviceLibrary::system(), nullptr);
        thread.reset(QThread::create([this] { worker->process(); }));
        thread->start();
    }

    // Only a started thread is joined: requestStop ends the loop in process(), and the wait bounds
    // the join to 10 s.
    void cleanupTestCase()
    {
        if (thread) {
            worker->requestStop();
            QVERIFY(thread->wait(10000));
            announceJoined(worker.get());
        }
    }

    void dabScanFindsTheScenariosEnsembles()
    {
        // Spies are made before startScan so no emission is missed.
        QueuedSignalSpy results(worker.get(), &Worker::scanResults);
        QueuedSignalSpy finished(worker.get(), &Worker::scanFinished);
        worker->startScan(Band::Dab);
        QVERIFY(finished.wait(ScanTimeoutMs));
        // Exactly one results emission, already delivered when the end is.
        QCOMPARE(results.size(), 1);  // the results come before the end
        QCOMPARE(lastResults(results).band, Band::Dab);
        QCOMPARE(describe(lastResults(results).ensembles), describe(defaultScenario()["ensembles"].toArray()));
    }

    void fmScanFindsTheScenariosStations()
    {
        QueuedSignalSpy results(worker.get(), &Worker::scanResults);
        QueuedSignalSpy finished(worker.get(), &Worker::scanFmFinished);
        worker->startScan(Band::Fm);
        QVERIFY(finished.wait(ScanTimeoutMs));
        QCOMPARE(results.size(), 1);
        QVector<quint32> found;
        for (const fmfrequency& station : lastResults(results).stations)
            found.append(station.frequency);
        QVector<quint32> expected;
        for (const QJsonValue& station : defaultScenario()["fm"].toArray())
            expected.append(quint32(station.toObject()["frequency"].toInt()));
        // Stations must match the scenario's FM list in its order.
        QCOMPARE(found, expected);
    }

    // Unplugging the tuner mid-scan ends the scan with what it found, and the worker goes on.
    void unplugDuringAScanEndsIt()
    {
        // Runs after the other scans on the same worker; waiting for a passed frequency makes sure
        // the search is underway before the tuner is detached.
        QueuedSignalSpy passing(worker.get(), &Worker::scanningFmFrequency);
        QueuedSignalSpy results(worker.get(), &Worker::scanResults);
        QueuedSignalSpy finished(worker.get(), &Worker::scanFmFinished);
        QueuedSignalSpy devices(worker.get(), &Worker::deviceConnected);
        worker->startScan(Band::Fm);
        QVERIFY(passing.wait(ScanTimeoutMs));

        QVERIFY(service->control({"detach", "velmora-0001"}));

        // The end may already have arrived while the detach was handled; wait only catches a new
        // emission, so an existing one is checked first.
        QVERIFY(!finished.isEmpty() || finished.wait(ScanTimeoutMs));
        QCOMPARE(results.size(), 1);
        // Cut short: the search had not reached the stations of the upper band.
        QVERIFY(lastResults(results).stations.size() < 8);
        QVERIFY(!devices.isEmpty() || devices.wait(ScanTimeoutMs));
        // The last deviceConnected text tells that the tuner is gone; the device stays detached
        // for any later test function.
        QCOMPARE(devices.last().at(0).toString(), QStringLiteral("No device connected"));
        QVERIFY(!worker->status().devicePresent);
        QVERIFY(!worker->status().scan.isRunning());
    }
};

QTEST_GUILESS_MAIN(ScanServiceTest)
#include "tst_scanservice.moc"
