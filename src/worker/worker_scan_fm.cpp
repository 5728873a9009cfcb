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

// While the scan rests on a station, the tuner may hand out its RDS: its programme name
// goes with the station found, once all eight characters have come.
void Worker::readNameWhileResting()
{
    fmfrequency& station = scan.results.stations.last();
    if (!station.name.isEmpty())
        return;
    quandrel::rds_record record{};
    if (library->ioctl(radioFD, quandrel::RequestRdsGroup, &record) != 0 || record.valid == 0
        || std::memcmp(record.blocks, lastScanGroup, sizeof lastScanGroup) == 0)
        return;
    std::memcpy(lastScanGroup, record.blocks, sizeof lastScanGroup);
    scanRds.handleGroup(record.blocks);
    const QString name = scanRds.programmeServiceName();
    if (name.size() == 8 && !name.trimmed().isEmpty()) {
        station.name = name.trimmed();
        qCDebug(lcScan) << "named" << station.frequency << station.name;
    }
}

qint64 Worker::fmScanStep()
{
    quandrel::fm_scan_status status;
    std::memset(&status, 0, sizeof status);
    if (library->ioctl(radioFD, quandrel::RequestFmScanStatus, &status) != 0) {
        if (scanFailures->givesUp()) {
            endScan(Band::Fm, ScanKind::Band);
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
        scan.restingOn = frequency;
        scanRds.reset();
        std::memset(lastScanGroup, 0, sizeof lastScanGroup);
    } else if (frequency != scan.restingOn) {
        scan.restingOn = 0;
    }
    if (scan.restingOn)
        readNameWhileResting();
    if (frequency != scan.lastReported) {
        emit scanningFmFrequency(frequency);
        scan.lastReported = frequency;
        current.scan.frequency = frequency;
    }
    if (status.status == quandrel::ScanFinished) {
        qCDebug(lcScan) << "scan complete";
        endScan(Band::Fm, ScanKind::Band);
        return -1;
    }
    return status.status == quandrel::ScanBusy ? FmScanBusyPauseMs : 0;
}
