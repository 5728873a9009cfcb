// Switching between the DAB and FM nodes as tunes and scans ask for them, and the audio
// requests of a mute.
#include "support/workerrig.h"

#include <QSignalSpy>
#include <QtTest>

#include <numeric>

namespace {

// Each request as "number" or "number:value" for the audio switch and mute control.
QStringList requestTrace(const QVector<RecordedRequest>& requests)
{
    QStringList trace;
    for (const RecordedRequest& r : requests) {
        if (r.request == quandrel::RequestSetControl) {
            const auto* control = reinterpret_cast<const v4l2_control*>(r.sent.constData());
            if (control->id == V4L2_CID_AUDIO_MUTE)
                trace << QStringLiteral("mute:%1").arg(control->value);
            else
                trace << QStringLiteral("control %1").arg(control->id, 0, 16);
        } else if (r.request == quandrel::RequestAudioSwitchOn) {
            trace << QStringLiteral("15:%1").arg(int(quint8(r.sent[0])));
        } else {
            trace << QString::number(r.request);
        }
    }
    return trace;
}

QVector<RecordedRequest> requestsOn(const FakeDeviceLibrary& library, int handle)
{
    QVector<RecordedRequest> on;
    for (const RecordedRequest& r : library.requests)
        if (r.handle == handle)
            on.append(r);
    return on;
}

void tune(Worker& worker, Band band)
{
    if (band == Band::Dab)
        worker.tune(TunedStation::dab(178352, 0xD301, true, 0x4001));
    else
        worker.tune(TunedStation::fm(88800));
}

// The library's calls from `first` on, with their times counted from `since` ("+1500 open ...").
QStringList callsSince(const FakeDeviceLibrary& library, int first, qint64 since)
{
    QStringList calls;
    for (int i = first; i < library.calls.size(); ++i) {
        const QString& call = library.calls.at(i);
        const int space = call.indexOf(QLatin1Char(' '));
        calls << QStringLiteral("+%1%2").arg(call.left(space).toLongLong() - since).arg(call.mid(space));
    }
    return calls;
}

// When the first call from `first` on that contains `what` was made, counted from `since`;
// -1 when there is none.
qint64 callTime(const FakeDeviceLibrary& library, int first, qint64 since, const QString& what)
{
    for (int i = first; i < library.calls.size(); ++i)
        if (library.calls.at(i).contains(what))
            return library.calls.at(i).section(QLatin1Char(' '), 0, 0).toLongLong() - since;
    return -1;
}

// The pauses of a switch add up to the time until its tune or scan goes out.
int total(const QVector<int>& pauses)
{
    return std::accumulate(pauses.cbegin(), pauses.cend(), 0);
}

TunedStation stationOf(const QString& name)
{
    const quint32 frequency = name.section(QLatin1Char(' '), 1).toUInt();
    return name.startsWith(QLatin1String("DAB")) ? TunedStation::dab(frequency, 0xD302, true, 0x4002)
                                                 : TunedStation::fm(frequency);
}

// The nodes opened from `first` on ("+1500 open <path> -> <handle>"), timed from `since`.
QStringList opensSince(const FakeDeviceLibrary& library, int first, qint64 since)
{
    return callsSince(library, first, since).filter(QStringLiteral(" open "));
}

// Records each tune that reaches a node as "+<ms since `since`> DAB|FM <kHz>".
void recordTunes(WorkerRig& rig, QStringList& tunes, const qint64& since)
{
    rig.library.on(quandrel::RequestDabTune, [&rig, &tunes, &since](QByteArray& record) {
        const auto* tune = reinterpret_cast<const quandrel::dab_tune*>(record.constData());
        tunes << QStringLiteral("+%1 DAB %2").arg(rig.clock.now - since).arg(tune->frequency);
        return 0;
    });
    rig.library.on(quandrel::RequestSetFrequency, [&rig, &tunes, &since](QByteArray& record) {
        const auto* tune = reinterpret_cast<const v4l2_frequency*>(record.constData());
        tunes << QStringLiteral("+%1 FM %2").arg(rig.clock.now - since).arg(tune->frequency / 16);
        return 0;
    });
}

// A tuner that plays the DAB service; the clock then stands 5 s later.
void playDab(WorkerRig& rig)
{
    rig.library.timeSource = [&rig] { return rig.clock.now; };
    rig.startWithTuner();
    tune(rig.worker, Band::Dab);
    rig.runFor(5000);
}

} // namespace


