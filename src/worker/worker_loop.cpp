// The worker loop: one command per pass, hot-plug messages from the driver service, the step
// of a switch of node that is due, one step of a running scan or the status, statistics, RDS
// and DAB data polls of the current radio mode, then the values that changed are published
// and the loop waits for what comes first: its next deadline, a command or a hot-plug message.
#include "common/logging.h"
#include "worker/annotatedmutexlocker.h"
#include "worker/syncannotations.h"
#include "worker/worker.h"

#include <QDebug>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A pass without a tuner waits this long at most for a hot-plug message or a command.
constexpr int NoDevicePauseMs = 1000;
// Without a notification connection the loop tries to make one again this often.
constexpr int ReconnectIntervalMs = 1000;
constexpr int DabStatusIntervalMs = 500;
constexpr int DabDataIntervalMs = 1000;
// The ensemble's date and time are read at the first lock and then this often.
constexpr int DabTimeIntervalMs = 10000;
// Between data polls that fetch nothing while the tuner still says more is waiting.
constexpr int DabDataRetryMs = 15;
constexpr int FmStatisticsIntervalMs = 200;
constexpr int RdsHalfGroupMs = int(RdsReadPacer::GroupIntervalUs / 2000);
constexpr int DabDataBufferSize = int(sizeof(quandrel::dab_data_request)) + quandrel::DabDataPayloadCapacity;

bool isScan(const workercmd& command)
{
    return command.type == CommandDabScan || command.type == CommandFmScan
        || command.type == CommandDabChannel || command.type == CommandFmSeek;
}

bool isTune(const workercmd& command)
{
    return command.type == CommandDabTune || command.type == CommandFmTune;
}

// A tune, scan or listing on the DAB node.
bool needsDab(const workercmd& command)
{
    return command.type == CommandDabTune || command.type == CommandDabScan || command.type == CommandDabChannel;
}

Band bandOfScan(const workercmd& command)
{
    return command.type == CommandDabScan || command.type == CommandDabChannel ? Band::Dab : Band::Fm;
}

ScanKind kindOfScan(const workercmd& command)
{
    return command.type == CommandDabChannel ? ScanKind::Channel
        : command.type == CommandFmSeek      ? ScanKind::Seek
                                             : ScanKind::Band;
}

} // namespace

void Worker::process()
{
    startLoop();
    while (!isStopRequested())
        runPass();
    if (scan.band != Band::None)
        endScan(scan.band, scan.kind);
    if (radioFD >= 0) {
        library->close(radioFD);
        radioFD = -1;
    }
    closeNotificationConnection();
    // Whoever joins this thread may now free the worker.
    announceFinished(this);
}

void Worker::startLoop()
{
    dabDataBuffer.reset(new unsigned char[DabDataBufferSize]());
    statusTimer.restart();
    labelTimer.restart();
    timeTimer.restart();
    checkDevices();
    openNotificationConnection();
    publish();
}

// A new notification connection is subscribed to hot-plug messages at once: a connection
// that a restarted driver service accepted knows nothing of the old subscription.
bool Worker::openNotificationConnection()
{
    notificationFD = library->connect(0);
    noteServiceReachable(notificationFD >= 0);
    if (notificationFD < 0)
        return false;
    const unsigned char subscribe = quandrel::SubscribeHotplugByte;
    ::send(notificationFD, &subscribe, 1, MSG_NOSIGNAL);
    return true;
}

void Worker::closeNotificationConnection()
{
    if (notificationFD >= 0)
        library->close(notificationFD);
    notificationFD = -1;
}

