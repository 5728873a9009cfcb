// Ending a band scan before the tuner does, for both bands. A scan is a step of each pass of
// the worker loop, so that whatever ends it is seen within one pass: Stop, a tune or another
// scan, the tuner unplugged, the program quitting. The scan then sends what it found so far,
// reports its end once and leaves the tuner to the command; a stop asked for after a scan
// ended does not cut the next one short.
#include "scanfixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <cstdio>

namespace {

const QVector<AiredEnsemble> twoEnsembles = {
    {2, "Alpha", {{"One", 0xD201, {1}}}},
    {20, "Bravo", {{"Two", 0xD202, {2}}}},
};

// FM: a station on 88.1, then the search goes on up the band for ever.
const QVector<FmScanStep> endlessBand = {
    {87500, quandrel::ScanBusy}, {88100, quandrel::ScanLocked}, {90000, quandrel::ScanBusy},
    {92000, quandrel::ScanBusy}, {94000, quandrel::ScanBusy},
};

// FM: stations on 88.1 and 104.0 on the way up the band.
const QVector<FmScanStep> twoStationBand = {
    {87500, quandrel::ScanBusy},  {88100, quandrel::ScanLocked},  {90000, quandrel::ScanBusy},
    {92000, quandrel::ScanBusy},  {94000, quandrel::ScanBusy},    {96000, quandrel::ScanBusy},
    {98000, quandrel::ScanBusy},  {100000, quandrel::ScanBusy},   {104000, quandrel::ScanLocked},
    {106000, quandrel::ScanBusy}, {108000, quandrel::ScanFinished},
};

// A scan of either band that has found one ensemble or station and goes on.
struct RunningScan {
    Band band;
    DabScanFixture dab{twoEnsembles};
    FmScanFixture fm{twoStationBand};

    explicit RunningScan(Band band) : band(band) {}
    ScanFixture& fixture() { return band == Band::Dab ? static_cast<ScanFixture&>(dab) : fm; }
    WorkerRig& rig() { return fixture().rig; }
    int polls() const { return band == Band::Dab ? dab.tuner.polls : fm.tuner.polls; }
    int finished() const { return band == Band::Dab ? dab.finished.count() : fm.finished.count(); }
    int found(const ScanResults& results) const
    {
        return band == Band::Dab ? results.ensembles.size() : results.stations.size();
    }

    // Starts the scan and runs it, pass by pass, until it found something and went on.
    bool start()
    {
        std::fflush(stdout);
        fixture().worker.startScan(band);
        fixture().worker.runPass();
        return fixture().runWhileScanning([this] {
            const ScanProgress progress = fixture().rig.status().scan;
            return progress.found == 1 && (band == Band::Fm ? progress.frequency >= 90000 : progress.channelIndex >= 10);
        });
    }
};

} // namespace

class ScanStopTest : public QObject
{
    Q_OBJECT

private slots:
    void stopDabScanHalfWay()
    {
        DabScanFixture f(twoEnsembles);
        int stoppedAt = 0;
        f.tuner.onPoll = [&](int poll) {
            // Past the first ensemble (channel 2), before the second (channel 20).
            if (f.tuner.answered > 0 && f.tuner.steps.at(f.tuner.answered - 1).channelIndex == 10 && !stoppedAt) {
                stoppedAt = poll;
                f.worker.stopScan();
            }
        };

        QVERIFY(f.scan());

        QVERIFY(stoppedAt > 0);
        QCOMPARE(f.tuner.polls, stoppedAt);
        QCOMPARE(f.finished.count(), 1);
        QCOMPARE(f.results.count(), 1);
        QCOMPARE(f.lastResults().ensembles.size(), 1);
        QCOMPARE(f.lastResults().ensembles.first().label, QString("Alpha"));
        // Each channel shown once, up to the one the poll that carried the stop answered.
        QVector<int> expected;
        for (int channel = 0; channel <= 11; ++channel)
            expected.append(channel);
        QCOMPARE(f.channelsShown(), expected);
    }

