// DAB tuning, reception status and the broadcast date and time.
#include "common/logging.h"
#include "worker/annotatedmutexlocker.h"
#include "worker/worker.h"

#include <QDebug>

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

    reset_msc();
    labelDecoder.reset();
    playingFm = false;
    publishNowPlaying();
    emit dlsUpdated();
    return 0;
}

// A failed request reads as not locked, quality 0.
void Worker::readDabStatus()
{
    quandrel::dab_status status{};
    library->ioctl(radioFD, quandrel::RequestDabStatus, &status);
    dabLock = quint8(status.lock & 0xFF);
    ficQuality = status.ficQuality;
}

void Worker::readDABTime()
{
    qCDebug(lcWorker) << "DAB GET TIME";
    quandrel::dab_time time{};
    library->ioctl(radioFD, quandrel::RequestDabTime, &time);
    AnnotatedMutexLocker lock(&dataMutex);
    dabTimeYear = time.year;
    dabTimeMonth = char(time.month);
    dabTimeDay = char(time.day);
    dabTimeHour = char(time.hour);
    dabTimeMinute = char(time.minute);
}

// The caller passes its last copy; it gets a new one only when the minute has changed.
int Worker::getDabDetails(int& year, char& month, char& day, char& hour, char& minute)
{
    AnnotatedMutexLocker lock(&dataMutex);
    if (minute == dabTimeMinute)
        return -1;
    year = dabTimeYear;
    month = dabTimeMonth;
    day = dabTimeDay;
    hour = dabTimeHour;
    minute = dabTimeMinute;
    return 0;
}
