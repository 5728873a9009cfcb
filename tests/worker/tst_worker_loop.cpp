// The worker loop: the command queue, hot-plug messages, the notification connection, the
// pauses of each kind of pass, the poll cadences and the orderly stop.
#include "support/workerrig.h"

#include "worker/annotatedmutexlocker.h"
#include "worker/syncannotations.h"

#include <QMutex>
#include <QSignalSpy>
#include <QThread>
#include <QWaitCondition>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

QByteArray hotplugBytes(int size, quint8 event, const QByteArray& id)
{
    QByteArray bytes(size, '\0');
    if (size > 1)
        bytes[1] = char(event);
    if (size > 6)
        bytes.replace(6, qMin(id.size(), size - 6), id.left(size - 6));
    return bytes;
}

QStringList texts(const QSignalSpy& spy)
{
    QStringList values;
    for (const QList<QVariant>& emission : spy)
        values.append(emission.at(0).toString());
    return values;
}

// The scan status requests answer "busy" for ever.
void scanBusyForEver(FakeDeviceLibrary& library)
{
    library.on(quandrel::RequestDabScanStatus, [](QByteArray& record) {
        record[21] = char(quandrel::ScanBusy);
        return 0;
    });
}

// A clock whose pauses pass at once and whose loop waits last until it is interrupted,
// whatever their limit. A loop that does not end its wait on a stop request hangs on it.
// The first `passingWaits` waits pass at once as pauses do (the steps of a switch of node).
class GateClock final : public WorkerClock
{
public:
    explicit GateClock(int passingWaits = 0) : passingWaits(passingWaits) {}
    qint64 nowMs() const override { return now.load(); }
    void sleepMs(int ms) override { now += ms; }
    void waitMs(int ms, std::initializer_list<int>) override
    {
        AnnotatedMutexLocker lock(&mutex);
        if (passingWaits > 0) {
            --passingWaits;
            now += ms;
            return;
        }
        waiting = true;
        changed.wakeAll();
        while (!interrupted)
            waitForChange(ULONG_MAX);
    }
    void interrupt() override
    {
        AnnotatedMutexLocker lock(&mutex);
        interrupted = true;
        changed.wakeAll();
    }
    bool waitForLoopWait(unsigned long ms)
    {
        AnnotatedMutexLocker lock(&mutex);
        if (!waiting)
            waitForChange(ms);
        return waiting;
    }

private:
    // The wait unlocks the mutex and locks it again: the thread sanitizer is told so.
    void waitForChange(unsigned long ms)
    {
        announceUnlocking(&mutex);
        changed.wait(&mutex, ms);
        announceLocked(&mutex);
    }

    std::atomic<qint64> now{0};
    QMutex mutex;
    QWaitCondition changed;
    bool waiting = false;
    bool interrupted = false;
    int passingWaits;
};

// The real clock, watched: the test learns when the loop starts a wait and with which limit.
// What the test changes while it holds the clock's lock, the loop sees after its wait.
class ObservedClock final : public WorkerClock
{
public:
    qint64 nowMs() const override { return real.nowMs(); }
    void sleepMs(int ms) override { real.sleepMs(ms); }
    void waitMs(int ms, std::initializer_list<int> fds) override
    {
        {
            AnnotatedMutexLocker lock(&mutex);
            ++waitsStarted;
            limit = ms;
            changed.wakeAll();
        }
        real.waitMs(ms, fds);
        AnnotatedMutexLocker lock(&mutex);  // orders the test's changes before what follows
    }
    void interrupt() override { real.interrupt(); }

    // Waits until the loop has started `count` waits; returns the limit of the last one, or
    // -2 when it did not get that far within `ms`.
    int waitForWaits(int count, unsigned long ms)
    {
        AnnotatedMutexLocker lock(&mutex);
        const QDeadlineTimer deadline{qint64(ms)};
        while (waitsStarted < count && !deadline.hasExpired()) {
            announceUnlocking(&mutex);
            changed.wait(&mutex, deadline);
            announceLocked(&mutex);
        }
        return waitsStarted >= count ? limit : -2;
    }
    // Waits until the loop has started a wait without a limit; the number of waits started
    // then, or -2 when none came within `ms`.
    int waitForEndlessWait(unsigned long ms)
    {
        AnnotatedMutexLocker lock(&mutex);
        const QDeadlineTimer deadline{qint64(ms)};
        while (limit != -1 && !deadline.hasExpired()) {
            announceUnlocking(&mutex);
            changed.wait(&mutex, deadline);
            announceLocked(&mutex);
        }
        return limit == -1 ? waitsStarted : -2;
    }
    QMutex mutex;

private:
    SystemClock real;
    QWaitCondition changed;
    int waitsStarted = 0;
    int limit = 0;
};

} // namespace