    void stopFmScanHalfWay()
    {
        FmScanFixture f(endlessBand);
        f.stopAtPoll(4);

        std::fflush(stdout);
        QVERIFY(f.scan());

        QCOMPARE(f.tuner.polls, 4);
        QCOMPARE(f.finished.count(), 1);
        QCOMPARE(f.lastResults().stations.size(), 1);
        QCOMPARE(f.lastResults().stations.first().frequency, 88100u);
    }

    void lateStopIsForgotten_data()
    {
        QTest::addColumn<Band>("band");
        QTest::newRow("DAB") << Band::Dab;
        QTest::newRow("FM") << Band::Fm;
    }

    // The listener pressed Stop as the last scan ended, then Scan again.
    void lateStopIsForgotten()
    {
        QFETCH(Band, band);
        if (band == Band::Fm) {
            FmScanFixture f({{87500, quandrel::ScanBusy}, {108000, quandrel::ScanFinished}});
            f.worker.stopScan();
            std::fflush(stdout);
            QVERIFY(f.scan());
            QCOMPARE(f.tuner.polls, 2);
        } else {
            DabScanFixture f;
            f.worker.stopScan();
            QVERIFY(f.scan());
            QCOMPARE(f.tuner.polls, f.tuner.steps.size());
        }
    }

    void commandEndsTheScanWithinOnePass_data()
    {
        QTest::addColumn<Band>("band");
        QTest::addColumn<QString>("command");
        for (const Band band : {Band::Dab, Band::Fm}) {
            const char* name = band == Band::Dab ? "DAB scan" : "FM scan";
            QTest::addRow("%s, Stop", name) << band << "stop";
            QTest::addRow("%s, a DAB station", name) << band << "dab tune";
            QTest::addRow("%s, an FM station", name) << band << "fm tune";
            QTest::addRow("%s, a DAB scan", name) << band << "dab scan";
            QTest::addRow("%s, an FM scan", name) << band << "fm scan";
        }
    }

    // Whatever the listener asks for while a scan runs is done by the next pass: the scan
    // makes no further poll, sends what it found so far and says it ended; a tune or another
    // scan then has the tuner in that same pass.
    void commandEndsTheScanWithinOnePass()
    {
        QFETCH(Band, band);
        QFETCH(QString, command);
        RunningScan scan(band);
        QVERIFY(scan.start());
        WorkerRig& rig = scan.rig();
        const int polls = scan.polls();
        rig.forget();

        if (command == QLatin1String("stop"))
            rig.worker.stopScan();
        else if (command == QLatin1String("dab tune"))
            rig.worker.tune(TunedStation::dab(178352, 0xD201, true, 1));
        else if (command == QLatin1String("fm tune"))
            rig.worker.tune(TunedStation::fm(95000));
        else
            rig.worker.startScan(command == QLatin1String("dab scan") ? Band::Dab : Band::Fm);
        std::fflush(stdout);
        rig.worker.runPass();

        QCOMPARE(scan.finished(), 1);
        QCOMPARE(scan.fixture().results.count(), 1);
        const ScanResults results = scan.fixture().results.at(0).at(0).value<ScanResults>();
        QCOMPARE(results.band, band);
        QCOMPARE(scan.found(results), 1);
        if (command == QLatin1String("stop")) {
            QCOMPARE(scan.polls(), polls);
            QVERIFY(!rig.status().scan.isRunning());
            return;
        }
        // The tune or the new scan goes out once its node is current: after a switch of node
        // when its band is the other one.
        const bool dab = command.startsWith(QLatin1String("dab"));
        if (command.endsWith(QLatin1String("tune"))) {
            QCOMPARE(scan.polls(), polls);
            QVERIFY(!rig.status().scan.isRunning());
            const unsigned long tune = dab ? quandrel::RequestDabTune : quandrel::RequestSetFrequency;
            QVERIFY(rig.runUntil([&] { return !rig.library.requestsOf(tune).isEmpty(); }, 30));
            QCOMPARE(rig.library.requestsOf(tune).size(), 1);
            QCOMPARE(scan.polls(), polls);
            QCOMPARE(rig.status().tuned.band, dab ? Band::Dab : Band::Fm);
        } else {
            const unsigned long start = dab ? quandrel::RequestDabScanStart : quandrel::RequestFmScanStart;
            QVERIFY(rig.runUntil([&] { return !rig.library.requestsOf(start).isEmpty(); }, 30));
            QCOMPARE(rig.library.requestsOf(start).size(), 1);
            QCOMPARE(rig.status().scan.band, dab ? Band::Dab : Band::Fm);
        }
        QCOMPARE(rig.status().mode, dab ? Band::Dab : Band::Fm);
    }

