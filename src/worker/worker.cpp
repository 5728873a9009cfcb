// Placeholder until the worker core lands: construction and the queueing operations.
#include "worker/worker.h"

Worker::Worker(QObject* parent) : Worker(&DeviceLibrary::system(), nullptr, parent) {}

Worker::Worker(DeviceLibrary* library, WorkerClock* clock, QObject* parent)
    : QObject(parent), library(library), clock(clock)
{
    if (!this->clock) {
        ownClock = std::make_unique<SystemClock>();
        this->clock = ownClock.get();
    }
    labelTimer.setClock(this->clock);
    statusTimer.setClock(this->clock);
}

Worker::~Worker() = default;

void Worker::startDabScan() {}
void Worker::tuneDabChannel(int, int, bool, int, bool) {}
void Worker::requestDABTime() {}
void Worker::enableAudio(bool) {}
void Worker::startFmScan() {}
void Worker::setFmFrequency(int) {}
void Worker::stopDabScan() {}
quint8 Worker::getLock() const { return dabLock.load(); }
quint8 Worker::getFicQuality() const { return ficQuality.load(); }
void Worker::requestStop() { stopRequested = true; clock->interrupt(); }
void Worker::queueCommand(workercmd* command) { delete command; }