class WorkerLoopTest : public QObject
{
    Q_OBJECT

private slots:
    void commandsRunOnePerPassOldestFirst();
    void commandWithoutTunerIsDropped();
    void commandWhileServiceGoneIsDropped_data();
    void commandWhileServiceGoneIsDropped();
    void timeCommandWithoutEffect_data();
    void timeCommandWithoutEffect();
    void hotplugMessages_data();
    void hotplugMessages();
    void secondTunerTakesOverOnUnplug();
    void oldDetachKeepsTunerPluggedInAgain_data();
    void oldDetachKeepsTunerPluggedInAgain();
    void everyWaitingMessageIsReadInOnePass();
    void waitsUntilSomethingIsDue_data();
    void waitsUntilSomethingIsDue();
    void waitEndsForCommandOrHotplug_data();
    void waitEndsForCommandOrHotplug();
    void tuneAfterTheTunerCameEndsTheWait();
    void everyRdsGroupIsTaken();
    void fmStatisticsEvery200ms_data();
    void fmStatisticsEvery200ms();
    void dabStatusAndDataCadence();
    void hungUpConnectionIsReplaced_data();
    void hungUpConnectionIsReplaced();
    void reconnectForgetsWhatWentAway_data();
    void reconnectForgetsWhatWentAway();
    void stopEndsLoopAndReleasesTuner();
    void stopCutsModeSwitchRetriesShort();
    void destructorReleasesEverything();
};

// A pass takes one command; while more are queued it does not wait for the next one.
void WorkerLoopTest::commandsRunOnePerPassOldestFirst()
{
    WorkerRig rig;
    rig.startInFm();
    rig.library.on(quandrel::RequestAudioSwitchRead, [](QByteArray& record) {
        record[0] = 1;  // the audio output is on: each mute is one control
        return 0;
    });
    rig.worker.setMuted(true);
    rig.worker.setMuted(false);
    rig.worker.tune(TunedStation::fm(95000));

    rig.worker.runPass();
    QCOMPARE(rig.muteControls(), QVector<qint32>{1});
    QVERIFY(rig.fmTunes().isEmpty());
    QVERIFY(rig.clock.waits.isEmpty());
    rig.worker.runPass();
    QCOMPARE(rig.muteControls(), (QVector<qint32>{1, 0}));
    QVERIFY(rig.fmTunes().isEmpty());
    QVERIFY(rig.clock.waits.isEmpty());
    rig.worker.runPass();
    QCOMPARE(rig.fmTunes(), QVector<quint32>{95000});
    QCOMPARE(rig.clock.waits.size(), 1);  // the queue is empty now
    QCOMPARE(rig.status().tuned, TunedStation::fm(95000));
}

void WorkerLoopTest::commandWithoutTunerIsDropped()
{
    WorkerRig rig;
    rig.worker.startLoop();
    rig.worker.tuneDabChannel(178352, 0x4001, true, 0xD301, true);

    rig.worker.runPass();
    QCOMPARE(rig.clock.waits, QVector<int>{1000});
    QVERIFY(!rig.status().devicePresent);

    // The tuner arrives later: the dropped tune is not run.
    QVERIFY(rig.plugIn(QLatin1String(WorkerRig::TunerId), QStringLiteral("Velmora Tuner")));
    rig.passes(3);
    QVERIFY(rig.status().devicePresent);
    QVERIFY(rig.library.requestsOf(quandrel::RequestDabTune).isEmpty());
    QVERIFY(rig.library.openedPaths.isEmpty());
    QVERIFY(!rig.status().tuned.isValid());
}

void WorkerLoopTest::commandWhileServiceGoneIsDropped_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("FM tune") << "tune";
    QTest::newRow("DAB scan") << "dab scan";
    QTest::newRow("FM scan") << "fm scan";
}