// One pass: at most one command, the hot-plug messages, a scan step or the polls that are
// due, the values that changed; then a wait until the next step or poll is due, a command is
// queued or a hot-plug message comes.
void Worker::runPass()
{
    uint64_t wakeCount = 0;
    [[maybe_unused]] const ssize_t drained = ::read(commandWakeFd, &wakeCount, sizeof wakeCount);
    std::optional<workercmd> command;
    bool moreCommands = false;
    {
        AnnotatedMutexLocker lock(&queueMutex);
        if (!commandQueue.empty()) {
            command = commandQueue.front();
            commandQueue.pop_front();
        }
        moreCommands = !commandQueue.empty();
    }

    watchHotplug();

    if (!deviceActive)
        connectDevice();
    if (!deviceActive) {
        if (command) {
            qCDebug(lcWorker) << "removing user requesting";
            // A scan that will not run still ends, so that whoever waits for it stops waiting.
            if (isScan(*command))
                endScan(bandOfScan(*command), kindOfScan(*command));
        }
        publish();
        if (!moreCommands)
            waitForWork(NoDevicePauseMs);
        return;
    }

    // With the driver service gone a command can only fail (a switch of node for it would
    // end at its first attempt to open the node); it is dropped. The session tunes its
    // station again once the service is back.
    if (command && notificationFD < 0 && !driverServiceAnswers()) {
        qCDebug(lcWorker) << "driver service not reachable, dropping the command";
        if (isScan(*command))
            endScan(bandOfScan(*command), kindOfScan(*command));
        command.reset();
    }

    // A tuner without a DAB node (an FM-only tuner) is not asked for DAB: the node would never
    // open. The command is dropped; a scan that will not run still ends.
    if (command && needsDab(*command) && currentDevice >= 0 && devices.at(currentDevice).dabNode.isEmpty()) {
        qCDebug(lcWorker) << "the tuner has no DAB node, dropping the command";
        if (isScan(*command))
            endScan(bandOfScan(*command), kindOfScan(*command));
        command.reset();
    }

    // A running scan ends when it is asked to stop, and when a tune or another scan wants the
    // tuner: a command never waits for a scan.
    if (scan.band != Band::None) {
        const bool stopped = stopScanRequested.exchange(false);
        if (stopped || (command && (isTune(*command) || isScan(*command))))
            endScan(scan.band, scan.kind);
        // A scan stopped while its node was being switched to needs that node no more.
        if (stopped && switchingMode() && isScan(modeSwitch.then))
            dropModeSwitch();
    }
    if (command)
        executeCommand(*command);

    // While the node is switched, the tune or scan waits for it and the old node is not polled;
    // the pass that ends the switch goes on as any other.
    qint64 nextDueMs = switchingMode() ? modeSwitchStep() : -1;  // -1: wait for a command or a message
    if (!switchingMode()) {
        if (scan.band != Band::None)
            nextDueMs = scanStep();
        else if (current.tuned.isValid() && radioMode == int(Band::Dab))
            nextDueMs = pollDab();
        else if (current.tuned.isValid() && radioMode == int(Band::Fm))
            nextDueMs = pollFm();
    }
    if (notificationFD < 0)
        nextDueMs = nextDueMs < 0 ? ReconnectIntervalMs : qMin<qint64>(nextDueMs, ReconnectIntervalMs);
    publish();
    if (!moreCommands && nextDueMs != 0)
        waitForWork(nextDueMs);
}

void Worker::waitForWork(qint64 ms)
{
    clock->waitMs(int(ms), {commandWakeFd, notificationFD});
}

// A tune or scan needs the node of its band: it is carried out once that node is current,
// after a switch of node if need be.
void Worker::executeCommand(const workercmd& command)
{
    switch (command.type) {
    case CommandDabScan:
    case CommandFmScan:
    case CommandDabChannel:
    case CommandFmSeek:
        beginScan(bandOfScan(command), kindOfScan(command));
        needNode(int(bandOfScan(command)), command);
        break;
    case CommandDabTune:
        needNode(int(Band::Dab), command);
        break;
    case CommandFmTune:
        needNode(int(Band::Fm), command);
        break;
    case CommandDabTime:
        if (radioMode == int(Band::Dab) && scan.band == Band::None && !switchingMode())
            readDABTime();
        break;
    case CommandMute:
        // A scan keeps the tuner muted, and so does a switch of node; the choice is applied by
        // the next tune.
        if (scan.band != Band::None || switchingMode())
            current.muted = command.mute;
        else if (set_mute(command.mute) == 0)
            current.muted = command.mute;
        break;
    default:
        break;
    }
}

void Worker::carryOut(const workercmd& command)
{
    switch (command.type) {
    case CommandDabScan:
    case CommandFmScan:
        startBandScan(bandOfScan(command));
        break;
    case CommandDabChannel:
        startChannelScan(quint32(command.frequency));
        break;
    case CommandFmSeek:
        startSeek(quint32(command.frequency), command.direction);
        break;
    case CommandDabTune:
        set_dab_channel(command.frequency, command.serviceId, command.serviceIdValid,
                        command.componentId, command.componentIdValid);
        applyListenerMute();
        break;
    case CommandFmTune:
        reset_rds();
        rdsPacer.restart();
        set_radio_channel(command.frequency);
        applyListenerMute();
        break;
    default:
        break;
    }
}

// Reads the hot-plug messages waiting on the notification connection. A connection that failed,
// hung up or reached its end is closed and made anew on a later pass, so that a restarted
// driver service is followed again.
void Worker::watchHotplug()
{
    if (notificationFD < 0) {
        if (openNotificationConnection())
            resyncDevices();  // tuners may have come or gone while nobody listened
        return;
    }

    pollfd watched{};
    watched.fd = notificationFD;
    watched.events = POLLIN | POLLHUP;
    const int ready = ::poll(&watched, 1, 0);
    if (ready < 0) {
        if (errno != EINTR)
            closeNotificationConnection();
        return;
    }
    if (ready == 0)
        return;
    if (watched.revents & (POLLERR | POLLNVAL)) {
        closeNotificationConnection();
        return;
    }
    if (!(watched.revents & POLLIN)) {
        // Hung up with nothing left to read.
        closeNotificationConnection();
        return;
    }

    // Every message waiting is read now, so that the loop never falls behind the service. The
    // connection is a byte stream: messages sent close together arrive in one piece. Whole
    // messages only are read (12 at most at a time), so a read never ends inside one.
    constexpr int Size = quandrel::HotplugMessageSize;
    constexpr int MostReadsPerPass = 1000;
    QVector<quandrel::hotplug_message> hotplugMessages;
    for (int reads = 0; reads < MostReadsPerPass; ++reads) {
        unsigned char buffer[(1024 / Size) * Size];
        const ssize_t received = ::recv(notificationFD, buffer, sizeof buffer, MSG_DONTWAIT);
        if (received == 0) {
            closeNotificationConnection();
            break;
        }
        if (received < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                closeNotificationConnection();
            break;
        }
        library->notified(buffer, size_t(received));  // a capture keeps them as received
        if (received % Size != 0)
            continue;  // not hot-plug messages
        for (ssize_t offset = 0; offset < received; offset += Size) {
            quandrel::hotplug_message message;
            std::memcpy(&message, buffer + offset, Size);
            hotplugMessages.append(message);
        }
    }
    if (!hotplugMessages.isEmpty())
        handleHotplugMessages(hotplugMessages);
}

