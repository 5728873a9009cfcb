// What the worker publishes for the window: when a changed status is told (signal numbers at
// most every Worker::SignalToldEveryMs, everything else at once), which changes of what the station sends are
// told, the listener's mute choice as the only mute it publishes, and whether the driver
// service answers.
#include "support/rdsgroups.h"
#include "support/workerrig.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

enum class Telling { AtOnce, Later, Never };

// The DAB or FM scan status request answers "busy" `busyPolls` times, then "finished".
void scanEndsAfter(FakeDeviceLibrary& library, Band band, int busyPolls)
{
    auto polls = std::make_shared<int>(0);
    const bool dab = band == Band::Dab;
    library.on(dab ? quandrel::RequestDabScanStatus : quandrel::RequestFmScanStatus,
               [polls, busyPolls, dab](QByteArray& record) {
                   const quint8 status = ++*polls > busyPolls ? quandrel::ScanFinished : quandrel::ScanBusy;
                   record[dab ? 21 : 8] = char(status);
                   return 0;
               });
}

} // namespace

Q_DECLARE_METATYPE(Telling)

class WorkerWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void statusTelling_data();
    void statusTelling();
    void nowPlayingTelling_data();
    void nowPlayingTelling();
    void listenersMuteStaysPublished_data();
    void listenersMuteStaysPublished();
    void muteDuringScanWaitsForTheNextTune();
    void muteWithoutNodeClaimsNothing();
    void serviceReachability();
};

void WorkerWindowTest::statusTelling_data()
{
    QTest::addColumn<Band>("band");
    QTest::addColumn<QString>("change");
    QTest::addColumn<Telling>("telling");

    QTest::newRow("FM, nothing changes") << Band::Fm << "nothing" << Telling::Never;
    QTest::newRow("FM, RSSI") << Band::Fm << "rssi" << Telling::Later;
    QTest::newRow("FM, SNR") << Band::Fm << "snr" << Telling::Later;
    QTest::newRow("FM, third value") << Band::Fm << "third" << Telling::Later;
    QTest::newRow("FM, RSSI and SNR") << Band::Fm << "rssi snr" << Telling::Later;
    QTest::newRow("DAB, nothing changes") << Band::Dab << "nothing" << Telling::Never;
    QTest::newRow("DAB, FIC quality") << Band::Dab << "quality" << Telling::Later;
    QTest::newRow("DAB, lock lost") << Band::Dab << "lock" << Telling::AtOnce;
}

// A change is told at the end of the pass that read it, unless it changes only signal numbers
// (RSSI, SNR, the third value, the FIC quality) and the last status was told less than
// Worker::SignalToldEveryMs before: then a later read tells it. The readers of status() have the newest values at once.
void WorkerWindowTest::statusTelling()
{
    QFETCH(Band, band);
    QFETCH(QString, change);
    QFETCH(Telling, telling);
    const bool fm = band == Band::Fm;

    WorkerRig rig;
    qint8 rssi = 40, snr = 20;
    quint8 third = 1, quality = 80;
    bool locked = true;
    bool muteAtNextRead = false;
    qint64 readAt = -1;
    auto muteIfAsked = [&] {
        readAt = rig.clock.now;
        if (muteAtNextRead)
            rig.worker.setMuted(true);
        muteAtNextRead = false;
    };
    rig.library.on(quandrel::RequestFmStatistics, [&](QByteArray& record) {
        muteIfAsked();
        quandrel::fm_statistics statistics{};
        statistics.rssi = rssi;
        statistics.snr = snr;
        statistics.third = third;
        std::memcpy(record.data(), &statistics, sizeof statistics);
        return 0;
    });
    rig.library.on(quandrel::RequestDabStatus, [&](QByteArray& record) {
        muteIfAsked();
        quandrel::dab_status status{};
        status.lock = locked ? 1 : 0;
        status.ficQuality = quality;
        std::memcpy(record.data(), &status, sizeof status);
        return 0;
    });
    fm ? rig.startInFm() : rig.startInDab();
    const unsigned long reading = fm ? quandrel::RequestFmStatistics : quandrel::RequestDabStatus;
    rig.runFor(3000);  // settled: nothing changes any more
    QSignalSpy fmTold(&rig.worker, &Worker::fmsignalstatsUpdated);

    // A mute is told between two reads, 100 (FM) or 300 ms (DAB) after the first.
    muteAtNextRead = true;
    QVERIFY(rig.runUntilRequest(reading));
    rig.clock.advance(fm ? 100 : 300);
    const int before = rig.told.size();
    rig.worker.runPass();
    QCOMPARE(rig.told.size(), before + 1);
    QVERIFY(rig.told.constLast().status.muted);
    const qint64 mutedAt = rig.told.constLast().at;

    if (change.contains(QLatin1String("rssi")))
        rssi = 45;
    if (change.contains(QLatin1String("snr")))
        snr = 22;
    if (change == QLatin1String("third"))
        third = 2;
    if (change == QLatin1String("quality"))
        quality = 60;
    if (change == QLatin1String("lock"))
        locked = false;
    QVERIFY(rig.runUntilRequest(reading));
    QVERIFY(readAt - mutedAt < Worker::SignalToldEveryMs);

    QCOMPARE(rig.told.size(), before + (telling == Telling::AtOnce ? 2 : 1));
    QCOMPARE(rig.status() != rig.told.constLast().status, telling == Telling::Later);
    if (fm) {
        QCOMPARE(rig.status().rssi, rssi);
        QCOMPARE(rig.status().snr, snr);
        QCOMPARE(rig.status().third, third);
    } else {
        QCOMPARE(rig.status().locked, locked);
        QCOMPARE(rig.status().ficQuality, quality);
    }
    if (telling == Telling::Later) {
        // Told by the first read at least SignalToldEveryMs after the last status told, with
        // the newest values.
        QVERIFY(rig.runUntil([&] { return rig.told.size() == before + 2; }, 200));
        QVERIFY(rig.told.constLast().at - mutedAt >= Worker::SignalToldEveryMs);
        QVERIFY(rig.told.constLast().at - mutedAt < Worker::SignalToldEveryMs + (fm ? 300 : 600));
        QCOMPARE(rig.told.constLast().status, rig.status());
    }
    rig.runFor(2000);
    QCOMPARE(rig.told.size(), before + (telling == Telling::Never ? 1 : 2));
    // The old FM signal goes with every FM status told.
    QCOMPARE(fmTold.count(), fm ? rig.told.size() - before : 0);
}