// A command taken while the driver service is gone can only fail, after the pauses of the
// switch of node, during which the loop cannot see the service come back. It is dropped; a
// scan says it ended, with nothing found, so that the channel list does not wait for it.
void WorkerLoopTest::commandWhileServiceGoneIsDropped()
{
    QFETCH(QString, command);
    WorkerRig rig;
    rig.startInDab();
    rig.library.serviceReachable = false;
    rig.library.failAll = true;
    rig.library.dropConnections();
    rig.worker.runPass();  // the notification connection hangs up
    rig.forget();
    rig.library.openedPaths.clear();
    QSignalSpy results(&rig.worker, &Worker::scanResults);
    QSignalSpy dabScanEnded(&rig.worker, &Worker::scanFinished);
    QSignalSpy fmScanEnded(&rig.worker, &Worker::scanFmFinished);

    if (command == QLatin1String("tune"))
        rig.worker.tune(TunedStation::fm(99100));
    else
        rig.worker.startScan(command == QLatin1String("dab scan") ? Band::Dab : Band::Fm);
    rig.worker.runPass();

    QVERIFY2(rig.clock.sleeps.isEmpty(), "the command ran");
    QVERIFY(rig.library.openedPaths.isEmpty());
    QVERIFY(rig.library.requestsOf(quandrel::RequestSetFrequency).isEmpty());
    QVERIFY(rig.status().serviceKnown);
    QVERIFY(!rig.status().serviceReachable);
    QVERIFY(!rig.told.isEmpty());
    QVERIFY(!rig.told.constLast().status.serviceReachable);
    QCOMPARE(dabScanEnded.count(), command == QLatin1String("dab scan") ? 1 : 0);
    QCOMPARE(fmScanEnded.count(), command == QLatin1String("fm scan") ? 1 : 0);
    QCOMPARE(results.count(), command == QLatin1String("tune") ? 0 : 1);
    if (!results.isEmpty()) {
        const ScanResults found = results.at(0).at(0).value<ScanResults>();
        QCOMPARE(found.band, command == QLatin1String("dab scan") ? Band::Dab : Band::Fm);
        QVERIFY(found.ensembles.isEmpty() && found.stations.isEmpty());
    }
    QVERIFY(!rig.status().scan.isRunning());
}

void WorkerLoopTest::timeCommandWithoutEffect_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QVector<unsigned long>>("polls");  // the requests the state's own polling makes
    QTest::newRow("FM mode") << "fm"
                             << QVector<unsigned long>{quandrel::RequestRdsGroup, quandrel::RequestFmStatistics};
    QTest::newRow("no mode") << "none" << QVector<unsigned long>{};
    QTest::newRow("DAB scan running") << "scan" << QVector<unsigned long>{quandrel::RequestDabScanStatus};
}

// The ensemble's time is only asked of a tuner that plays DAB.
void WorkerLoopTest::timeCommandWithoutEffect()
{
    QFETCH(QString, state);
    QFETCH(QVector<unsigned long>, polls);
    WorkerRig rig;
    if (state == QLatin1String("fm")) {
        rig.startInFm();
    } else if (state == QLatin1String("scan")) {
        rig.startInDab();
        scanBusyForEver(rig.library);
        rig.worker.startScan(Band::Dab);
        rig.worker.runPass();
    } else {
        rig.startWithTuner();
    }
    rig.setRdsGroup(QByteArray());
    rig.forget();
    const TunerStatus before = rig.status();

    rig.worker.requestDABTime();
    rig.worker.runPass();
    for (unsigned long request : rig.requestNumbers())
        QVERIFY2(polls.contains(request), qPrintable(QString::number(request)));
    QCOMPARE(rig.status().mode, before.mode);
    QCOMPARE(rig.status().scan.band, before.scan.band);
    QVERIFY(!rig.status().time.isValid());
}

void WorkerLoopTest::hotplugMessages_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("deviceChecks");
    QTest::addColumn<bool>("removesTuner");

    const QByteArray id("velmora-0001");
    QTest::newRow("attached") << hotplugBytes(81, 1, id) << 1 << false;
    QTest::newRow("detached") << hotplugBytes(81, 2, id) << 1 << true;
    QTest::newRow("other event") << hotplugBytes(81, 7, id) << 1 << false;
    QTest::newRow("detached, other id") << hotplugBytes(81, 2, "velmora-0002") << 1 << false;
    QTest::newRow("detached, id without end") << hotplugBytes(81, 2, QByteArray(80, 'x')) << 1 << false;
    QTest::newRow("80 bytes") << hotplugBytes(80, 2, id) << 0 << false;
    QTest::newRow("82 bytes") << hotplugBytes(82, 2, id) << 0 << false;
    QTest::newRow("1 byte") << QByteArray(1, '\x02') << 0 << false;
    // The real connection is a byte stream: two messages sent together arrive together, and
    // one enumeration serves both.
    QTest::newRow("two messages in one piece")
        << hotplugBytes(81, 1, "velmora-0002") + hotplugBytes(81, 2, id) << 1 << true;
    QTest::newRow("a message and a stray byte") << hotplugBytes(81, 2, id) + "x" << 0 << false;
}

