// The worker loop: the command queue, hot-plug messages, the notification connection, the
// pauses of each kind of pass, the poll cadences and the orderly stop.
#include "workerrig.h"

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

// The value of each mute control and the frequency of each tune request, in order.
QVector<qint32> controlValues(const FakeDeviceLibrary& library)
{
    QVector<qint32> values;
    for (const RecordedRequest& r : library.requestsOf(quandrel::RequestSetControl))
        values.append(reinterpret_cast<const v4l2_control*>(r.sent.constData())->value);
    return values;
}

QVector<quint32> tunedFrequencies(const FakeDeviceLibrary& library)
{
    QVector<quint32> values;
    for (const RecordedRequest& r : library.requestsOf(quandrel::RequestSetFrequency))
        values.append(reinterpret_cast<const v4l2_frequency*>(r.sent.constData())->frequency);
    return values;
}

QByteArray hotplugBytes(int size, quint8 event, const QByteArray& id)
{
    QByteArray bytes(size, '\0');
    if (size > 1)
        bytes[1] = char(event);
    if (size > 6)
        bytes.replace(6, qMin(id.size(), size - 6), id.left(size - 6));
    return bytes;
}

// A clock whose pauses pass at once and whose loop waits last until it is interrupted,
// whatever their limit. A loop that does not end its wait on a stop request hangs on it.
class GateClock final : public WorkerClock
{
public:
    qint64 nowMs() const override { return now.load(); }
    void sleepMs(int ms) override { now += ms; }
    void waitMs(int, std::initializer_list<int>) override
    {
        AnnotatedMutexLocker lock(&mutex);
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
    void commandsWithoutEffect_data();
    void commandsWithoutEffect();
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
    void tuneQueuedAgainEndsTheWait();
    void everyRdsGroupIsTaken();
    void fmStatisticsEvery200ms_data();
    void fmStatisticsEvery200ms();
    void windowHearsOnlyOfNews_data();
    void windowHearsOnlyOfNews();
    void dabStatusAndDataCadence();
    void hungUpConnectionIsReplaced_data();
    void hungUpConnectionIsReplaced();
    void reconnectForgetsWhatWentAway_data();
    void reconnectForgetsWhatWentAway();
    void stopEndsLoopAndReleasesTuner();
    void stopCutsModeSwitchRetriesShort();
    void destructorReleasesEverything();
};

void WorkerLoopTest::commandsRunOnePerPassOldestFirst()
{
    WorkerRig rig;
    rig.startInFm();
    rig.worker.enableAudio(true);
    rig.worker.enableAudio(false);
    rig.worker.setFmFrequency(95000);
    QCOMPARE(WorkerTestAccess::queuedCommands(rig.worker), 3);

    rig.worker.runPass();
    QCOMPARE(WorkerTestAccess::queuedCommands(rig.worker), 2);
    QCOMPARE(controlValues(rig.library).constLast(), 1);
    rig.worker.runPass();
    QCOMPARE(WorkerTestAccess::queuedCommands(rig.worker), 1);
    QCOMPARE(controlValues(rig.library).constLast(), 0);
    QVERIFY(tunedFrequencies(rig.library).isEmpty());
    rig.worker.runPass();
    QCOMPARE(WorkerTestAccess::queuedCommands(rig.worker), 0);
    QCOMPARE(tunedFrequencies(rig.library), QVector<quint32>{95000 * 16});
}

void WorkerLoopTest::commandWithoutTunerIsDropped()
{
    WorkerRig rig;
    rig.worker.startLoop();
    rig.worker.tuneDabChannel(178352, 0x4001, true, 0xD301, true);

    QTest::ignoreMessage(QtDebugMsg, "removing user requesting");
    rig.worker.runPass();
    QCOMPARE(WorkerTestAccess::queuedCommands(rig.worker), 0);
    QCOMPARE(rig.clock.waits, QVector<int>{1000});

    // The tuner arrives later: the dropped tune is not run.
    rig.addTuner();
    QVERIFY(rig.library.sendHotplug(quandrel::HotplugAttached, QStringLiteral("velmora-0001")));
    rig.passes(3);
    QVERIFY(WorkerTestAccess::deviceActive(rig.worker));
    QVERIFY(rig.library.requestsOf(quandrel::RequestDabTune).isEmpty());
    QVERIFY(rig.library.openedPaths.isEmpty());
}

void WorkerLoopTest::commandWhileServiceGoneIsDropped_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("FM tune") << int(CommandFmTune);
    QTest::newRow("DAB scan") << int(CommandDabScan);
    QTest::newRow("FM scan") << int(CommandFmScan);
}

