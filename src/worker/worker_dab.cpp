// DAB tuning, reception status and the broadcast date and time.
#include "common/logging.h"
#include "worker/worker.h"

#include <QDebug>

namespace {

// Statuses without lock after which a tune counts as without signal (at two statuses a
// second: three seconds).
constexpr int UnlockedStatusesUntilNoSignal = 6;

} // namespace

int Worker::set_dab_channel(unsigned int frequency, unsigned int serviceId, unsigned char serviceIdValid,
                            unsigned int componentId, unsigned char componentIdValid)
{
    if (serviceIdValid && componentIdValid)
        qCDebug(lcWorker) << "Tuning: " << frequency << serviceId << componentId;
    else if (serviceIdValid)
        qCDebug(lcWorker) << "Tuning: " << frequency << serviceId;
    else
        qCDebug(lcWorker) << "Tuning: " << frequency;

    quandrel::dab_tune tune{};
    tune.frequency = frequency;
    if (serviceIdValid) {
        tune.serviceIdValid = 1;
        tune.serviceId = serviceId;
    }
    if (componentIdValid) {
        tune.componentIdValid = 1;
        tune.componentId = componentId;
    }
    library->ioctl(radioFD, quandrel::RequestDabTune, &tune);

    // Nothing of the service before stays: its label, picture, lock and time.
    current.tuned = TunedStation{Band::Dab, frequency, serviceIdValid ? serviceId : 0u, serviceIdValid != 0,
                                 quint16(componentIdValid ? componentId : 0u), componentIdValid != 0};
    current.reception = Reception::Tuning;
    current.locked = false;
    current.ficQuality = 0;
    current.time = DabTime();
    unlockedStatuses = 0;
    dabTimeRead = false;
    statusTimer.restart();
    reset_msc();
    labelDecoder.reset();
    playingFm = false;
    decodedChanged = true;
    publishNowPlaying();
    emit dlsUpdated();
    return 0;
}

// A failed request reads as not locked, quality 0. A service that had lock and loses it is
// without signal at once; one that never had it, after three seconds.
void Worker::readDabStatus()
{
    quandrel::dab_status status{};
    library->ioctl(radioFD, quandrel::RequestDabStatus, &status);
    current.locked = (status.lock & 0xFF) != 0;
    current.ficQuality = status.ficQuality;
    if (current.locked) {
        current.reception = Reception::Receiving;
        unlockedStatuses = 0;
    } else if (current.reception == Reception::Receiving || ++unlockedStatuses >= UnlockedStatusesUntilNoSignal) {
        current.reception = Reception::NoSignal;
    }
}

void Worker::readDABTime()
{
    qCDebug(lcWorker) << "DAB GET TIME";
    quandrel::dab_time time{};
    dabTimeRead = true;
    if (library->ioctl(radioFD, quandrel::RequestDabTime, &time) != 0)
        return;  // the time known stays
    current.time.year = time.year;
    current.time.month = time.month;
    current.time.day = time.day;
    current.time.hour = time.hour;
    current.time.minute = time.minute;
}