void WorkerLoopTest::hotplugMessages()
{
    QFETCH(QByteArray, message);
    QFETCH(int, deviceChecks);
    QFETCH(bool, removesTuner);

    WorkerRig rig;
    rig.startInFm();
    rig.library.enumeration.clear();  // the service no longer lists the tuner
    QSignalSpy connected(&rig.worker, &Worker::deviceConnected);
    const int connectsBefore = rig.library.connectCalls;

    QVERIFY(rig.library.sendRaw(message));
    rig.worker.runPass();

    // Each look at the tuners opens a connection of its own to enumerate them.
    QCOMPARE(rig.library.connectCalls - connectsBefore, deviceChecks);
    const TunerStatus status = rig.status();
    QCOMPARE(status.devicePresent, !removesTuner);
    if (removesTuner) {
        QCOMPARE(texts(connected), QStringList{"No device connected"});
        QCOMPARE(status.deviceName, QString());
        QCOMPARE(status.mode, Band::None);
        QVERIFY(!status.tuned.isValid());
        QCOMPARE(status.reception, Reception::None);
        QCOMPARE(rig.library.openHandleCount(), 0);
    } else {
        QCOMPARE(connected.count(), 0);
        QCOMPARE(status.deviceName, QStringLiteral("Velmora Tuner"));
        QCOMPARE(status.mode, Band::Fm);
        QCOMPARE(rig.library.openHandleCount(), 1);
    }
}

void WorkerLoopTest::secondTunerTakesOverOnUnplug()
{
    WorkerRig rig;
    rig.startInFm();
    QSignalSpy connected(&rig.worker, &Worker::deviceConnected);

    QVERIFY(rig.plugIn(QStringLiteral("velmora-0002"), QStringLiteral("Second Tuner")));
    rig.worker.runPass();
    QCOMPARE(rig.status().deviceName, QStringLiteral("Velmora Tuner"));
    QCOMPARE(rig.status().mode, Band::Fm);
    QCOMPARE(connected.count(), 0);

    QVERIFY(rig.unplug());
    rig.worker.runPass();
    // The detach leaves no tuner; the same pass then makes the second one current, with no mode.
    QCOMPARE(texts(connected), (QStringList{"No device connected", "Second Tuner"}));
    QVERIFY(rig.status().devicePresent);
    QCOMPARE(rig.status().deviceName, QStringLiteral("Second Tuner"));
    QCOMPARE(rig.status().mode, Band::None);
    QVERIFY(!rig.status().tuned.isValid());
    QCOMPARE(rig.library.openHandleCount(), 0);

    // The second tuner's own node plays the next station.
    rig.library.openedPaths.clear();
    rig.worker.tune(TunedStation::fm(95000));
    QVERIFY(rig.runUntilRequest(quandrel::RequestSetFrequency, 10));
    QCOMPARE(rig.library.openedPaths, QVector<QString>{WorkerRig::fmNodeOf(QStringLiteral("velmora-0002"))});
}

void WorkerLoopTest::oldDetachKeepsTunerPluggedInAgain_data()
{
    QTest::addColumn<bool>("nodeDied");
    QTest::newRow("node opened after the plug-in") << false;
    QTest::newRow("node opened before the unplugging") << true;
}

// After quick plug cycles the service may still send the detach of a tuner that is plugged in
// again: it is still listed, so it stays, and so does its node unless that died with the
// unplugging.
void WorkerLoopTest::oldDetachKeepsTunerPluggedInAgain()
{
    QFETCH(bool, nodeDied);
    WorkerRig rig;
    rig.startInFm();
    QSignalSpy connected(&rig.worker, &Worker::deviceConnected);
    if (nodeDied)
        rig.library.on(quandrel::RequestAudioSwitchRead, [](QByteArray&) { return -1; });
    const int opened = rig.library.openedPaths.size();

    QVERIFY(rig.library.sendHotplug(quandrel::HotplugDetached, QLatin1String(WorkerRig::TunerId)));
    QVERIFY(rig.library.sendHotplug(quandrel::HotplugAttached, QLatin1String(WorkerRig::TunerId)));
    rig.worker.runPass();

    QVERIFY(rig.status().devicePresent);
    QCOMPARE(rig.status().deviceName, QStringLiteral("Velmora Tuner"));
    QCOMPARE(connected.count(), 0);
    QCOMPARE(rig.library.openHandleCount(), nodeDied ? 0 : 1);
    QCOMPARE(rig.status().mode, nodeDied ? Band::None : Band::Fm);

    // A tune goes to the tuner, on a node opened anew where the old one died.
    rig.library.handlers.clear();
    rig.worker.tune(TunedStation::fm(95000));
    QVERIFY(rig.runUntilRequest(quandrel::RequestSetFrequency, 10));
    QCOMPARE(rig.library.openedPaths.size(), opened + (nodeDied ? 1 : 0));
    QCOMPARE(rig.fmTunes().constLast(), quint32(95000));
    QCOMPARE(rig.library.requestsOf(quandrel::RequestSetFrequency).constLast().result, 0);
    QCOMPARE(rig.status().mode, Band::Fm);
}

