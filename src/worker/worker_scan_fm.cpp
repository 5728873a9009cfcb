// The FM band scan: the tuner searches the band on its own; every station it locks on is
// recorded, and the frequency it passes is reported as it goes.
#include "common/logging.h"
#include "worker/worker.h"

#include <QDebug>

#include <cstring>

namespace {

// Pause between polls while the tuner reports it is busy, and between failed polls.
constexpr int FmScanBusyPauseMs = 40;

} // namespace

qint64 Worker::fmScanStep()
{
    quandrel::fm_scan_status status;
    std::memset(&status, 0, sizeof status);
    if (library->ioctl(radioFD, quandrel::RequestFmScanStatus, &status) != 0) {
        if (scanFailures->givesUp()) {
            endScan(Band::Fm);
            return -1;
        }
        return FmScanBusyPauseMs;
    }
    scanFailures->answered();

    const quint32 frequency = status.frequency;
    if (status.status == quandrel::ScanLocked) {
        fmfrequency station;
        station.frequency = frequency;
        qCDebug(lcScan) << "Locked Frequency: " << frequency;
        scan.results.stations.append(station);
        current.scan.found = scan.results.stations.size();
    }
    if (frequency != scan.lastReported) {
        emit scanningFmFrequency(frequency);
        scan.lastReported = frequency;
        current.scan.frequency = frequency;
    }
    if (status.status == quandrel::ScanFinished) {
        qCDebug(lcScan) << "scan complete";
        endScan(Band::Fm);
        return -1;
    }
    return status.status == quandrel::ScanBusy ? FmScanBusyPauseMs : 0;
}