void WorkerWindowTest::nowPlayingTelling_data()
{
    using namespace rds;
    QTest::addColumn<Groups>("before");
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<bool>("told");

    const Groups name{ps(0, "AB")};
    const Groups wholeText = name + Groups{textA(0, "Heut"), textA(1, "e\r  ")};
    QTest::newRow("a segment of a text not yet whole") << name << textA(0, "Heut") << false;
    QTest::newRow("a segment of the next text") << wholeText << textA(0, "Morg") << false;
    QTest::newRow("the segment that makes the text whole") << name + Groups{textA(0, "Heut")}
                                                           << textA(1, "e\r  ") << true;
    QTest::newRow("a segment of the name") << name << ps(1, "CD") << true;
    QTest::newRow("the clock time") << name << composed(4, false, 1, 0xd85c, 0xa784) << true;
    QTest::newRow("another programme type") << name << composed(0, false, 0x08, 0xE10B, 0x4142, 3) << true;
}

// The window hears of what the station sends when what it shows changes: not of the radio
// text as it is being received, which only the old reader getRDS() gives.
void WorkerWindowTest::nowPlayingTelling()
{
    QFETCH(Groups, before);
    QFETCH(QByteArray, group);
    QFETCH(bool, told);
    WorkerRig rig;
    rig.startInFm();
    QVERIFY(rig.playRdsGroups(before));
    const int toldBefore = rig.toldNowPlaying.size();
    const NowPlaying old = rig.worker.nowPlaying();

    QVERIFY(rig.playRdsGroups({group}));
    const NowPlaying now = rig.worker.nowPlaying();
    QVERIFY(now != old);
    QCOMPARE(rig.toldNowPlaying.size(), toldBefore + (told ? 1 : 0));
    if (told)
        QCOMPARE(rig.toldNowPlaying.constLast(), now);
    else
        QCOMPARE(now.completeRadioText, old.completeRadioText);
}

void WorkerWindowTest::listenersMuteStaysPublished_data()
{
    QTest::addColumn<Band>("from");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("muted");
    for (const bool muted : {false, true}) {
        const char* choice = muted ? "listener muted" : "listener not muted";
        QTest::addRow("FM to DAB, %s", choice) << Band::Fm << "tune" << muted;
        QTest::addRow("DAB to FM, %s", choice) << Band::Dab << "tune" << muted;
        QTest::addRow("DAB scan while FM plays, %s", choice) << Band::Fm << "scan" << muted;
        QTest::addRow("FM scan while DAB plays, %s", choice) << Band::Dab << "scan" << muted;
    }
}