// Many messages waiting (each its own piece) are all handled by the next pass: the last of
// them, the unplugging of the current tuner, is not left for a later one.
void WorkerLoopTest::everyWaitingMessageIsReadInOnePass()
{
    WorkerRig rig;
    rig.startInFm();
    rig.library.enumeration.clear();
    for (int i = 0; i < 40; ++i)
        QVERIFY(rig.library.sendHotplug(quandrel::HotplugAttached, QStringLiteral("velmora-%1").arg(100 + i)));
    QVERIFY(rig.library.sendHotplug(quandrel::HotplugDetached, QLatin1String(WorkerRig::TunerId)));
    const int connectsBefore = rig.library.connectCalls;
    QSignalSpy connected(&rig.worker, &Worker::deviceConnected);

    rig.worker.runPass();
    QVERIFY(!rig.status().devicePresent);
    QCOMPARE(texts(connected), QStringList{"No device connected"});
    QCOMPARE(rig.library.connectCalls - connectsBefore, 1);  // one enumeration for them all
}

void WorkerLoopTest::waitsUntilSomethingIsDue_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("fewestPasses");  // in 10 s
    QTest::addColumn<int>("mostPasses");

    QTest::newRow("no tuner: one pass a second") << "none" << 10 << 10;
    QTest::newRow("DAB, not locked: status every 500 ms") << "dab" << 20 << 20;
    // Status every 500 ms, the label poll every second, the time every 10 s.
    QTest::newRow("DAB, locked: status, label and time") << "dab-locked" << 20 << 31;
    QTest::newRow("FM without RDS: statistics every 200 ms") << "fm-silent" << 50 << 50;
    // The latest group stays the same: read at the group pace, and with the statistics.
    QTest::newRow("FM, a station that sends nothing new") << "fm-repeated" << 114 << 165;
}

// Each pass waits until the next poll of its mode is due, so that the loop wakes only when
// there is something to do.
void WorkerLoopTest::waitsUntilSomethingIsDue()
{
    QFETCH(QString, state);
    QFETCH(int, fewestPasses);
    QFETCH(int, mostPasses);
    WorkerRig rig;
    if (state == QLatin1String("none"))
        rig.worker.startLoop();
    else if (state.startsWith(QLatin1String("dab")))
        rig.startInDab();
    else
        rig.startInFm();
    rig.setDabStatus(state == QLatin1String("dab-locked"), 80);
    rig.setRdsGroup(state == QLatin1String("fm-repeated") ? QByteArray::fromHex("d3180540e0cd4c41")
                                                          : QByteArray());
    rig.runFor(2000);  // settled
    rig.forget();

    const int passes = rig.runFor(10000);
    QVERIFY2(passes >= fewestPasses && passes <= mostPasses, qPrintable(QString::number(passes)));
    for (int limit : qAsConst(rig.clock.waits))
        QVERIFY2(limit > 0, qPrintable(QString::number(limit)));
    QVERIFY(rig.clock.sleeps.isEmpty());
}

// With a tuner but nothing tuned, nothing is due: the loop waits without a limit, and a
// queued command or a hot-plug message ends the wait (the real clock, the loop in a thread).
void WorkerLoopTest::waitEndsForCommandOrHotplug_data()
{
    QTest::addColumn<bool>("command");
    QTest::newRow("queued command") << true;
    QTest::newRow("hot-plug message") << false;
}

void WorkerLoopTest::waitEndsForCommandOrHotplug()
{
    QFETCH(bool, command);
    FakeDeviceLibrary library;
    library.enumeration.append(
        FakeDeviceLibrary::makeDevice("velmora-0001", "Velmora Tuner", "/dev/radio0", "/dev/dab0"));
    ObservedClock clock;
    Worker worker(&library, &clock);
    std::unique_ptr<QThread> thread(QThread::create([&worker] { worker.process(); }));
    thread->start();

    QCOMPARE(clock.waitForWaits(1, 10000), -1);
    if (command) {
        worker.setMuted(true);
    } else {
        {
            AnnotatedMutexLocker lock(&clock.mutex);
            library.enumeration.clear();
        }
        QVERIFY(library.sendHotplug(quandrel::HotplugDetached, QStringLiteral("velmora-0001")));
    }
    const int nextLimit = clock.waitForWaits(2, 10000);
    worker.requestStop();
    QVERIFY(thread->wait(10000));
    announceJoined(&worker);

    QVERIFY(nextLimit != -2);
    if (command) {
        const QVector<RecordedRequest> controls = library.requestsOf(quandrel::RequestSetControl);
        QVERIFY(!controls.isEmpty());
        QCOMPARE(reinterpret_cast<const v4l2_control*>(controls.constLast().sent.constData())->value, 1);
    } else {
        QVERIFY(!worker.status().devicePresent);
        QCOMPARE(nextLimit, 1000);  // no tuner now
    }
}

