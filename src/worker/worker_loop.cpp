// The worker loop: one command per pass, hot-plug messages from the driver service, and the
// status, statistics, RDS and DAB data polls of the current radio mode.
#include "common/logging.h"
#include "worker/annotatedmutexlocker.h"
#include "worker/syncannotations.h"
#include "worker/worker.h"

#include <QDebug>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>

namespace {

// Pause at the end of every pass with a tuner: RDS groups arrive about every 88 ms, so
// none is missed, and an idle radio costs next to no CPU.
constexpr int PassPauseMs = 15;
// Pause of a pass without a tuner.
constexpr int NoDevicePauseMs = 1000;
constexpr int DabStatusIntervalMs = 500;
constexpr int DabDataIntervalMs = 1000;
constexpr int FmStatisticsIntervalMs = 200;
constexpr int DabDataBufferSize = int(sizeof(quandrel::dab_data_request)) + quandrel::DabDataPayloadCapacity;

} // namespace

void Worker::process()
{
    startLoop();
    while (!isStopRequested())
        runPass();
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
    checkDevices();
    openNotificationConnection();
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

void Worker::runPass()
{
    workercmd* command = nullptr;
    {
        AnnotatedMutexLocker lock(&queueMutex);
        if (!commandQueue.isEmpty())
            command = commandQueue.takeFirst();
    }

    watchHotplug();

    if (!deviceActive)
        connectDevice();
    if (!deviceActive) {
        if (command) {
            delete command;
            qCDebug(lcWorker) << "removing user requesting";
        }
        clock->sleepMs(NoDevicePauseMs);
        return;
    }

    if (command) {
        executeCommand(*command);
        delete command;
    }

    if (radioMode == RadioModeDab)
        pollDab();
    else if (radioMode == RadioModeFm)
        pollFm();
    clock->sleepMs(PassPauseMs);
}

void Worker::executeCommand(const workercmd& command)
{
    switch (command.type) {
    case CommandDabScan:
        emit scanStarted();
        setRadioMode(RadioModeDab);
        scan_dabfrequencies();
        break;
    case CommandDabTune:
        setRadioMode(RadioModeDab);
        set_dab_channel(command.frequency, command.serviceId, command.serviceIdValid,
                        command.componentId, command.componentIdValid);
        set_mute(listenerMuted.load());
        break;
    case CommandDabTime:
        if (radioMode == RadioModeDab)
            readDABTime();
        break;
    case CommandMute:
        set_mute(command.mute);
        break;
    case CommandFmScan:
        emit scanStarted();
        setRadioMode(RadioModeFm);
        scan_fmfrequencies();
        break;
    case CommandFmTune:
        reset_rds();
        setRadioMode(RadioModeFm);
        set_radio_channel(command.frequency);
        set_mute(listenerMuted.load());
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

    // The connection is a byte stream: messages sent close together arrive in one piece.
    // Whole messages only are read (12 at most at a time), so a read never ends inside one.
    constexpr int Size = quandrel::HotplugMessageSize;
    unsigned char messages[(1024 / Size) * Size];
    const ssize_t received = ::recv(notificationFD, messages, sizeof messages, MSG_DONTWAIT);
    if (received == 0) {
        closeNotificationConnection();
        return;
    }
    if (received < 0) {
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            closeNotificationConnection();
        return;
    }
    if (received % Size != 0)
        return;  // not hot-plug messages
    for (ssize_t offset = 0; offset < received; offset += Size)
        handleHotplugMessage(reinterpret_cast<const quandrel::hotplug_message*>(messages + offset));
}

void Worker::handleHotplugMessage(const quandrel::hotplug_message* hotplug)
{
    if (hotplug->event == quandrel::HotplugAttached) {
        qCDebug(lcWorker) << "device attached!";
    } else if (hotplug->event == quandrel::HotplugDetached) {
        qCDebug(lcWorker) << "device detached";
        // The identifier ends within the message even if the service sent no terminator.
        char deviceId[sizeof hotplug->deviceId + 1] = {};
        std::memcpy(deviceId, hotplug->deviceId, sizeof hotplug->deviceId);
        removeDevice(deviceId);
    }
    checkDevices();
}

void Worker::pollDab()
{
    if (dabLock.load() && labelTimer.elapsed() > DabDataIntervalMs)
        pollDabData();
    if (statusTimer.elapsed() > DabStatusIntervalMs) {
        readDabStatus();
        emit signalstatsUpdated();
        statusTimer.restart();
    }
}

// Statistics every 200 ms whatever the RDS traffic does; the RDS group on every pass. A
// pass that only saw the group of an earlier pass again says nothing to the window unless
// it read fresh statistics.
void Worker::pollFm()
{
    bool statisticsRead = false;
    if (statusTimer.elapsed() > FmStatisticsIntervalMs) {
        readFmStatistics();
        statusTimer.restart();
        statisticsRead = true;
    }
    if (readRdsGroup() == RdsResult::Repeated && !statisticsRead)
        return;
    emit fmsignalstatsUpdated();
}