// The tuner is muted while its node is switched and while it scans; the speaker button shows
// the listener's choice all the time, not those mutes.
void WorkerWindowTest::listenersMuteStaysPublished()
{
    QFETCH(Band, from);
    QFETCH(QString, action);
    QFETCH(bool, muted);
    const Band to = from == Band::Fm ? Band::Dab : Band::Fm;
    WorkerRig rig;
    from == Band::Fm ? rig.startInFm() : rig.startInDab();
    rig.worker.setMuted(muted);
    rig.worker.runPass();
    QCOMPARE(rig.status().muted, muted);
    rig.told.clear();
    rig.forget();

    if (action == QLatin1String("tune")) {
        QVERIFY(rig.tuneNow(to == Band::Dab ? TunedStation::dab(178352, 0xD301, true, 0x4001) : TunedStation::fm(95000)));
        // Two statuses for the switch: no node once the old one is closed, then the new node
        // and station.
        QCOMPARE(rig.told.size(), 2);
        QCOMPARE(rig.told.first().status.mode, Band::None);
        QCOMPARE(rig.told.last().status.mode, to);
        QVERIFY(rig.told.last().status.tuned.isValid());
        QCOMPARE(rig.told.last().status.tuned.band, to);
    } else {
        scanEndsAfter(rig.library, to, 20);
        QSignalSpy results(&rig.worker, &Worker::scanResults);
        rig.worker.startScan(to);
        QVERIFY(rig.runUntil([&] { return !results.isEmpty(); }, 200));
        QVERIFY(rig.told.first().status.scan.isRunning());
    }
    rig.runFor(2000);

    // The tuner was muted for the switch ...
    QVERIFY(rig.muteControls().contains(1));
    if (action == QLatin1String("tune"))
        QCOMPARE(rig.muteControls().constLast(), muted ? 1 : 0);  // ... then the choice again
    else
        QCOMPARE(rig.muteControls().constLast(), 1);  // ... and stays muted after the scan
    // ... but only the listener's choice was ever published.
    QVERIFY(!rig.told.isEmpty());
    for (const WorkerRig::Told& told : qAsConst(rig.told))
        QCOMPARE(told.status.muted, muted);
    QCOMPARE(rig.status().muted, muted);
}

// A scan keeps the tuner muted: a mute asked for meanwhile is the listener's choice, told at
// once and applied by the next tune.
void WorkerWindowTest::muteDuringScanWaitsForTheNextTune()
{
    WorkerRig rig;
    rig.startInDab();
    scanEndsAfter(rig.library, Band::Fm, 1000000);
    rig.worker.startScan(Band::Fm);
    rig.worker.runPass();
    QVERIFY(rig.status().scan.isRunning());
    rig.forget();

    for (const bool muted : {true, false, true}) {
        rig.worker.setMuted(muted);
        rig.worker.runPass();
        QVERIFY(rig.library.requestsOf(quandrel::RequestSetControl).isEmpty());
        QCOMPARE(rig.status().muted, muted);
        QCOMPARE(rig.told.constLast().status.muted, muted);
        QVERIFY(rig.status().scan.isRunning());
    }

    QVERIFY(rig.tuneNow(TunedStation::dab(178352, 0xD301, true, 0x4001)));
    QVERIFY(!rig.status().scan.isRunning());
    QCOMPARE(rig.muteControls().constLast(), 1);
    QVERIFY(rig.status().muted);
}

void WorkerWindowTest::muteWithoutNodeClaimsNothing()
{
    WorkerRig rig;
    rig.startWithTuner();  // a tuner, but no node open yet
    rig.worker.setMuted(true);
    rig.worker.runPass();
    QVERIFY(!rig.status().muted);
    // The choice is kept for the first tune.
    QVERIFY(rig.tuneNow(TunedStation::fm(88800)));
    QCOMPARE(rig.muteControls().constLast(), 1);
    QVERIFY(rig.status().muted);
}

void WorkerWindowTest::serviceReachability()
{
    WorkerRig rig;
    rig.library.serviceReachable = false;
    rig.worker.startLoop();
    rig.passes(3);
    QVERIFY(rig.status().serviceKnown);
    QVERIFY(!rig.status().serviceReachable);
    QCOMPARE(rig.told.size(), 1);

    rig.library.serviceReachable = true;
    rig.passes(2);
    QVERIFY(rig.status().serviceReachable);
    QCOMPARE(rig.told.size(), 2);

    // The service goes: the notification connection hangs up and cannot be made again.
    rig.library.serviceReachable = false;
    rig.library.dropConnections();
    rig.passes(3);
    QVERIFY(!rig.status().serviceReachable);
    QCOMPARE(rig.told.size(), 3);
    QVERIFY(!rig.told.constLast().status.serviceReachable);
}

QTEST_GUILESS_MAIN(WorkerWindowTest)
#include "tst_worker_window.moc"