// The session tunes its station again when the tuner comes back after an unplug, a restart of
// the driver service or a scan; the tuner then has no mode, so nothing else is due and only
// that command can end the loop's wait.
void WorkerLoopTest::tuneAfterTheTunerCameEndsTheWait()
{
    FakeDeviceLibrary library;
    ObservedClock clock;
    Worker worker(&library, &clock);
    // Tuned while no tuner is there: the tune is dropped.
    worker.tuneDabChannel(178352, 0x4001, true, 0xD301, true);
    std::unique_ptr<QThread> thread(QThread::create([&worker] { worker.process(); }));
    thread->start();
    QCOMPARE(clock.waitForWaits(1, 10000), 1000);  // no tuner

    {
        AnnotatedMutexLocker lock(&clock.mutex);
        library.enumeration.append(
            FakeDeviceLibrary::makeDevice("velmora-0001", "Velmora Tuner", "/dev/radio0", "/dev/dab0"));
    }
    QVERIFY(library.sendHotplug(quandrel::HotplugAttached, QStringLiteral("velmora-0001")));
    const int waits = clock.waitForEndlessWait(10000);
    QVERIFY(waits > 0);
    QVERIFY(library.requestsOf(quandrel::RequestDabTune).isEmpty());

    worker.tune(TunedStation::dab(178352, 0xD301, true, 0x4001));
    const int nextLimit = clock.waitForWaits(waits + 1, 10000);
    // The tune goes out once the node was switched to (the wait of the settle time).
    QCOMPARE(nextLimit, 1000);
    clock.waitForWaits(waits + 2, 10000);
    worker.requestStop();
    QVERIFY(thread->wait(10000));
    announceJoined(&worker);

    QVERIFY2(nextLimit != -2, "the loop slept on with the tune queued");
    QCOMPARE(library.requestsOf(quandrel::RequestDabTune).size(), 1);
}

// A station sends a group every 87.579 ms and the tuner keeps only the latest: the loop
// reads at that pace and takes every one of them, with few reads to spare.
void WorkerLoopTest::everyRdsGroupIsTaken()
{
    WorkerRig rig;
    rig.startInFm();
    const qint64 onAirFrom = rig.clock.now - 37;
    QVector<int> taken;
    int reads = 0;
    rig.library.on(quandrel::RequestRdsGroup, [&](QByteArray& record) {
        const int index = int((rig.clock.now - onAirFrom) * 1000 / 87579);
        ++reads;
        if (taken.isEmpty() || taken.constLast() != index)
            taken.append(index);
        record[0] = 1;
        const QByteArray blocks = QByteArray::fromHex("d318") + QByteArray::number(index).rightJustified(6, '0');
        std::memcpy(record.data() + 6, blocks.constData(), 8);
        return 0;
    });

    rig.runFor(20000);
    const int sent = taken.constLast() - taken.constFirst() + 1;
    QVERIFY(sent >= 228);
    QCOMPARE(taken.size(), sent);
    // About one read a group beside the statistics' five a second.
    QVERIFY2(reads < sent * 3 / 2 + 100, qPrintable(QStringLiteral("%1 reads, %2 groups").arg(reads).arg(sent)));
}

void WorkerLoopTest::fmStatisticsEvery200ms_data()
{
    QTest::addColumn<QString>("rds");
    QTest::newRow("no RDS") << "none";
    QTest::newRow("one group repeated") << "repeated";
    QTest::newRow("a new group at every read") << "fresh";
}

void WorkerLoopTest::fmStatisticsEvery200ms()
{
    QFETCH(QString, rds);
    WorkerRig rig;
    rig.startInFm();

    QVector<qint64> readAt;
    rig.library.on(quandrel::RequestFmStatistics, [&](QByteArray& record) {
        readAt.append(rig.clock.now);
        record[0] = char(-40);
        record[1] = 25;
        return 0;
    });
    quint8 counter = 0;
    rig.library.on(quandrel::RequestRdsGroup, [&](QByteArray& record) {
        if (rds == QLatin1String("none"))
            return 0;
        record[0] = 1;
        const QByteArray blocks = QByteArray::fromHex("d3182540") + QByteArray(4, char(0x41));
        std::memcpy(record.data() + 6, blocks.constData(), 8);
        if (rds == QLatin1String("fresh"))
            record[13] = char(counter++);  // block D changes
        return 0;
    });
    QVector<qint64> updatedAt;
    connect(&rig.worker, &Worker::fmsignalstatsUpdated, this, [&] { updatedAt.append(rig.clock.now); });

    const qint64 start = rig.clock.now;
    rig.runFor(2100);
    QVERIFY(readAt.size() >= 9);
    QVERIFY(readAt.first() - start <= 245);
    // Without groups every 201 ms; while groups come, on the group read nearest that time.
    for (int i = 1; i < readAt.size(); ++i) {
        const qint64 gap = readAt[i] - readAt[i - 1];
        QVERIFY2(rds == QLatin1String("none") ? gap == 201 : gap > 156 && gap <= 245,
                 qPrintable(QString::number(gap)));
    }

    int rssi = 0, snr = 0, third = -1;
    QCOMPARE(rig.worker.getFMStat(rssi, snr, third), 0);
    QCOMPARE(rssi, -40);
    QCOMPARE(snr, 25);
    QCOMPARE(third, 0);
    QCOMPARE(rig.status().reception, Reception::Receiving);

    // The statistics that changed (the first read after the tune) are told with that read.
    QVERIFY(!updatedAt.isEmpty());
    QCOMPARE(updatedAt.first(), readAt.first());
}