// A command taken while the driver service is gone can only fail, after the pauses of the
// switch of node, during which the loop cannot see the service come back. It is dropped; a
// scan says it ended, so that the channel list does not wait for it. What played is tuned
// again from the window once the service is back.
void WorkerLoopTest::commandWhileServiceGoneIsDropped()
{
    QFETCH(int, code);
    WorkerRig rig;
    rig.startInDab();
    rig.library.serviceReachable = false;
    rig.library.failAll = true;
    rig.library.dropConnections();
    rig.worker.runPass();  // the notification connection hangs up
    rig.forget();
    rig.library.openedPaths.clear();
    QSignalSpy reachable(&rig.worker, &Worker::serviceReachable);
    QSignalSpy dabScanEnded(&rig.worker, &Worker::scanFinished);
    QSignalSpy fmScanEnded(&rig.worker, &Worker::scanFmFinished);

    if (code == CommandFmTune)
        rig.worker.setFmFrequency(99100);
    else if (code == CommandDabScan)
        rig.worker.startDabScan();
    else
        rig.worker.startFmScan();
    rig.worker.runPass();

    QCOMPARE(WorkerTestAccess::queuedCommands(rig.worker), 0);
    QVERIFY2(rig.clock.sleeps.isEmpty(), "the command ran");
    QVERIFY(rig.library.openedPaths.isEmpty());
    QCOMPARE(reachable.count(), 1);
    QCOMPARE(reachable.at(0).at(0).toBool(), false);
    QCOMPARE(dabScanEnded.count(), code == CommandDabScan ? 1 : 0);
    QCOMPARE(fmScanEnded.count(), code == CommandFmScan ? 1 : 0);
}

void WorkerLoopTest::commandsWithoutEffect_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("code");
    for (int code : {0, 2, 7, 9, 42})
        QTest::addRow("code %d", code) << int(RadioModeFm) << code;
    QTest::newRow("time in FM mode") << int(RadioModeFm) << int(CommandDabTime);
    QTest::newRow("time without mode") << int(RadioModeNone) << int(CommandDabTime);
}

void WorkerLoopTest::commandsWithoutEffect()
{
    QFETCH(int, mode);
    QFETCH(int, code);
    WorkerRig rig;
    if (mode == RadioModeFm)
        rig.startInFm();
    else
        rig.startWithTuner();
    rig.setRdsGroup(QByteArray());
    rig.forget();

    WorkerTestAccess::queueRaw(rig.worker, code);
    rig.worker.runPass();
    QCOMPARE(WorkerTestAccess::queuedCommands(rig.worker), 0);
    QCOMPARE(WorkerTestAccess::radioMode(rig.worker), mode);
    // Only the mode's own polling reached the tuner.
    for (unsigned long request : rig.requestNumbers())
        QVERIFY2(request == quandrel::RequestRdsGroup || request == quandrel::RequestFmStatistics,
                 qPrintable(QString::number(request)));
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

    // checkDevices() opens a connection of its own to enumerate.
    QCOMPARE(rig.library.connectCalls - connectsBefore, deviceChecks);
    QCOMPARE(WorkerTestAccess::deviceIds(rig.worker).isEmpty(), removesTuner);
    QCOMPARE(WorkerTestAccess::deviceActive(rig.worker), !removesTuner);
    if (removesTuner) {
        QCOMPARE(connected.count(), 1);
        QCOMPARE(connected.at(0).at(0).toString(), QStringLiteral("No device connected"));
        QCOMPARE(WorkerTestAccess::radioMode(rig.worker), int(RadioModeNone));
        QCOMPARE(WorkerTestAccess::radioFD(rig.worker), -1);
        QCOMPARE(rig.library.openHandleCount(), 0);
    } else {
        QCOMPARE(connected.count(), 0);
        QCOMPARE(WorkerTestAccess::radioMode(rig.worker), int(RadioModeFm));
    }
}