class WorkerModeTest : public QObject
{
    Q_OBJECT

private slots:
    void switchMode_data();
    void switchMode();
    void sameModeOpensNothing();
    void serviceGoneEndsOpenRetries_data();
    void serviceGoneEndsOpenRetries();
    void scanWithoutNodeEndsAtOnce_data();
    void scanWithoutNodeEndsAtOnce();
    void mute_data();
    void mute();
    void switchKeepsItsRequests_data();
    void switchKeepsItsRequests();
    void quitDuringSwitch_data();
    void quitDuringSwitch();
    void tuneDuringSwitch_data();
    void tuneDuringSwitch();
    void unplugDuringSwitch_data();
    void unplugDuringSwitch();
    void stopScanDuringSwitch_data();
    void stopScanDuringSwitch();
};

void WorkerModeTest::switchMode_data()
{
    QTest::addColumn<Band>("from");
    QTest::addColumn<Band>("to");
    QTest::addColumn<bool>("nodeFails");
    QTest::addColumn<bool>("dabOnlyTuner");
    QTest::addColumn<QVector<int>>("pauses");
    QTest::addColumn<int>("openAttempts");
    QTest::addColumn<Band>("mode");

    const QVector<int> tenRetries = QVector<int>{1000} + QVector<int>(10, 500);
    QTest::newRow("none to DAB") << Band::None << Band::Dab << false << false << QVector<int>{1000} << 1 << Band::Dab;
    QTest::newRow("none to FM") << Band::None << Band::Fm << false << false << QVector<int>{1000} << 1 << Band::Fm;
    QTest::newRow("DAB to FM mutes first") << Band::Dab << Band::Fm << false << false << QVector<int>{500, 1000}
                                           << 1 << Band::Fm;
    QTest::newRow("FM to DAB mutes first") << Band::Fm << Band::Dab << false << false << QVector<int>{500, 1000}
                                           << 1 << Band::Dab;
    QTest::newRow("FM node never opens") << Band::None << Band::Fm << true << false << tenRetries << 10
                                         << Band::None;
    QTest::newRow("DAB node never opens, from FM")
        << Band::Fm << Band::Dab << true << false << QVector<int>{500} + tenRetries << 10 << Band::None;
    QTest::newRow("DAB-only tuner to FM") << Band::None << Band::Fm << false << true << tenRetries << 10
                                          << Band::None;
}