void WorkerLoopTest::dabStatusAndDataCadence()
{
    WorkerRig rig;
    rig.startInDab();
    QSignalSpy stats(&rig.worker, &Worker::signalstatsUpdated);

    // Not locked: status every 500 ms, no data request.
    rig.runFor(1000);
    QCOMPARE(rig.library.requestsOf(quandrel::RequestDabStatus).size(), 2);
    QCOMPARE(stats.count(), 2);
    QVERIFY(rig.library.requestsOf(quandrel::RequestDabData).isEmpty());
    QCOMPARE(rig.worker.getLock(), quint8(0));

    rig.setDabStatus(true, 87);
    rig.forget();
    rig.runFor(3000);
    QCOMPARE(rig.worker.getLock(), quint8(1));
    QCOMPARE(rig.worker.getFicQuality(), quint8(87));
    QCOMPARE(rig.library.requestsOf(quandrel::RequestDabStatus).size(), 6);
    // Locked: a data query every second.
    const int queries = rig.library.requestsOf(quandrel::RequestDabData).size();
    QVERIFY2(queries >= 2 && queries <= 3, qPrintable(QString::number(queries)));
}

void WorkerLoopTest::hungUpConnectionIsReplaced_data()
{
    QTest::addColumn<int>("unreachablePasses");
    QTest::newRow("service back at once") << 0;
    QTest::newRow("service away for a while") << 5;
}

void WorkerLoopTest::hungUpConnectionIsReplaced()
{
    QFETCH(int, unreachablePasses);
    WorkerRig rig;
    rig.startWithTuner();
    QCOMPARE(rig.library.bytesFromProgram(), QByteArray(1, char(quandrel::SubscribeHotplugByte)));

    // The service restarts: its end of the connection goes away.
    rig.library.dropConnections();
    rig.library.serviceReachable = unreachablePasses == 0;
    rig.worker.runPass();
    rig.forget();
    rig.passes(unreachablePasses);
    QCOMPARE(rig.status().serviceReachable, unreachablePasses == 0);
    // Without a connection the loop tries again every second, however long nothing else is due.
    for (int limit : qAsConst(rig.clock.waits))
        QVERIFY2(limit > 0 && limit <= 1000, qPrintable(QString::number(limit)));

    // Back again, with a tuner that was plugged in meanwhile (its message went nowhere).
    rig.library.serviceReachable = true;
    rig.addTuner(QStringLiteral("velmora-0002"), QStringLiteral("Second Tuner"));
    rig.worker.runPass();
    QCOMPARE(rig.library.bytesFromProgram(), QByteArray(1, char(quandrel::SubscribeHotplugByte)));
    QVERIFY(rig.status().serviceReachable);

    // Unplug messages are read again, and the tuner found on the way back takes over.
    QSignalSpy connected(&rig.worker, &Worker::deviceConnected);
    QVERIFY(rig.unplug());
    rig.worker.runPass();
    QCOMPARE(texts(connected), (QStringList{"No device connected", "Second Tuner"}));
    QCOMPARE(rig.status().deviceName, QStringLiteral("Second Tuner"));
}

void WorkerLoopTest::reconnectForgetsWhatWentAway_data()
{
    QTest::addColumn<bool>("firstTunerGone");
    QTest::addColumn<bool>("nodeDead");
    QTest::newRow("service restarted, tuner and node still there") << false << false;
    QTest::newRow("service restarted, node forgotten") << false << true;
    QTest::newRow("tuner unplugged while nobody listened") << true << false;
}