void WorkerLoopTest::secondTunerTakesOverOnUnplug()
{
    WorkerRig rig;
    rig.startInFm();
    QSignalSpy connected(&rig.worker, &Worker::deviceConnected);

    rig.addTuner(QStringLiteral("velmora-0002"), QStringLiteral("Second Tuner"));
    QVERIFY(rig.library.sendHotplug(quandrel::HotplugAttached, QStringLiteral("velmora-0002")));
    rig.worker.runPass();
    QCOMPARE(WorkerTestAccess::deviceIds(rig.worker),
             QStringList({QStringLiteral("velmora-0001"), QStringLiteral("velmora-0002")}));
    QCOMPARE(WorkerTestAccess::currentDeviceId(rig.worker), QStringLiteral("velmora-0001"));
    QCOMPARE(connected.count(), 0);

    rig.library.enumeration.removeFirst();
    QVERIFY(rig.library.sendHotplug(quandrel::HotplugDetached, QStringLiteral("velmora-0001")));
    rig.worker.runPass();
    // The detach leaves no tuner; the same pass then makes the second one current, with no mode.
    QCOMPARE(connected.count(), 2);
    QCOMPARE(connected.at(0).at(0).toString(), QStringLiteral("No device connected"));
    QCOMPARE(connected.at(1).at(0).toString(), QStringLiteral("Second Tuner"));
    QCOMPARE(WorkerTestAccess::currentDeviceId(rig.worker), QStringLiteral("velmora-0002"));
    QCOMPARE(WorkerTestAccess::radioMode(rig.worker), int(RadioModeNone));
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
    const int node = WorkerTestAccess::radioFD(rig.worker);
    QSignalSpy connected(&rig.worker, &Worker::deviceConnected);
    if (nodeDied)
        rig.library.on(quandrel::RequestAudioSwitchRead, [](QByteArray&) { return -1; });

    QVERIFY(rig.library.sendHotplug(quandrel::HotplugDetached, QStringLiteral("velmora-0001")));
    QVERIFY(rig.library.sendHotplug(quandrel::HotplugAttached, QStringLiteral("velmora-0001")));
    rig.worker.runPass();

    QCOMPARE(WorkerTestAccess::deviceIds(rig.worker), QStringList{"velmora-0001"});
    QCOMPARE(WorkerTestAccess::currentDeviceId(rig.worker), QStringLiteral("velmora-0001"));
    QVERIFY(WorkerTestAccess::deviceActive(rig.worker));
    QCOMPARE(connected.count(), 0);
    QCOMPARE(rig.library.closedHandles.contains(node), nodeDied);
    QCOMPARE(WorkerTestAccess::radioFD(rig.worker), nodeDied ? -1 : node);
    QCOMPARE(WorkerTestAccess::radioMode(rig.worker), nodeDied ? int(RadioModeNone) : int(RadioModeFm));

    // A tune goes to the tuner, on a node opened anew where the old one died.
    rig.library.handlers.clear();
    rig.worker.setFmFrequency(95000);
    rig.worker.runPass();
    QCOMPARE(tunedFrequencies(rig.library).constLast(), quint32(95000 * 16));
    QCOMPARE(rig.library.requestsOf(quandrel::RequestSetFrequency).constLast().result, 0);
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
    QVERIFY(rig.library.sendHotplug(quandrel::HotplugDetached, QStringLiteral("velmora-0001")));
    const int connectsBefore = rig.library.connectCalls;
    QSignalSpy connected(&rig.worker, &Worker::deviceConnected);

    rig.worker.runPass();
    QVERIFY(WorkerTestAccess::deviceIds(rig.worker).isEmpty());
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.at(0).at(0).toString(), QStringLiteral("No device connected"));
    QCOMPARE(rig.library.connectCalls - connectsBefore, 1);  // one enumeration for them all
}

void WorkerLoopTest::waitsUntilSomethingIsDue_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("fewestPasses");  // in 10 s
    QTest::addColumn<int>("mostPasses");

    QTest::newRow("no tuner: one pass a second") << "none" << 10 << 10;
    QTest::newRow("DAB, not locked: status every 500 ms") << "dab" << 20 << 20;
    QTest::newRow("DAB, locked: status and label poll") << "dab-locked" << 20 << 30;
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
    rig.library.on(quandrel::RequestDabStatus, [state](QByteArray& record) {
        record[4] = state == QLatin1String("dab-locked") ? 1 : 0;
        return 0;
    });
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
        worker.enableAudio(true);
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
        QVERIFY(!controlValues(library).isEmpty());
        QCOMPARE(controlValues(library).constLast(), 1);
    } else {
        QVERIFY(WorkerTestAccess::deviceIds(worker).isEmpty());
        QCOMPARE(nextLimit, 1000);  // no tuner now
    }
}