void WorkerModeTest::switchMode()
{
    QFETCH(Band, from);
    QFETCH(Band, to);
    QFETCH(bool, nodeFails);
    QFETCH(bool, dabOnlyTuner);
    QFETCH(QVector<int>, pauses);
    QFETCH(int, openAttempts);
    QFETCH(Band, mode);

    WorkerRig rig;
    rig.library.timeSource = [&rig] { return rig.clock.now; };
    if (dabOnlyTuner)
        rig.library.enumeration.append(
            FakeDeviceLibrary::makeDevice(WorkerRig::TunerId, "A", QString(), WorkerRig::dabNodeOf()));
    else
        rig.addTuner();
    rig.worker.startLoop();
    rig.worker.runPass();
    int previousNode = -1;
    if (from != Band::None) {
        tune(rig.worker, from);
        QVERIFY(rig.runUntil([&rig, from] { return rig.status().mode == from; }, 10));
        previousNode = rig.tunedNode();
    }
    if (nodeFails)
        rig.library.failingPaths = {to == Band::Dab ? WorkerRig::dabNodeOf() : WorkerRig::fmNodeOf()};
    rig.library.openedPaths.clear();
    rig.forget();

    // The switch is a series of steps of the loop; the tune goes out when they have passed.
    const unsigned long tuneRequest = to == Band::Dab ? quandrel::RequestDabTune : quandrel::RequestSetFrequency;
    const int first = rig.library.calls.size();
    const qint64 since = rig.clock.now;
    tune(rig.worker, to);
    QVERIFY(rig.runUntilRequest(tuneRequest, 30));
    QCOMPARE(callTime(rig.library, first, since, QStringLiteral(" %1").arg(tuneRequest)), total(pauses));
    QCOMPARE(rig.library.openedPaths.size(), openAttempts);
    QCOMPARE(rig.status().mode, mode);
    if (previousNode >= 0) {
        QVERIFY(rig.library.closedHandles.contains(previousNode));
        // Muted through the old node before it was closed.
        QCOMPARE(requestTrace(requestsOn(rig.library, previousNode)).value(1), QStringLiteral("mute:1"));
    }
    QCOMPARE(rig.library.openHandleCount(), mode == Band::None ? 0 : 1);
    // The tune reaches the new node; without one it fails.
    QCOMPARE(rig.library.requestsOf(tuneRequest).size(), 1);
    QCOMPARE(rig.library.requestsOf(tuneRequest).first().result, mode == Band::None ? -1 : 0);
}

void WorkerModeTest::sameModeOpensNothing()
{
    WorkerRig rig;
    rig.startInDab();
    const int closed = rig.library.closedHandles.size();
    rig.library.openedPaths.clear();
    rig.worker.tune(TunedStation::dab(229072, 0xD302, true, 0x4002));
    rig.worker.runPass();
    QVERIFY(rig.clock.sleeps.isEmpty());
    QVERIFY(rig.library.openedPaths.isEmpty());
    QCOMPARE(rig.library.closedHandles.size(), closed);
    QCOMPARE(rig.library.requestsOf(quandrel::RequestDabTune).size(), 1);
    QCOMPARE(rig.status().tuned.frequency, 229072u);
}

void WorkerModeTest::serviceGoneEndsOpenRetries_data()
{
    QTest::addColumn<Band>("from");
    QTest::addColumn<bool>("serviceGone");  // else the tuner was unplugged
    QTest::addColumn<QVector<int>>("pauses");
    QTest::newRow("service gone, none to FM") << Band::None << true << QVector<int>{1000};
    QTest::newRow("service gone, DAB to FM") << Band::Dab << true << QVector<int>{500, 1000};
    QTest::newRow("tuner unplugged, none to FM") << Band::None << false << QVector<int>{1000};
    QTest::newRow("tuner unplugged, DAB to FM") << Band::Dab << false << QVector<int>{500, 1000};
}

// When the driver service has gone away, or no longer lists the tuner, retrying the open
// cannot help: the first failed attempt ends the switch, so that a scan or tune behind it
// ends soon instead of 5 s later.
void WorkerModeTest::serviceGoneEndsOpenRetries()
{
    QFETCH(Band, from);
    QFETCH(bool, serviceGone);
    QFETCH(QVector<int>, pauses);
    WorkerRig rig;
    rig.library.timeSource = [&rig] { return rig.clock.now; };
    rig.startWithTuner();
    if (from != Band::None) {
        tune(rig.worker, from);
        QVERIFY(rig.runUntil([&rig, from] { return rig.status().mode == from; }, 10));
    }
    if (serviceGone)
        rig.library.serviceReachable = false;
    else
        rig.library.enumeration.clear();
    rig.library.failingPaths = {WorkerRig::fmNodeOf()};
    rig.library.openedPaths.clear();
    rig.forget();

    const int first = rig.library.calls.size();
    const qint64 since = rig.clock.now;
    tune(rig.worker, Band::Fm);
    QVERIFY(rig.runUntilRequest(quandrel::RequestSetFrequency, 30));
    QCOMPARE(rig.library.openedPaths.size(), 1);
    // The tune, on no node, goes out right after the failed attempt.
    QCOMPARE(callTime(rig.library, first, since, QStringLiteral(" %1").arg(quandrel::RequestSetFrequency)),
             total(pauses));
    QCOMPARE(rig.status().mode, Band::None);
    QCOMPARE(rig.library.openHandleCount(), 0);
    QCOMPARE(rig.status().serviceReachable, !serviceGone);
}