// Hot-plug messages sent while the notification connection was down are lost: once it is
// back, a vanished tuner is forgotten and a node the service no longer answers is reopened.
void WorkerLoopTest::reconnectForgetsWhatWentAway()
{
    QFETCH(bool, firstTunerGone);
    QFETCH(bool, nodeDead);
    WorkerRig rig;
    rig.startWithTuner();
    rig.worker.tune(TunedStation::fm(88800));
    QVERIFY(rig.runUntilRequest(quandrel::RequestSetFrequency, 10));
    const int node = rig.tunedNode();
    QVERIFY(rig.plugIn(QStringLiteral("velmora-0002"), QStringLiteral("Second Tuner")));
    rig.worker.runPass();
    const int opensBefore = rig.library.openedPaths.size();

    rig.library.dropConnections();
    rig.worker.runPass();  // sees the hang-up
    if (firstTunerGone)
        rig.library.enumeration.removeFirst();
    rig.library.failAll = nodeDead;
    QSignalSpy connected(&rig.worker, &Worker::deviceConnected);
    rig.worker.runPass();  // reconnects
    rig.library.failAll = false;
    QCOMPARE(rig.library.bytesFromProgram(), QByteArray(1, char(quandrel::SubscribeHotplugByte)));

    if (firstTunerGone) {
        QVERIFY(rig.library.closedHandles.contains(node));
        QCOMPARE(rig.library.openHandleCount(), 0);
        rig.worker.runPass();
        QCOMPARE(texts(connected), (QStringList{"No device connected", "Second Tuner"}));
        QCOMPARE(rig.status().deviceName, QStringLiteral("Second Tuner"));
        QCOMPARE(rig.status().mode, Band::None);
        return;
    }

    QCOMPARE(connected.count(), 0);
    QCOMPARE(rig.status().deviceName, QStringLiteral("Velmora Tuner"));
    QCOMPARE(rig.library.closedHandles.contains(node), nodeDead);
    QCOMPARE(rig.status().mode, nodeDead ? Band::None : Band::Fm);

    // The next tune in the same band opens the node again only where it had died.
    rig.worker.tune(TunedStation::fm(95000));
    QVERIFY(rig.runUntilRequest(quandrel::RequestSetFrequency, 10));
    QCOMPARE(rig.library.openedPaths.size(), opensBefore + (nodeDead ? 1 : 0));
    QCOMPARE(rig.library.openHandleCount(), 1);
    QCOMPARE(rig.status().mode, Band::Fm);
    QCOMPARE(rig.library.requestsOf(quandrel::RequestSetFrequency).constLast().result, 0);
}

void WorkerLoopTest::stopEndsLoopAndReleasesTuner()
{
    FakeDeviceLibrary library;
    library.enumeration.append(
        FakeDeviceLibrary::makeDevice("velmora-0001", "Velmora Tuner", "/dev/radio0", "/dev/dab0"));
    GateClock clock(1);  // the settle time of the switch of node
    Worker worker(&library, &clock);
    worker.setFmFrequency(88800);

    std::unique_ptr<QThread> thread(QThread::create([&worker] { worker.process(); }));
    thread->start();
    // The first passes switch the node and tune, then the loop waits, which only a stop can
    // end here.
    QVERIFY(clock.waitForLoopWait(10000));
    worker.requestStop();
    QVERIFY(thread->wait(10000));
    announceJoined(&worker);

    QCOMPARE(library.requestsOf(quandrel::RequestSetFrequency).size(), 1);
    QCOMPARE(library.openHandleCount(), 0);
    // The subscribe byte is never read by the double: it would still wait on an open connection.
    QCOMPARE(library.bytesFromProgram(), QByteArray());
}

void WorkerLoopTest::stopCutsModeSwitchRetriesShort()
{
    WorkerRig rig;
    rig.startWithTuner();
    rig.library.failingPaths.append(WorkerRig::fmNodeOf());
    // Stopped after the first attempt to open the node (1 s after the tune), before the next.
    rig.clock.at(rig.clock.now + 1200, [&rig] { rig.worker.requestStop(); });
    rig.worker.tune(TunedStation::fm(88800));
    while (!rig.worker.isStopRequested())
        rig.worker.runPass();
    QCOMPARE(rig.library.openedPaths.size(), 1);
    QCOMPARE(rig.status().mode, Band::None);
}

void WorkerLoopTest::destructorReleasesEverything()
{
    FakeDeviceLibrary library;
    ManualClock clock;
    scanBusyForEver(library);
    {
        Worker worker(&library, &clock);
        library.enumeration.append(FakeDeviceLibrary::makeDevice("a", "A", "/dev/radio0", "/dev/dab0"));
        worker.startLoop();
        worker.setFmFrequency(88800);
        worker.runPass();
        worker.startScan(Band::Dab);
        worker.runPass();
        QVERIFY(worker.status().scan.isRunning());
        worker.setFmFrequency(90000);  // still queued
        QCOMPARE(library.openHandleCount(), 1);
    }
    // The node and the connection (whose unread subscribe byte would still wait) are closed.
    QCOMPARE(library.openHandleCount(), 0);
    QCOMPARE(library.bytesFromProgram(), QByteArray());
}

QTEST_GUILESS_MAIN(WorkerLoopTest)
#include "tst_worker_loop.moc"