// The window queues the last tune again when the tuner comes back after an unplug, a
// restart of the driver service or a scan; the tuner then has no mode, so nothing else is
// due and only that command can end the loop's wait.
void WorkerLoopTest::tuneQueuedAgainEndsTheWait()
{
    FakeDeviceLibrary library;
    ObservedClock clock;
    Worker worker(&library, &clock);
    // Tuned while no tuner is there: the tune is dropped but remembered.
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

    QVERIFY(worker.resumeLastTune());
    const int nextLimit = clock.waitForWaits(waits + 1, 10000);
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
    QVector<qint64> newGroupAt;
    rig.library.on(quandrel::RequestRdsGroup, [&](QByteArray& record) {
        if (rds == QLatin1String("none"))
            return 0;
        record[0] = 1;
        const QByteArray blocks = QByteArray::fromHex("d3182540") + QByteArray(4, char(0x41));
        std::memcpy(record.data() + 6, blocks.constData(), 8);
        if (rds == QLatin1String("fresh"))
            record[13] = char(counter++);  // block D changes
        if (newGroupAt.isEmpty() || rds == QLatin1String("fresh"))
            newGroupAt.append(rig.clock.now);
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

    // The window hears of new groups and statistics together, with a statistics read.
    QVERIFY(!updatedAt.isEmpty());
    for (qint64 at : updatedAt)
        QVERIFY(readAt.contains(at));
    QVERIFY(!newGroupAt.isEmpty() || rds == QLatin1String("none"));
}

// The window hears of the statistics only when it has something new to show: newly decoded
// values (with the next statistics read), a new station, other statistics (at most every
// 300 ms: every other read); else once a second. A signal that changes nothing on screen
// would wake it for nothing.
void WorkerLoopTest::windowHearsOnlyOfNews_data()
{
    QTest::addColumn<QString>("statistics");
    QTest::addColumn<bool>("textChanges");
    QTest::newRow("nothing new") << "same" << false;
    QTest::newRow("statistics change") << "shown values change" << false;
    QTest::newRow("bytes it does not show change") << "other bytes change" << false;
    QTest::newRow("radio text changes") << "same" << true;
}

void WorkerLoopTest::windowHearsOnlyOfNews()
{
    QFETCH(QString, statistics);
    QFETCH(bool, textChanges);
    const bool statisticsChange = statistics == QLatin1String("shown values change");
    WorkerRig rig;
    rig.startInFm();

    QVector<qint64> readAt;
    rig.library.on(quandrel::RequestFmStatistics, [&](QByteArray& record) {
        readAt.append(rig.clock.now);
        record[0] = char(-40);
        record[1] = char(statisticsChange ? 10 + readAt.size() % 20 : 25);
        if (statistics == QLatin1String("other bytes change"))
            record[10] = char(readAt.size());   // a reserved byte
        return 0;
    });
    quint8 letter = 0;
    rig.library.on(quandrel::RequestRdsGroup, [&](QByteArray& record) {
        record[0] = 1;
        const QByteArray blocks = QByteArray::fromHex("d3182540") + QByteArray(4, 'A');
        std::memcpy(record.data() + 6, blocks.constData(), 8);
        if (textChanges)
            record[13] = char('A' + letter++ % 26);  // a letter of the radio text
        return 0;
    });
    QVector<qint64> toldAt;
    QVector<qint64> changedAt;
    connect(&rig.worker, &Worker::fmsignalstatsUpdated, this, [&] { toldAt.append(rig.clock.now); });
    connect(&rig.worker, &Worker::nowPlayingChanged, this, [&] { changedAt.append(rig.clock.now); });

    rig.runFor(3000);
    QVERIFY(readAt.size() >= 12);
    // Told with statistics only, at once for the new station, and never silent for long.
    QCOMPARE(toldAt.value(0), readAt.value(0));
    for (int i = 0; i < toldAt.size(); ++i) {
        QVERIFY(readAt.contains(toldAt[i]));
        if (i > 0)
            QVERIFY2(toldAt[i] - toldAt[i - 1] <= 1000 + 245, qPrintable(QString::number(toldAt[i] - toldAt[i - 1])));
    }
    // Every change of the decoded values reaches the window with the next statistics read.
    for (qint64 change : changedAt) {
        const auto next = std::lower_bound(readAt.cbegin(), readAt.cend(), change);
        if (next != readAt.cend())
            QVERIFY2(toldAt.contains(*next), qPrintable(QString::number(change)));
    }
    if (statisticsChange) {
        // Every other read: the first and then each read at least 300 ms after the last told.
        QVector<qint64> expected{readAt.first()};
        for (qint64 at : readAt)
            if (at - expected.constLast() >= 300)
                expected.append(at);
        QCOMPARE(toldAt, expected);
        QVERIFY(toldAt.size() >= readAt.size() / 2);
    }
    if (textChanges)
        QVERIFY(changedAt.size() >= readAt.size());
    if (!statisticsChange && !textChanges)
        QVERIFY2(toldAt.size() <= 5, qPrintable(QString::number(toldAt.size())));   // start, text, once a second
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

    rig.library.on(quandrel::RequestDabStatus, [](QByteArray& record) {
        record[4] = 1;
        record[10] = 87;
        return 0;
    });
    rig.runFor(1000);
    QCOMPARE(rig.worker.getLock(), quint8(1));
    QCOMPARE(rig.worker.getFicQuality(), quint8(87));
    QVERIFY(!rig.library.requestsOf(quandrel::RequestDabData).isEmpty());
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
    rig.startInFm();
    QCOMPARE(rig.library.bytesFromProgram(), QByteArray(1, char(37)));
    const int first = WorkerTestAccess::notificationFD(rig.worker);
    QVERIFY(first >= 0);

    // The service restarts: its end of the connection goes away.
    rig.library.dropConnections();
    rig.library.serviceReachable = unreachablePasses == 0;
    rig.worker.runPass();
    QCOMPARE(WorkerTestAccess::notificationFD(rig.worker), -1);
    QVERIFY(rig.library.closedHandles.contains(first));
    rig.passes(unreachablePasses);
    QCOMPARE(WorkerTestAccess::notificationFD(rig.worker), -1);

    // Back again, with a tuner that was plugged in meanwhile.
    rig.library.serviceReachable = true;
    rig.addTuner(QStringLiteral("velmora-0002"), QStringLiteral("Second Tuner"));
    rig.worker.runPass();
    QVERIFY(WorkerTestAccess::notificationFD(rig.worker) >= 0);
    QCOMPARE(rig.library.bytesFromProgram(), QByteArray(1, char(37)));
    QCOMPARE(WorkerTestAccess::deviceIds(rig.worker).size(), 2);

    // Unplug messages are read again.
    rig.library.enumeration.removeFirst();
    QSignalSpy connected(&rig.worker, &Worker::deviceConnected);
    QVERIFY(rig.library.sendHotplug(quandrel::HotplugDetached, QStringLiteral("velmora-0001")));
    rig.worker.runPass();
    QCOMPARE(WorkerTestAccess::currentDeviceId(rig.worker), QStringLiteral("velmora-0002"));
    QCOMPARE(connected.count(), 2);
    QCOMPARE(connected.at(0).at(0).toString(), QStringLiteral("No device connected"));
    QCOMPARE(connected.at(1).at(0).toString(), QStringLiteral("Second Tuner"));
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
    rig.startInFm();
    rig.addTuner(QStringLiteral("velmora-0002"), QStringLiteral("Second Tuner"));
    rig.worker.checkDevices();
    const int node = WorkerTestAccess::radioFD(rig.worker);
    QVERIFY(node >= 0);
    const int opensBefore = rig.library.openedPaths.size();

    rig.library.dropConnections();
    rig.worker.runPass();  // sees the hang-up
    QCOMPARE(WorkerTestAccess::notificationFD(rig.worker), -1);
    if (firstTunerGone)
        rig.library.enumeration.removeFirst();
    rig.library.failAll = nodeDead;
    QSignalSpy connected(&rig.worker, &Worker::deviceConnected);
    rig.worker.runPass();  // reconnects
    rig.library.failAll = false;
    QVERIFY(WorkerTestAccess::notificationFD(rig.worker) >= 0);

    if (firstTunerGone) {
        QCOMPARE(WorkerTestAccess::deviceIds(rig.worker), QStringList{"velmora-0002"});
        QCOMPARE(WorkerTestAccess::radioFD(rig.worker), -1);
        QVERIFY(rig.library.closedHandles.contains(node));
        rig.worker.runPass();
        QCOMPARE(connected.count(), 2);
        QCOMPARE(connected.at(0).at(0).toString(), QStringLiteral("No device connected"));
        QCOMPARE(connected.at(1).at(0).toString(), QStringLiteral("Second Tuner"));
        return;
    }

    QCOMPARE(WorkerTestAccess::deviceIds(rig.worker).size(), 2);
    QCOMPARE(WorkerTestAccess::currentDeviceId(rig.worker), QStringLiteral("velmora-0001"));
    QCOMPARE(connected.count(), 0);
    QCOMPARE(WorkerTestAccess::radioFD(rig.worker) >= 0, !nodeDead);
    QCOMPARE(WorkerTestAccess::radioMode(rig.worker), nodeDead ? int(RadioModeNone) : int(RadioModeFm));

    // The next tune in the same band opens the node again only where it had died.
    rig.worker.setFmFrequency(95000);
    rig.worker.runPass();
    QCOMPARE(rig.library.openedPaths.size(), opensBefore + (nodeDead ? 1 : 0));
    QVERIFY(WorkerTestAccess::radioFD(rig.worker) >= 0);
    QCOMPARE(WorkerTestAccess::radioMode(rig.worker), int(RadioModeFm));
}

void WorkerLoopTest::stopEndsLoopAndReleasesTuner()
{
    FakeDeviceLibrary library;
    library.enumeration.append(
        FakeDeviceLibrary::makeDevice("velmora-0001", "Velmora Tuner", "/dev/radio0", "/dev/dab0"));
    GateClock clock;
    Worker worker(&library, &clock);
    worker.setFmFrequency(88800);

    std::unique_ptr<QThread> thread(QThread::create([&worker] { worker.process(); }));
    thread->start();
    // The first pass tunes and then waits, which only a stop can end here.
    QVERIFY(clock.waitForLoopWait(10000));
    worker.requestStop();
    QVERIFY(thread->wait(10000));
    announceJoined(&worker);

    QCOMPARE(tunedFrequencies(library), QVector<quint32>{88800 * 16});
    QCOMPARE(library.openHandleCount(), 0);
    QCOMPARE(WorkerTestAccess::radioFD(worker), -1);
    QCOMPARE(WorkerTestAccess::notificationFD(worker), -1);
    // The subscribe byte is never read by the double: it would still wait on an open connection.
    QCOMPARE(library.bytesFromProgram(), QByteArray());
}

void WorkerLoopTest::stopCutsModeSwitchRetriesShort()
{
    WorkerRig rig;
    rig.startWithTuner();
    rig.library.failingPaths.append(QString::fromLatin1(WorkerRig::FmNode) + "velmora-0001");
    rig.worker.requestStop();
    QCOMPARE(rig.worker.setRadioMode(RadioModeFm), -1);
    QCOMPARE(rig.library.openedPaths.size(), 1);
}

void WorkerLoopTest::destructorReleasesEverything()
{
    FakeDeviceLibrary library;
    ManualClock clock;
    {
        Worker worker(&library, &clock);
        library.enumeration.append(FakeDeviceLibrary::makeDevice("a", "A", "/dev/radio0", "/dev/dab0"));
        worker.startLoop();
        worker.setFmFrequency(88800);
        worker.runPass();
        worker.setFmFrequency(90000);  // still queued
        WorkerTestAccess::addScanResults(worker);
        QCOMPARE(library.openHandleCount(), 1);
    }
    // The sanitizer build reports leaked records; here the node and the connection (whose
    // unread subscribe byte would still wait) must be closed.
    QCOMPARE(library.openHandleCount(), 0);
    QCOMPARE(library.bytesFromProgram(), QByteArray());
}

QTEST_GUILESS_MAIN(WorkerLoopTest)
#include "tst_worker_loop.moc"