void WorkerModeTest::scanWithoutNodeEndsAtOnce_data()
{
    QTest::addColumn<Band>("band");
    QTest::newRow("DAB scan") << Band::Dab;
    QTest::newRow("FM scan") << Band::Fm;
}

// A scan whose tuner was unplugged while the node was being switched has no node to ask:
// it ends as soon as the switch failed, without polling a node that is not there.
void WorkerModeTest::scanWithoutNodeEndsAtOnce()
{
    QFETCH(Band, band);
    WorkerRig rig;
    rig.startWithTuner();
    rig.library.enumeration.clear();
    rig.library.failingPaths = {WorkerRig::fmNodeOf(), WorkerRig::dabNodeOf()};
    rig.forget();
    QSignalSpy results(&rig.worker, &Worker::scanResults);
    QSignalSpy dabEnded(&rig.worker, &Worker::scanFinished);
    QSignalSpy fmEnded(&rig.worker, &Worker::scanFmFinished);

    QVector<qint64> endedAt;
    const qint64 askedAt = rig.clock.now;
    QObject::connect(&rig.worker, &Worker::scanResults, [&] { endedAt.append(rig.clock.now - askedAt); });

    rig.worker.startScan(band);
    QVERIFY(rig.runUntil([&results] { return results.count() > 0; }, 30));
    QCOMPARE(results.count(), 1);
    QCOMPARE(results.at(0).at(0).value<ScanResults>().band, band);
    QCOMPARE(dabEnded.count(), band == Band::Dab ? 1 : 0);
    QCOMPARE(fmEnded.count(), band == Band::Fm ? 1 : 0);
    const QVector<unsigned long> nodeRequests = {quandrel::RequestDabScanStart, quandrel::RequestDabScanStatus,
                                                 quandrel::RequestFmScanStart, quandrel::RequestFmScanStatus};
    for (const unsigned long request : nodeRequests)
        QVERIFY2(rig.library.requestsOf(request).isEmpty(), qPrintable(QString::number(request)));
    // Ended when the first attempt to open the node failed, after the settle time.
    QCOMPARE(endedAt, QVector<qint64>{1000});
    QVERIFY(!rig.status().scan.isRunning());
}

void WorkerModeTest::mute_data()
{
    QTest::addColumn<bool>("outputOn");
    QTest::addColumn<bool>("mute");
    QTest::addColumn<QStringList>("trace");

    QTest::newRow("output off, mute") << false << true << QStringList{"16", "mute:1", "15:1", "mute:1"};
    QTest::newRow("output off, unmute") << false << false
                                        << QStringList{"16", "mute:1", "15:1", "mute:0"};
    QTest::newRow("output on, mute") << true << true << QStringList{"16", "mute:1"};
    QTest::newRow("output on, unmute") << true << false << QStringList{"16", "mute:0"};
}

// The tuner's audio output is switched on first if it is off, then the mute control is set.
void WorkerModeTest::mute()
{
    QFETCH(bool, outputOn);
    QFETCH(bool, mute);
    QFETCH(QStringList, trace);

    WorkerRig rig;
    rig.startInFm();
    rig.worker.setMuted(!mute);
    rig.worker.runPass();
    rig.library.on(quandrel::RequestAudioSwitchRead, [outputOn](QByteArray& record) {
        record[0] = outputOn ? 1 : 0;
        return 0;
    });
    rig.forget();

    rig.worker.setMuted(mute);
    rig.worker.runPass();
    QVector<RecordedRequest> audio;
    for (const RecordedRequest& r : qAsConst(rig.library.requests))
        if (r.request != quandrel::RequestFmStatistics && r.request != quandrel::RequestRdsGroup)
            audio.append(r);
    QCOMPARE(requestTrace(audio), trace);
    // The read request went out cleared.
    QCOMPARE(audio.first().sent, QByteArray(2, '\0'));
    QCOMPARE(rig.status().muted, mute);
}

