// The DAB band scan and the service listing against the scripted device double, run step by
// step by the worker loop.
#include "scanfixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const AiredService sixteenCharService{"Sixteen Chars 16", 0xE1C2A3B4, {0x4001, 0x4002}};

// Ensembles on 5C (three services, one with a 16-character label) and 11D (two services,
// one without components).
QVector<AiredEnsemble> twoEnsembleBand()
{
    return {
        {2, "Velmora Nord", {{"Alpha Radio", 50001, {16385}}, sixteenCharService,
                             {"Gamma Jazz", 50003, {16387}}}},
        {27, "Bayern Süd", {{"Delta Klassik", 60001, {20481}}, {"Epsilon Data", 60002, {}}}},
    };
}

void compareServices(const dabtransponder& ensemble, const AiredEnsemble& expected)
{
    QCOMPARE(ensemble.frequency, dab_frequency_list[expected.channel].frequency);
    QCOMPARE(ensemble.label, QString::fromUtf8(expected.label));
    QCOMPARE(ensemble.services.size(), expected.services.size());
    for (int i = 0; i < expected.services.size(); ++i) {
        const dab_service& service = ensemble.services.at(i);
        const AiredService& wanted = expected.services.at(i);
        QCOMPARE(int(service.index), i);
        QCOMPARE(QByteArray(service.label), wanted.label);
        QCOMPARE(quint32(service.serviceId), wanted.serviceId);
        QCOMPARE(int(service.componentCount), wanted.components.size());
        if (!wanted.components.isEmpty())
            QCOMPARE(quint16(service.componentIds[0]), wanted.components.first());
    }
}

QVector<quint32> frequenciesOf(const ScanResults& results)
{
    QVector<quint32> frequencies;
    for (const dabtransponder& ensemble : results.ensembles)
        frequencies.append(ensemble.frequency);
    return frequencies;
}

} // namespace

Q_DECLARE_METATYPE(AiredEnsemble)

class DabScanTest : public QObject
{
    Q_OBJECT

private slots:
    void findsEnsemblesWithTheirServices()
    {
        DabScanFixture f(twoEnsembleBand());

        QVERIFY(f.scan());

        QCOMPARE(f.finished.count(), 1);
        QCOMPARE(f.results.count(), 1);
        const ScanResults results = f.lastResults();
        QCOMPARE(results.band, Band::Dab);
        QVERIFY(results.stations.isEmpty());
        QCOMPARE(frequenciesOf(results), (QVector<quint32>{178352, 222064}));
        compareServices(results.ensembles.at(0), f.tuner.ensembles.at(0));
        compareServices(results.ensembles.at(1), f.tuner.ensembles.at(1));

        // Every poll of the band was made, every channel shown once, in order; each ensemble
        // listed once although the tuner reports its lock twice.
        QCOMPARE(f.tuner.polls, f.tuner.steps.size());
        QVector<int> allChannels;
        for (int channel = 0; channel < DabChannelCount; ++channel)
            allChannels.append(channel);
        QCOMPARE(f.channelsShown(), allChannels);
        QCOMPARE(f.library.requestsOf(quandrel::RequestDabService).size(), (3 + 1) + (2 + 1));
        QCOMPARE(f.library.requestsOf(quandrel::RequestEnsembleInfo).size(), 2);
        QCOMPARE(f.rig.told.constLast().status.scan.found, 0);  // the scan is over
        QVERIFY(std::any_of(f.rig.told.cbegin(), f.rig.told.cend(),
                            [](const WorkerRig::Told& t) { return t.status.scan.found == 2; }));
        QVERIFY(!f.rig.status().scan.isRunning());
        QCOMPARE(f.rig.status().mode, Band::Dab);
        QVERIFY(!f.rig.status().tuned.isValid());
    }

    void listingEdgeCases_data()
    {
        QTest::addColumn<AiredEnsemble>("ensemble");
        QTest::addColumn<int>("expectedServices");
        QTest::addColumn<int>("serviceRequests");

        QTest::newRow("no services") << AiredEnsemble{5, "Empty Mux", {}} << 0 << 1;
        QTest::newRow("three services")
            << AiredEnsemble{5, "Three", {{"One", 1, {1}}, {"Two", 2, {2}}, {"Three", 3, {3}}}}
            << 3 << 4;
        // A library that keeps answering: the one-byte index stops at 255, never wraps.
        QVector<AiredService> many;
        for (int i = 0; i < 300; ++i)
            many.append({"S" + QByteArray::number(i), quint32(0x1000 + i), {quint16(i)}});
        QTest::newRow("still answering at 255") << AiredEnsemble{5, "Endless", many} << 256 << 256;
        QTest::newRow("label not UTF-8")
            << AiredEnsemble{5, QByteArray("Caf\xe9 \xc3\xa9"), {{"One", 1, {1}}}} << 1 << 2;
    }

