// Construction and destruction of the worker, the queueing operations that the GUI thread
// calls, the lock-free getters and the stop request.
#include "common/logging.h"
#include "worker/annotatedmutexlocker.h"
#include "worker/worker.h"

#include <QDebug>

#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

Worker::Worker(QObject* parent) : Worker(&DeviceLibrary::system(), nullptr, parent) {}

Worker::Worker(DeviceLibrary* library, WorkerClock* clock, QObject* parent)
    : QObject(parent), library(library), clock(clock),
      commandWakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (!this->clock) {
        ownClock = std::make_unique<SystemClock>();
        this->clock = ownClock.get();
    }
    labelTimer.setClock(this->clock);
    statusTimer.setClock(this->clock);
}

// The worker owns its queued commands, its devices and every scan record; the tuner node
// and the notification connection are closed if the loop left them open.
Worker::~Worker()
{
    qDeleteAll(commandQueue);
    qDeleteAll(devices);
    for (dabtransponder* ensemble : qAsConst(dabResults)) {
        qDeleteAll(ensemble->services);
        delete ensemble;
    }
    qDeleteAll(fmResults);
    if (radioFD >= 0)
        library->close(radioFD);
    closeNotificationConnection();
    discardUnfinishedPicture();
    if (commandWakeFd >= 0)
        ::close(commandWakeFd);
}

// The loop waits for its next deadline; the eventfd wakes it for the command at once.
void Worker::queueCommand(workercmd* command)
{
    {
        AnnotatedMutexLocker lock(&queueMutex);
        commandQueue.append(command);
        if (command->type == CommandDabTune || command->type == CommandFmTune)
            lastTune = *command;
    }
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(commandWakeFd, &one, sizeof one);
}

void Worker::startDabScan()
{
    stopScanRequested = 0;
    auto* command = new workercmd;
    command->type = CommandDabScan;
    queueCommand(command);
}

void Worker::tuneDabChannel(int frequency, int componentId, bool componentIdValid, int serviceId,
                            bool serviceIdValid)
{
    auto* command = new workercmd;
    command->type = CommandDabTune;
    qCDebug(lcWorker) << "request to tune: " << frequency << serviceId << componentId << componentIdValid
             << serviceIdValid;
    command->frequency = frequency;
    if (componentIdValid) {
        command->componentId = componentId;
        command->componentIdValid = true;
    }
    if (serviceIdValid) {
        command->serviceId = serviceId;
        command->serviceIdValid = true;
    }
    queueCommand(command);
}

bool Worker::resumeLastTune()
{
    workercmd again;
    {
        AnnotatedMutexLocker lock(&queueMutex);
        if (lastTune.type == 0)
            return false;
        again = lastTune;
    }
    // Queued as any command, so that it wakes the loop: with no mode nothing else would.
    queueCommand(new workercmd(again));
    return true;
}

void Worker::noteServiceReachable(bool reachable)
{
    if (serviceState == int(reachable))
        return;
    serviceState = int(reachable);
    emit serviceReachable(reachable);
}

void Worker::requestDABTime()
{
    auto* command = new workercmd;
    command->type = CommandDabTime;
    queueCommand(command);
}

// The flag goes through unchanged: true mutes.
void Worker::enableAudio(bool flag)
{
    auto* command = new workercmd;
    command->type = CommandMute;
    command->mute = flag;
    listenerMuted = flag;
    qCDebug(lcWorker) << "received enable audio request" << flag;
    queueCommand(command);
}

void Worker::startFmScan()
{
    stopScanRequested = 0;
    auto* command = new workercmd;
    command->type = CommandFmScan;
    queueCommand(command);
}

void Worker::setFmFrequency(int frequency)
{
    auto* command = new workercmd;
    command->type = CommandFmTune;
    command->frequency = frequency;
    qCDebug(lcWorker) << "set fm frequency" << frequency;
    queueCommand(command);
}

void Worker::stopDabScan()
{
    stopScanRequested = 1;
}

void Worker::stopFmScan()
{
    stopScanRequested = 1;
}

quint8 Worker::getLock() const
{
    return dabLock.load();
}

quint8 Worker::getFicQuality() const
{
    return ficQuality.load();
}

// Ends the loop after the current pass; the clock's pauses end at once from now on.
void Worker::requestStop()
{
    stopRequested = true;
    clock->interrupt();
}