void WorkerModeTest::switchKeepsItsRequests_data()
{
    QTest::addColumn<Band>("from");
    QTest::addColumn<QString>("to");  // "DAB", "FM", "DAB scan" or "FM scan"
    QTest::addColumn<bool>("nodeFails");
    QTest::addColumn<QStringList>("calls");

    // Mute through the old node (its audio output switched on first), close it 500 ms later.
    const QStringList leaveOld{"+0 ioctl 1000 16", "+0 ioctl 1000 mute:1", "+0 ioctl 1000 15",
                               "+0 ioctl 1000 mute:1", "+500 close 1000"};
    // The tune at `at` and the listener's mute through the new node `node`.
    auto tuneAndUnmute = [](int at, int node, unsigned long request) {
        const QString prefix = QStringLiteral("+%1 ioctl %2 ").arg(at).arg(node);
        const QString failed = node < 0 ? QStringLiteral(" -> -1") : QString();
        QStringList calls;
        for (const QString& call : {QString::number(request), QStringLiteral("16"), QStringLiteral("mute:1"),
                                    QStringLiteral("15"), QStringLiteral("mute:0")})
            calls << prefix + call + failed;
        return calls;
    };
    const QString fmNode = WorkerRig::fmNodeOf();
    const QString dabNode = WorkerRig::dabNodeOf();

    QTest::newRow("DAB to FM") << Band::Dab << "FM" << false
                               << leaveOld + QStringList{"+1500 open " + fmNode + " -> 1001"}
            + tuneAndUnmute(1500, 1001, quandrel::RequestSetFrequency);
    QTest::newRow("FM to DAB") << Band::Fm << "DAB" << false
                               << leaveOld + QStringList{"+1500 open " + dabNode + " -> 1001"}
            + tuneAndUnmute(1500, 1001, quandrel::RequestDabTune);
    QTest::newRow("none to DAB") << Band::None << "DAB" << false
                                 << QStringList{"+1000 open " + dabNode + " -> 1000"}
            + tuneAndUnmute(1000, 1000, quandrel::RequestDabTune);

    // Ten attempts 500 ms apart, each failed one followed by a look whether the driver service
    // answers and still lists the tuner; after the last one's pause the tune fails.
    QStringList tenAttempts;
    for (int attempt = 0; attempt < 10; ++attempt) {
        const QString at = QStringLiteral("+%1 ").arg(1500 + attempt * 500);
        tenAttempts << at + "open " + fmNode + " -> -1" << at + "connect" << at + "close connection"
                    << at + "connect" << at + "enum 0" << at + "enum 1" << at + "enum 0" << at + "close connection";
    }
    QTest::newRow("DAB to FM, FM node never opens")
        << Band::Dab << "FM" << true << leaveOld + tenAttempts + tuneAndUnmute(6500, -1, quandrel::RequestSetFrequency);

    QTest::newRow("FM to DAB scan") << Band::Fm << "DAB scan" << false
                                    << leaveOld + QStringList{"+1500 open " + dabNode + " -> 1001",
                                                              "+1500 ioctl 1001 112"};
    QTest::newRow("DAB to FM scan") << Band::Dab << "FM scan" << false
                                    << leaveOld + QStringList{"+1500 open " + fmNode + " -> 1001",
                                                              "+1500 ioctl 1001 122"};
}