    void listingEdgeCases()
    {
        QFETCH(AiredEnsemble, ensemble);
        QFETCH(int, expectedServices);
        QFETCH(int, serviceRequests);
        DabScanFixture f({ensemble});
        // Guards the test against a listing that wraps around and never ends.
        int requests = 0;
        f.tuner.onServiceRequest = [&] {
            if (++requests > 1000)
                f.tuner.failing = [] { return true; };
        };

        QVERIFY(f.scan());

        const ScanResults results = f.lastResults();
        QCOMPARE(results.ensembles.size(), 1);
        QCOMPARE(requests, serviceRequests);
        QCOMPARE(results.ensembles.at(0).services.size(), expectedServices);
        for (int i = 0; i < expectedServices; ++i) {
            QCOMPARE(int(results.ensembles.at(0).services.at(i).index), i);
            QCOMPARE(quint32(results.ensembles.at(0).services.at(i).serviceId), ensemble.services.at(i).serviceId);
        }
        QCOMPARE(results.ensembles.at(0).label, QString::fromUtf8(ensemble.label));
    }

    // A scan's results are its own: a second scan lists every ensemble again and sends them
    // once, not beside those of the first.
    void eachScanHasItsOwnResults()
    {
        DabScanFixture f(twoEnsembleBand());

        QVERIFY(f.scan());
        const ScanResults first = f.lastResults();
        const int listingsAfterFirst = f.library.requestsOf(quandrel::RequestDabService).size();
        f.tuner.steps = bandScanSteps(f.tuner.ensembles);
        QVERIFY(f.scan());

        QCOMPARE(f.finished.count(), 2);
        const ScanResults second = f.lastResults();
        QCOMPARE(frequenciesOf(second), frequenciesOf(first));
        QCOMPARE(second.ensembles.at(0).services.size(), 3);
        QCOMPARE(f.library.requestsOf(quandrel::RequestDabService).size(), 2 * listingsAfterFirst);
    }

    // The scan stops at 6A only while the path that VELMORA_TEST_MARKER names exists; a path
    // that exists stops nothing while the variable is unset (a listener called velmora has
    // /home/velmora).
    void testMarker_data()
    {
        QTest::addColumn<bool>("variableSet");
        QTest::addColumn<bool>("markerPresent");
        QTest::addColumn<bool>("stopsAt6A");
        QTest::newRow("named and there") << true << true << true;
        QTest::newRow("named, not there") << true << false << false;
        QTest::newRow("there, not named") << false << true << false;
    }

    void testMarker()
    {
        QFETCH(bool, variableSet);
        QFETCH(bool, markerPresent);
        QFETCH(bool, stopsAt6A);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString marker = dir.filePath("velmora");
        if (markerPresent)
            QVERIFY(QFile(marker).open(QIODevice::WriteOnly));
        // 5B, 5D, 6A and 7A carry ensembles.
        DabScanFixture f({{1, "B", {}}, {3, "D", {}}, {4, "6A", {}}, {8, "7A", {}}}, variableSet ? marker : QString());

        QVERIFY(f.scan());

        const QVector<quint32> upTo6A{176640, 180064};
        const QVector<quint32> wholeBand{176640, 180064, 181936, 188928};
        QCOMPARE(frequenciesOf(f.lastResults()), stopsAt6A ? upTo6A : wholeBand);
        QCOMPARE(f.finished.count(), 1);
        // The first poll on 6A ends the scan: 5A to 5D took 4 busy and 4 locked polls.
        QCOMPARE(f.tuner.polls, stopsAt6A ? 9 : f.tuner.steps.size());
    }

