// The FM band scan: the tuner searches the band on its own; every station it locks on is
// recorded, and the frequency it passes is reported as it goes.
#include "common/logging.h"
#include "worker/annotatedmutexlocker.h"
#include "worker/scanpollfailures.h"
#include "worker/worker.h"

#include <QDebug>

#include <cstdio>
#include <cstring>

namespace {

// Pause between polls while the tuner reports it is busy, and between failed polls.
constexpr int FmScanBusyPauseMs = 40;

} // namespace

int Worker::scan_fmfrequencies()
{
    std::fputs("SCAN SETUP\n", stdout);
    std::fflush(stdout);

    quandrel::fm_scan_start start;
    std::memset(&start, 0, sizeof start);
    library->ioctl(radioFD, quandrel::RequestFmScanStart, &start);

    quint32 lastReported = 0;
    ScanPollFailures failures(clock);

    quandrel::fm_scan_status status;
    std::memset(&status, 0, sizeof status);
    for (;;) {
        if (isStopRequested())
            break;
        const int result = library->ioctl(radioFD, quandrel::RequestFmScanStatus, &status);
        if (result != 0) {
            // The record still holds the last answer: nothing new to act on.
            if (failures.givesUp())
                break;
            if (stopScanRequested.exchange(0))
                break;
            clock->sleepMs(FmScanBusyPauseMs);
            continue;
        }
        failures.answered();

        const quint32 frequency = status.frequency;
        switch (status.status) {
        case quandrel::ScanBusy:
            clock->sleepMs(FmScanBusyPauseMs);
            break;
        case quandrel::ScanFinished:
            qCDebug(lcScan) << "scan complete";
            break;
        case quandrel::ScanLocked: {
            auto* station = new fmfrequency;
            station->frequency = frequency;
            qCDebug(lcScan) << "Locked Frequency: " << frequency;
            AnnotatedMutexLocker lock(&dataMutex);
            fmResults.append(station);
            break;
        }
        default:
            break;
        }

        if (frequency != lastReported) {
            emit scanningFmFrequency(frequency);
            lastReported = frequency;
        }
        if (status.status == quandrel::ScanFinished)
            break;
        if (stopScanRequested.exchange(0))
            break;
    }

    emit scanFmFinished();
    return 0;
}

QVector<fmfrequency*> Worker::fmResultsSnapshot()
{
    AnnotatedMutexLocker lock(&dataMutex);
    return fmResults;
}