// A switch of node makes its device requests in the same order and at the same times as it
// always has: mute through the old node, close it, a settle time, open the new node (again
// every 500 ms while it fails), then the tune or scan and the listener's mute.
void WorkerModeTest::switchKeepsItsRequests()
{
    QFETCH(Band, from);
    QFETCH(QString, to);
    QFETCH(bool, nodeFails);
    QFETCH(QStringList, calls);

    WorkerRig rig;
    rig.library.timeSource = [&rig] { return rig.clock.now; };
    rig.startWithTuner();
    if (from != Band::None) {
        tune(rig.worker, from);
        QVERIFY(rig.runUntil([&rig, from] { return rig.status().mode == from; }));
        rig.runFor(2000);
    }
    if (nodeFails)
        rig.library.failingPaths = {WorkerRig::fmNodeOf()};
    const int first = rig.library.calls.size();
    const qint64 since = rig.clock.now;

    // The switch ends with the listener's mute after the tune, or with the start of the scan.
    QString last;
    if (to == QLatin1String("DAB")) {
        rig.worker.tune(TunedStation::dab(229072, 0xD302, true, 0x4002));
        last = QStringLiteral("mute:0");
    } else if (to == QLatin1String("FM")) {
        rig.worker.tune(TunedStation::fm(95300));
        last = QStringLiteral("mute:0");
    } else if (to == QLatin1String("DAB scan")) {
        rig.worker.startScan(Band::Dab);
        last = QStringLiteral(" %1").arg(quandrel::RequestDabScanStart);
    } else {
        rig.worker.startScan(Band::Fm);
        last = QStringLiteral(" %1").arg(quandrel::RequestFmScanStart);
    }
    auto switchEnded = [&] {
        for (int i = first; i < rig.library.calls.size(); ++i)
            if (rig.library.calls.at(i).contains(last))
                return i;
        return -1;
    };
    QVERIFY(rig.runUntil([&] { return switchEnded() >= 0; }, 100));
    QStringList made = callsSince(rig.library, first, since).mid(0, switchEnded() - first + 1);
    QCOMPARE(made, calls);
}

void WorkerModeTest::quitDuringSwitch_data()
{
    QTest::addColumn<int>("quitAtMs");  // after the FM station was chosen
    QTest::addColumn<bool>("fmNodeFails");
    QTest::newRow("while the DAB node is muted") << 300 << false;
    QTest::newRow("while the closed node settles") << 1000 << false;
    QTest::newRow("between attempts to open the FM node") << 2200 << true;
}

// The tuner plays the sound itself: a radio that quits while it switches from a DAB service
// to an FM station leaves it muted, with no node opened, no station tuned and nothing
// unmuted after the quit, and the loop ends at once.
void WorkerModeTest::quitDuringSwitch()
{
    QFETCH(int, quitAtMs);
    QFETCH(bool, fmNodeFails);
    WorkerRig rig;
    rig.library.timeSource = [&rig] { return rig.clock.now; };
    rig.addTuner();
    const qint64 chosenAt = rig.clock.now + 5000;  // the DAB service plays by then
    rig.clock.at(chosenAt, [&] {
        if (fmNodeFails)
            rig.library.failingPaths = {WorkerRig::fmNodeOf()};
        rig.worker.tune(TunedStation::fm(95300));
    });
    int callsAtQuit = -1;
    int waitsAtQuit = -1;
    rig.clock.at(chosenAt + quitAtMs, [&] {
        callsAtQuit = rig.library.calls.size();
        waitsAtQuit = rig.clock.waits.size();
        rig.worker.requestStop();
    });
    tune(rig.worker, Band::Dab);

    rig.worker.process();
    QVERIFY(callsAtQuit >= 0);
    QCOMPARE(rig.status().tuned.band, Band::Dab);  // it played the DAB service before
    // The loop saw the quit within the pass it came in.
    QCOMPARE(rig.clock.now, chosenAt + quitAtMs);
    QVERIFY(rig.clock.waits.size() - waitsAtQuit <= 1);
    // After the quit the worker only closed what it held.
    const QStringList afterQuit = rig.library.calls.mid(callsAtQuit);
    QCOMPARE(afterQuit.filter(QStringLiteral(" close ")), afterQuit);
    QCOMPARE(rig.library.openHandleCount(), 0);
    QVERIFY(!rig.muteControls().isEmpty());
    QCOMPARE(rig.muteControls().last(), 1);
}

