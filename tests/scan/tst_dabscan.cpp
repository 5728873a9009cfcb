// The DAB band scan and the service listing against the scripted device double.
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

QStringList channelNamesLogged()
{
    QStringList names;
    for (const QString& line : LogCapture::lines())
        for (const dab_channel& channel : dab_frequency_list)
            if (line == QLatin1String(channel.name))
                names.append(line);
    return names;
}

void compareServices(const dabtransponder* ensemble, const AiredEnsemble& expected)
{
    QCOMPARE(ensemble->frequency, dab_frequency_list[expected.channel].frequency);
    QCOMPARE(ensemble->label, QString::fromUtf8(expected.label));
    QCOMPARE(ensemble->services.size(), expected.services.size());
    for (int i = 0; i < expected.services.size(); ++i) {
        const dab_service* service = ensemble->services.at(i);
        const AiredService& wanted = expected.services.at(i);
        QCOMPARE(int(service->index), i);
        QCOMPARE(QByteArray(service->label), wanted.label);
        QCOMPARE(quint32(service->serviceId), wanted.serviceId);
        QCOMPARE(int(service->componentCount), wanted.components.size());
        if (!wanted.components.isEmpty())
            QCOMPARE(quint16(service->componentIds[0]), wanted.components.first());
    }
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

        QCOMPARE(f.worker.scan_dabfrequencies(), 0);

        QCOMPARE(f.finished.count(), 1);
        const QVector<dabtransponder*> results = f.worker.dabResultsSnapshot();
        QCOMPARE(results.size(), 2);
        QCOMPARE(results.at(0)->frequency, 178352u);
        QCOMPARE(results.at(1)->frequency, 222064u);
        compareServices(results.at(0), f.tuner.ensembles.at(0));
        compareServices(results.at(1), f.tuner.ensembles.at(1));

        // Every poll of the band was made, each channel named once, in order.
        QCOMPARE(f.tuner.polls, f.tuner.steps.size());
        QStringList allChannels;
        for (const dab_channel& channel : dab_frequency_list)
            allChannels.append(QLatin1String(channel.name));
        QCOMPARE(channelNamesLogged(), allChannels);
        const QStringList& log = LogCapture::lines();
        QCOMPARE(log.count("adding dab transponder"), 2);
        QCOMPARE(log.count("[LOCKED]"), 4);
        QVERIFY(log.contains("\"Sixteen Chars 16\" 3787629492 16385"));
        QVERIFY(log.contains("Ensemble Label:  \"Velmora Nord\""));
        QCOMPARE(log.last(), QStringLiteral("finished dab scan"));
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

        f.worker.scan_dabfrequencies();

        const QVector<dabtransponder*> results = f.worker.dabResultsSnapshot();
        QCOMPARE(results.size(), 1);
        QCOMPARE(requests, serviceRequests);
        QCOMPARE(results.at(0)->services.size(), expectedServices);
        for (int i = 0; i < expectedServices; ++i) {
            QCOMPARE(int(results.at(0)->services.at(i)->index), i);
            QCOMPARE(quint32(results.at(0)->services.at(i)->serviceId),
                     ensemble.services.at(i).serviceId);
        }
        QCOMPARE(results.at(0)->label, QString::fromUtf8(ensemble.label));
    }

    void secondScanAddsNothing()
    {
        DabScanFixture f(twoEnsembleBand());

        f.worker.scan_dabfrequencies();
        const QVector<dabtransponder*> first = f.worker.dabResultsSnapshot();
        const int listingsAfterFirst = f.library.requestsOf(quandrel::RequestDabService).size();
        f.worker.scan_dabfrequencies();

        QCOMPARE(f.finished.count(), 2);
        QCOMPARE(f.worker.dabResultsSnapshot(), first);
        QCOMPARE(first.at(0)->services.size(), 3);
        QCOMPARE(f.library.requestsOf(quandrel::RequestDabService).size(), listingsAfterFirst);
    }

    void testMarker_data()
    {
        QTest::addColumn<bool>("markerPresent");
        QTest::addColumn<QVector<quint32>>("expectedFrequencies");
        QTest::newRow("marker") << true << QVector<quint32>{176640, 180064};
        QTest::newRow("no marker") << false << QVector<quint32>{176640, 180064, 181936, 188928};
    }

    void testMarker()
    {
        QFETCH(bool, markerPresent);
        QFETCH(QVector<quint32>, expectedFrequencies);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString marker = dir.filePath("velmora");
        if (markerPresent)
            QVERIFY(QDir().mkdir(marker));
        // 5B, 5D, 6A and 7A carry ensembles.
        DabScanFixture f({{1, "B", {}}, {3, "D", {}}, {4, "6A", {}}, {8, "7A", {}}});
        WorkerTestAccess::setTestMarkerPath(f.worker, marker);

        f.worker.scan_dabfrequencies();

        QVector<quint32> found;
        for (const dabtransponder* ensemble : f.worker.dabResultsSnapshot())
            found.append(ensemble->frequency);
        QCOMPARE(found, expectedFrequencies);
        QCOMPARE(f.finished.count(), 1);
        if (markerPresent) {
            // The first poll on 6A ends the scan: 5A to 5D took 4 busy and 4 locked polls.
            QCOMPARE(f.tuner.polls, 9);
            QVERIFY(LogCapture::lines().contains("stopping ... test"));
        }
    }

    void channelIndexOutsideTheTable()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkdir(dir.filePath("velmora")));
        DabScanFixture f({{2, "Velmora Nord", {{"Alpha Radio", 50001, {16385}}}}});
        WorkerTestAccess::setTestMarkerPath(f.worker, dir.filePath("velmora"));
        f.tuner.steps = {{0, 38, quandrel::ScanBusy},
                         {0, 200, 0},
                         {0, 255, quandrel::ScanBusy},
                         {178352, 2, quandrel::ScanLocked},
                         {0, 38, quandrel::ScanFinished}};

        f.worker.scan_dabfrequencies();

        QCOMPARE(f.tuner.polls, 5);  // none of them taken for 6A
        QCOMPARE(f.worker.dabResultsSnapshot().size(), 1);
        QCOMPARE(channelNamesLogged(), QStringList{"5C"});
        QCOMPARE(f.finished.count(), 1);
    }

    void stopRequest_data()
    {
        QTest::addColumn<int>("stopBeforePoll");  // 0: stop requested before the scan
        QTest::addColumn<int>("expectedEnsembles");
        // Polls: 5A busy, 5B busy, 5C busy, 5C locked, 5C locked, 5D busy, ...
        QTest::newRow("pending before the scan") << 0 << 0;
        QTest::newRow("during a busy poll") << 2 << 0;
        QTest::newRow("during the first lock") << 4 << 1;
        QTest::newRow("during a repeated lock") << 5 << 1;
    }

    void stopRequest()
    {
        QFETCH(int, stopBeforePoll);
        QFETCH(int, expectedEnsembles);
        DabScanFixture f(twoEnsembleBand());
        if (stopBeforePoll == 0)
            f.worker.stopDabScan();
        else
            f.stopAtPoll(stopBeforePoll);

        f.worker.scan_dabfrequencies();

        QCOMPARE(f.tuner.polls, qMax(stopBeforePoll, 1));
        QCOMPARE(f.finished.count(), 1);
        QCOMPARE(WorkerTestAccess::stopScanRequested(f.worker), 0);
        QCOMPARE(f.worker.dabResultsSnapshot().size(), expectedEnsembles);
        if (expectedEnsembles)
            QCOMPARE(f.worker.dabResultsSnapshot().at(0)->services.size(), 3);
    }

    void pacing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QVector<int>>("expectedSleeps");
        QTest::newRow("busy") << int(quandrel::ScanBusy) << QVector<int>(25, 10);
        QTest::newRow("nothing to report") << 0 << QVector<int>(25, 10);
        QTest::newRow("unknown status") << 5 << QVector<int>(25, 10);
    }

    void pacing()
    {
        QFETCH(int, status);
        QFETCH(QVector<int>, expectedSleeps);
        DabScanFixture f;
        f.tuner.steps = QVector<DabScanStep>(25, {174928, 0, quint8(status)});
        f.tuner.steps.append({239200, 37, quandrel::ScanFinished});

        f.worker.scan_dabfrequencies();

        QCOMPARE(f.tuner.polls, 26);
        QCOMPARE(f.clock.sleeps, expectedSleeps);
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

        f.worker.scan_dabfrequencies();

        QVERIFY(endedAt >= 0);
        QCOMPARE(f.worker.dabResultsSnapshot().size(), expectedEnsembles);
        if (endedByFailures) {
            QVERIFY(endedAt - outage.since >= 2000);
            QVERIFY(endedAt - outage.since <= 2100);
            // Failed polls are paced, not hammered.
            QVERIFY(outage.failedPolls <= 2000 / 10 + 2);
        } else {
            QCOMPARE(f.tuner.answered, f.tuner.steps.size());
        }
    }

    void quittingEndsTheScan()
    {
        DabScanFixture f;
        f.tuner.steps = {{174928, 0, quandrel::ScanBusy}};  // busy for ever
        f.tuner.onPoll = [&](int poll) {
            if (poll == 3)
                f.worker.requestStop();
        };

        f.worker.scan_dabfrequencies();

        QCOMPARE(f.tuner.polls, 3);
        QCOMPARE(f.finished.count(), 1);
    }

    // The GUI thread may copy the results while a later scan runs: an ensemble whose
    // services are still being listed must not be in a copy yet.
    void copiesNeverHoldAHalfListedEnsemble()
    {
        DabScanFixture f(twoEnsembleBand());
        bool halfListedSeen = false;
        f.tuner.onServiceRequest = [&] {
            for (const dabtransponder* ensemble : f.worker.dabResultsSnapshot())
                halfListedSeen = halfListedSeen || ensemble->label.isEmpty();
        };

        f.worker.scan_dabfrequencies();

        QCOMPARE(f.worker.dabResultsSnapshot().size(), 2);
        QVERIFY(!halfListedSeen);
    }
};

QTEST_GUILESS_MAIN(DabScanTest)
#include "tst_dabscan.moc"