// Messages can be old: after quick plug cycles the service may still be sending the detach of
// a tuner that is plugged in again. A detach for a tuner that the service lists now therefore
// takes nothing away; only a node that died with the unplugging is closed.
void Worker::handleHotplugMessages(const QVector<quandrel::hotplug_message>& messages)
{
    QStringList detached;
    for (const quandrel::hotplug_message& hotplug : messages) {
        if (hotplug.event == quandrel::HotplugAttached) {
            qCDebug(lcWorker) << "device attached!";
        } else if (hotplug.event == quandrel::HotplugDetached) {
            qCDebug(lcWorker) << "device detached";
            // The identifier ends within the message even if the service sent no terminator.
            detached.append(QString::fromUtf8(hotplug.deviceId, int(qstrnlen(hotplug.deviceId, sizeof hotplug.deviceId))));
        }
    }

    QStringList present;
    const bool listed = checkDevices(present) == 0;
    for (const QString& id : qAsConst(detached)) {
        if (listed && present.contains(id)) {
            qCDebug(lcWorker) << "device detached, but listed again:" << id;
            if (currentDevice >= 0 && devices.at(currentDevice).deviceId == id)
                closeNodeIfDead();
            continue;
        }
        removeDevice(id);
    }
}

// The label poll once a second while locked (at once again while the tuner says more is
// waiting), the status every 500 ms, the ensemble's time at the first lock and every 10 s.
qint64 Worker::pollDab()
{
    bool dataFetched = true;
    if (current.locked && labelTimer.elapsed() > DabDataIntervalMs)
        dataFetched = pollDabData();
    if (statusTimer.elapsed() > DabStatusIntervalMs) {
        readDabStatus();
        emit signalstatsUpdated();
        statusTimer.restart();
    }
    if (current.locked && (!dabTimeRead || timeTimer.elapsed() > DabTimeIntervalMs)) {
        readDABTime();
        timeTimer.restart();
    }
    qint64 nextDueMs = statusTimer.remainingPast(DabStatusIntervalMs);
    if (current.locked) {
        const qint64 dataDueMs = labelTimer.remainingPast(DabDataIntervalMs);
        nextDueMs = qMin(nextDueMs, dataFetched ? dataDueMs : qMax<qint64>(dataDueMs, DabDataRetryMs));
        nextDueMs = qMin(nextDueMs, timeTimer.remainingPast(DabTimeIntervalMs));
    }
    return nextDueMs;
}

// Statistics every 200 ms, the RDS group at the pace groups arrive. While groups come, the
// statistics ride on the group read nearest their time instead of waking the loop on their
// own (every 175 ms, two group times); a station without RDS gets its RDS read with them.
qint64 Worker::pollFm()
{
    const qint64 now = clock->nowMs();
    const bool rdsDue = rdsPacer.due(now);
    const bool groupsComing = rdsPacer.groupsComing();
    const bool statisticsDue = statusTimer.elapsed() > FmStatisticsIntervalMs + (groupsComing ? RdsHalfGroupMs : 0)
        || (rdsDue && groupsComing && statusTimer.elapsed() > FmStatisticsIntervalMs - RdsHalfGroupMs);
    if (statisticsDue) {
        readFmStatistics();
        statusTimer.restart();
    }
    if (rdsDue || statisticsDue) {
        const RdsResult read = readRdsGroup();
        // An old group seen early, on a statistics pass, says nothing about the pace.
        if (rdsDue || read != RdsResult::Repeated)
            rdsPacer.readAt(now, read == RdsResult::NewGroup   ? RdsReadPacer::Read::NewGroup
                                 : read == RdsResult::Repeated ? RdsReadPacer::Read::Repeated
                                                               : RdsReadPacer::Read::NoGroup);
    }
    const qint64 statisticsWait = statusTimer.remainingPast(
        FmStatisticsIntervalMs + (rdsPacer.groupsComing() ? RdsHalfGroupMs : 0));
    return qMin(statisticsWait, rdsPacer.msUntilDue(clock->nowMs()));
}