void WorkerModeTest::tuneDuringSwitch_data()
{
    QTest::addColumn<int>("atMs");  // after the FM station 95.3 was chosen
    QTest::addColumn<QString>("station");
    QTest::addColumn<bool>("fmNodeFails");
    QTest::addColumn<QStringList>("opens");
    QTest::addColumn<QStringList>("tunes");

    const QString fm = WorkerRig::fmNodeOf();
    const QString dab = WorkerRig::dabNodeOf();
    QTest::newRow("another FM station while the closed node settles")
        << 800 << "FM 101000" << false << QStringList{"+1500 open " + fm + " -> 1001"}
        << QStringList{"+1500 FM 101000"};
    QTest::newRow("a DAB station while the DAB node is muted")
        << 300 << "DAB 229072" << false << QStringList{} << QStringList{"+300 DAB 229072"};
    QTest::newRow("a DAB station while the closed node settles")
        << 1200 << "DAB 229072" << false << QStringList{"+1500 open " + dab + " -> 1001"}
        << QStringList{"+1500 DAB 229072"};
    QTest::newRow("a DAB station between attempts to open the FM node")
        << 2200 << "DAB 229072" << true
        << QStringList{"+1500 open " + fm + " -> -1", "+2000 open " + fm + " -> -1", "+2500 open " + dab + " -> 1001"}
        << QStringList{"+2500 DAB 229072"};
}

// A station chosen while the node is switched for another one is where the switch ends:
// the station chosen first is never tuned, and the switch takes no longer than it would have.
void WorkerModeTest::tuneDuringSwitch()
{
    QFETCH(int, atMs);
    QFETCH(QString, station);
    QFETCH(bool, fmNodeFails);
    QFETCH(QStringList, opens);
    QFETCH(QStringList, tunes);

    WorkerRig rig;
    playDab(rig);
    if (fmNodeFails)
        rig.library.failingPaths = {WorkerRig::fmNodeOf()};
    const int first = rig.library.calls.size();
    const qint64 chosenAt = rig.clock.now;
    QStringList tuned;
    recordTunes(rig, tuned, chosenAt);
    // What the worker tells of its mode meanwhile agrees with the node it holds open.
    bool modeAgreed = false;
    rig.clock.at(chosenAt + atMs, [&] {
        modeAgreed = (rig.status().mode != Band::None) == (rig.library.openHandleCount() == 1);
        rig.worker.tune(stationOf(station));
    });

    rig.worker.tune(TunedStation::fm(95300));
    rig.runFor(8000);
    QVERIFY(modeAgreed);
    QCOMPARE(opensSince(rig.library, first, chosenAt), opens);
    QCOMPARE(tuned, tunes);
    QCOMPARE(rig.status().tuned, stationOf(station));
    QCOMPARE(rig.status().mode, stationOf(station).band);
    QCOMPARE(rig.library.openHandleCount(), 1);
    QCOMPARE(rig.muteControls().last(), 0);
}

void WorkerModeTest::unplugDuringSwitch_data()
{
    QTest::addColumn<int>("atMs");  // after the FM station was chosen
    QTest::addColumn<bool>("fmNodeFails");
    QTest::newRow("while the DAB node is muted") << 300 << false;
    QTest::newRow("while the closed node settles") << 1000 << false;
    QTest::newRow("between attempts to open the FM node") << 2200 << true;
}