    void unplugEndsTheScanWithItsResults_data()
    {
        QTest::addColumn<Band>("band");
        QTest::newRow("DAB") << Band::Dab;
        QTest::newRow("FM") << Band::Fm;
    }

    // The tuner is unplugged mid-scan: the next pass reads the message, and the scan ends at
    // once with what it found, instead of polling a tuner that is gone.
    void unplugEndsTheScanWithItsResults()
    {
        QFETCH(Band, band);
        RunningScan scan(band);
        QVERIFY(scan.start());
        WorkerRig& rig = scan.rig();
        const int polls = scan.polls();
        QSignalSpy connected(&rig.worker, &Worker::deviceConnected);

        QVERIFY(rig.unplug());
        rig.worker.runPass();

        QCOMPARE(scan.polls(), polls);
        QCOMPARE(scan.finished(), 1);
        QCOMPARE(scan.fixture().results.count(), 1);
        const ScanResults results = scan.fixture().results.at(0).at(0).value<ScanResults>();
        QCOMPARE(results.band, band);
        QCOMPARE(scan.found(results), 1);
        QCOMPARE(connected.count(), 1);
        const TunerStatus status = rig.status();
        QVERIFY(!status.devicePresent);
        QVERIFY(!status.scan.isRunning());
        QCOMPARE(status.mode, Band::None);
        QCOMPARE(rig.library.openHandleCount(), 0);
        rig.runFor(5000);
        QCOMPARE(scan.polls(), polls);
        QCOMPARE(scan.finished(), 1);
    }

    void quittingEndsTheScan_data()
    {
        QTest::addColumn<Band>("band");
        QTest::newRow("DAB") << Band::Dab;
        QTest::newRow("FM") << Band::Fm;
    }

    // The program quits during a scan (the loop in the test's thread): the loop ends after the
    // pass in which the stop was asked for, and the scan ends with it.
    void quittingEndsTheScan()
    {
        QFETCH(Band, band);
        FakeDeviceLibrary library;
        ManualClock clock;
        library.enumeration.append(FakeDeviceLibrary::makeDevice("a", "A", "/dev/radio0", "/dev/dab0"));
        Worker worker(&library, &clock);
        FakeDabTuner dab(library);
        FakeFmTuner fm(library);
        dab.steps = {{174928, 0, quandrel::ScanBusy}};  // busy for ever
        fm.steps = {{87500, quandrel::ScanBusy}};
        auto quitAtThirdPoll = [&worker](int poll) {
            if (poll == 3)
                worker.requestStop();
        };
        dab.onPoll = quitAtThirdPoll;
        fm.onPoll = quitAtThirdPoll;
        QSignalSpy results(&worker, &Worker::scanResults);
        QSignalSpy finished(&worker, band == Band::Dab ? &Worker::scanFinished : &Worker::scanFmFinished);

        worker.startScan(band);
        std::fflush(stdout);
        worker.process();

        QCOMPARE(band == Band::Dab ? dab.polls : fm.polls, 3);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(results.count(), 1);
        QCOMPARE(results.at(0).at(0).value<ScanResults>().band, band);
        QCOMPARE(library.openHandleCount(), 0);
    }
};

QTEST_GUILESS_MAIN(ScanStopTest)
#include "tst_scanstop.moc"