    void channelIndexOutsideTheTable()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkdir(dir.filePath("velmora")));
        DabScanFixture f({{2, "Velmora Nord", {{"Alpha Radio", 50001, {16385}}}}}, dir.filePath("velmora"));
        f.tuner.steps = {{0, 38, quandrel::ScanBusy},
                         {0, 200, 0},
                         {0, 255, quandrel::ScanBusy},
                         {178352, 2, quandrel::ScanLocked},
                         {0, 38, quandrel::ScanFinished}};

        QVERIFY(f.scan());

        QCOMPARE(f.tuner.polls, 5);  // none of them taken for 6A
        QCOMPARE(f.lastResults().ensembles.size(), 1);
        QCOMPARE(f.channelsShown(), QVector<int>{2});
        QCOMPARE(f.finished.count(), 1);
    }

    void stopRequest_data()
    {
        QTest::addColumn<int>("stopAtPoll");  // 0: asked for right after the scan was
        QTest::addColumn<int>("expectedEnsembles");
        // Polls: 5A busy, 5B busy, 5C busy, 5C locked, (the listing), 5C locked, 5D busy, ...
        QTest::newRow("asked for before the scan's first pass") << 0 << 0;
        QTest::newRow("during a busy poll") << 2 << 0;
        QTest::newRow("during the first lock, before the listing") << 4 << 0;
        QTest::newRow("during a repeated lock") << 5 << 1;
    }

    // The scan ends before its next step: no poll after the one during which Stop was pressed.
    void stopRequest()
    {
        QFETCH(int, stopAtPoll);
        QFETCH(int, expectedEnsembles);
        DabScanFixture f(twoEnsembleBand());
        if (stopAtPoll == 0) {
            f.worker.startScan(Band::Dab);
            f.worker.stopScan();
            QVERIFY(f.rig.runUntil([&] { return !f.results.isEmpty(); }, 100));
        } else {
            f.stopAtPoll(stopAtPoll);
            QVERIFY(f.scan(100));
        }

        // Stopped while its node was switched to, the scan never polls.
        QCOMPARE(f.tuner.polls, stopAtPoll);
        QCOMPARE(f.finished.count(), 1);
        QCOMPARE(f.lastResults().ensembles.size(), expectedEnsembles);
        if (expectedEnsembles)
            QCOMPARE(f.lastResults().ensembles.at(0).services.size(), 3);
    }

    void pacing_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("busy") << int(quandrel::ScanBusy);
        QTest::newRow("nothing to report") << 0;
        QTest::newRow("unknown status") << 5;
    }

    // Between polls that find the tuner busy or with nothing to report the loop waits 10 ms.
    void pacing()
    {
        QFETCH(int, status);
        DabScanFixture f;
        f.tuner.steps = QVector<DabScanStep>(25, {174928, 0, quint8(status)});
        f.tuner.steps.append({239200, 37, quandrel::ScanFinished});

        QVERIFY(f.scan());

        QCOMPARE(f.tuner.polls, 26);
        // The DAB node opened for the scan after the settle time of its switch.
        QCOMPARE(f.clock.waits, QVector<int>{1000} + QVector<int>(25, 10) + QVector<int>{-1});
    }

    // The tuner stops answering mid-scan (unplugged, or the driver service went away).
    void failingStatusRequests_data()
    {
        QTest::addColumn<int>("failFromPoll");
        QTest::addColumn<int>("failForMs");  // -1: never answers again
        QTest::addColumn<int>("expectedEnsembles");
        QTest::addColumn<bool>("endedByFailures");
        QTest::newRow("unplugged after the first ensemble") << 20 << -1 << 1 << true;
        QTest::newRow("unplugged before the scan") << 1 << -1 << 0 << true;
        QTest::newRow("a short outage") << 20 << 1900 << 2 << false;
    }

    void failingStatusRequests()
    {
        QFETCH(int, failFromPoll);
        QFETCH(int, failForMs);
        QFETCH(int, expectedEnsembles);
        QFETCH(bool, endedByFailures);
        DabScanFixture f(twoEnsembleBand());
        const TunerOutage outage(f.tuner, f.clock, failFromPoll, failForMs);
        qint64 endedAt = -1;
        connect(&f.worker, &Worker::scanFinished, this, [&] { endedAt = f.clock.now; });

        QVERIFY(f.scan());

        QVERIFY(endedAt >= 0);
        QCOMPARE(f.lastResults().ensembles.size(), expectedEnsembles);
        if (endedByFailures) {
            QVERIFY(endedAt - outage.since >= 2000);
            QVERIFY(endedAt - outage.since <= 2100);
            // Failed polls are paced, not hammered.
            QVERIFY(outage.failedPolls <= 2000 / 10 + 2);
        } else {
            QCOMPARE(f.tuner.answered, f.tuner.steps.size());
        }
    }

    // The progress counts an ensemble once its services are listed, not when the tuner
    // locks on it.
    void progressCountsListedEnsembles()
    {
        DabScanFixture f(twoEnsembleBand());
        QVector<int> foundWhileListing;
        f.tuner.onServiceRequest = [&] { foundWhileListing.append(f.rig.status().scan.found); };

        QVERIFY(f.scan());

        QCOMPARE(foundWhileListing, (QVector<int>{0, 0, 0, 0, 1, 1, 1}));
        QVector<int> toldFound;
        for (const WorkerRig::Told& told : qAsConst(f.rig.told))
            if (told.status.scan.isRunning() && (toldFound.isEmpty() || toldFound.constLast() != told.status.scan.found))
                toldFound.append(told.status.scan.found);
        QCOMPARE(toldFound, (QVector<int>{0, 1, 2}));
    }
};

QTEST_GUILESS_MAIN(DabScanTest)
#include "tst_dabscan.moc"