// A tuner unplugged while its node is switched ends the switch at once: nothing is opened
// or asked of a node after it. Plugged in again and tuned (as the session does when the tuner
// comes back), it plays the station chosen.
void WorkerModeTest::unplugDuringSwitch()
{
    QFETCH(int, atMs);
    QFETCH(bool, fmNodeFails);
    WorkerRig rig;
    playDab(rig);
    if (fmNodeFails)
        rig.library.failingPaths = {WorkerRig::fmNodeOf()};
    const qint64 chosenAt = rig.clock.now;
    int callsAtUnplug = -1;
    rig.clock.at(chosenAt + atMs, [&] {
        callsAtUnplug = rig.library.calls.size();
        rig.library.failAll = true;  // the nodes went with the tuner
        rig.library.failingPaths = {WorkerRig::fmNodeOf(), WorkerRig::dabNodeOf()};
        QVERIFY(rig.unplug());
    });
    const TunedStation chosen = TunedStation::fm(95300);
    rig.worker.tune(chosen);
    rig.runFor(8000);
    QVERIFY(callsAtUnplug >= 0);
    const QStringList afterUnplug = rig.library.calls.mid(callsAtUnplug);
    QVERIFY2(afterUnplug.filter(QStringLiteral(" open ")).isEmpty(), qPrintable(afterUnplug.join(", ")));
    QVERIFY2(afterUnplug.filter(QStringLiteral(" ioctl ")).isEmpty(), qPrintable(afterUnplug.join(", ")));
    QVERIFY(!rig.status().devicePresent);
    QCOMPARE(rig.status().mode, Band::None);
    QCOMPARE(rig.library.openHandleCount(), 0);

    rig.library.failAll = false;
    rig.library.failingPaths.clear();
    const int first = rig.library.calls.size();
    QVERIFY(rig.plugIn(QLatin1String(WorkerRig::TunerId), QStringLiteral("Velmora Tuner")));
    QVERIFY(rig.runUntil([&rig] { return rig.status().devicePresent; }, 10));
    const qint64 tunedAgainAt = rig.clock.now;
    rig.worker.tune(chosen);
    QVERIFY(rig.runUntil([&] { return rig.status().tuned == chosen; }, 10));
    // A switch from no node: the settle time, then the open.
    QCOMPARE(opensSince(rig.library, first, tunedAgainAt),
             QStringList{"+1000 open " + WorkerRig::fmNodeOf() + " -> 1001"});
    QCOMPARE(rig.status().mode, Band::Fm);
    QCOMPARE(rig.muteControls().last(), 0);
}

void WorkerModeTest::stopScanDuringSwitch_data()
{
    QTest::addColumn<int>("atMs");  // after the scan was asked for
    QTest::newRow("while the FM node is muted") << 300;
    QTest::newRow("while the closed node settles") << 1000;
}

// A scan stopped while the node is switched for it ends in that pass, without opening a node
// or starting the tuner's scan; the station chosen then plays.
void WorkerModeTest::stopScanDuringSwitch()
{
    QFETCH(int, atMs);
    WorkerRig rig;
    rig.library.timeSource = [&rig] { return rig.clock.now; };
    rig.startWithTuner();
    tune(rig.worker, Band::Fm);
    rig.runFor(5000);
    const int first = rig.library.calls.size();
    const qint64 askedAt = rig.clock.now;
    QVector<qint64> endedAt;
    QObject::connect(&rig.worker, &Worker::scanResults, [&] { endedAt.append(rig.clock.now - askedAt); });
    rig.clock.at(askedAt + atMs, [&] { rig.worker.stopScan(); });

    rig.worker.startScan(Band::Dab);
    rig.runFor(3000, 100);  // with nothing left to do the loop waits for a command
    QCOMPARE(endedAt, QVector<qint64>{atMs});
    QCOMPARE(opensSince(rig.library, first, askedAt), QStringList{});
    QVERIFY(rig.library.requestsOf(quandrel::RequestDabScanStart).isEmpty());
    QVERIFY(!rig.status().scan.isRunning());

    const TunedStation chosen = TunedStation::fm(88800);
    tune(rig.worker, Band::Fm);
    QVERIFY(rig.runUntil([&] { return rig.status().tuned == chosen; }, 10));
    QCOMPARE(rig.status().mode, Band::Fm);
    QCOMPARE(rig.library.openHandleCount(), 1);
    QCOMPARE(rig.muteControls().last(), 0);
}

QTEST_GUILESS_MAIN(WorkerModeTest)
#include "tst_worker_mode.moc"
