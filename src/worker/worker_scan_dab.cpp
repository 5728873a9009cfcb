// The DAB band scan: the tuner steps through Band III on its own and reports each channel;
// every new ensemble it locks on is recorded with its label and services.
#include "common/logging.h"
#include "worker/worker.h"

#include <QDebug>

#include <cstring>

namespace {

// Pause between polls while the tuner reports it is busy or has nothing to report (between
// channels), and between failed polls.
constexpr int DabScanBusyPauseMs = 10;
// The tuner needs a moment on a new ensemble before it can list the services.
constexpr int ServiceListingSettleMs = 50;
// The service index is one byte wide: the listing asks for index 255 at the latest.
constexpr int LastServiceIndex = 255;

// The channel the tuner reports, or null for an index that names no channel.
const dab_channel* channelAt(quint8 index)
{
    return index < DabChannelCount ? &dab_frequency_list[index] : nullptr;
}

} // namespace

qint64 Worker::dabScanStep()
{
    if (scan.listing) {
        scan.listing = false;
        dabtransponder ensemble;
        ensemble.frequency = scan.listingFrequency;
        scan_dabservices(ensemble);
        scan.results.ensembles.append(ensemble);
        current.scan.found = scan.results.ensembles.size();
        qCDebug(lcScan) << "adding dab transponder";
        return 0;
    }

    quandrel::dab_scan_status status;
    std::memset(&status, 0, sizeof status);
    if (library->ioctl(radioFD, quandrel::RequestDabScanStatus, &status) != 0) {
        if (scanFailures->givesUp()) {
            endScan(Band::Dab, ScanKind::Band);
            return -1;
        }
        return DabScanBusyPauseMs;
    }
    scanFailures->answered();

    const dab_channel* channel = channelAt(status.channelIndex);
    if (channel && status.channelIndex != scan.lastShownIndex) {
        qCDebug(lcScan) << channel->name;
        current.scan.channelIndex = status.channelIndex;
        current.scan.frequency = channel->frequency;
    }
    scan.lastShownIndex = status.channelIndex;
    if (scan.testStop && channel && std::strncmp(channel->name, "6A", 2) == 0) {
        qCDebug(lcScan) << "stopping ... test";
        endScan(Band::Dab, ScanKind::Band);
        return -1;
    }

    switch (status.status) {
    case quandrel::ScanFinished:
        qCDebug(lcScan) << "[FINISHED]";
        endScan(Band::Dab, ScanKind::Band);
        return -1;
    case quandrel::ScanLocked: {
        const quint32 frequency = status.frequency;
        bool known = false;
        for (const dabtransponder& ensemble : qAsConst(scan.results.ensembles))
            known = known || ensemble.frequency == frequency;
        qCDebug(lcScan) << "[LOCKED]";
        if (known)
            return 0;
        scan.listing = true;
        scan.listingFrequency = frequency;
        return ServiceListingSettleMs;
    }
    default:
        // Busy, or nothing to report: polling again at once would only keep the driver
        // service busy answering.
        return DabScanBusyPauseMs;
    }
}

void Worker::scan_dabservices(dabtransponder& ensemble)
{
    qCDebug(lcScan) << "Service Name, Service ID, Component ID";

    dab_service record;
    std::memset(&record, 0, sizeof record);
    for (int index = 0; index <= LastServiceIndex; ++index) {
        record.index = quint8(index);
        if (library->ioctl(radioFD, quandrel::RequestDabService, &record) == -1)
            break;
        ensemble.services.append(record);

        const QString label = QString::fromUtf8(record.label, int(qstrnlen(record.label, sizeof record.label)));
        const quint32 serviceId = record.serviceId;
        const quint16 componentId = record.componentIds[0];
        qCDebug(lcScan) << label << serviceId << componentId;
    }

    quandrel::ensemble_info info;
    std::memset(&info, 0, sizeof info);
    library->ioctl(radioFD, quandrel::RequestEnsembleInfo, &info);
    ensemble.label = QString::fromUtf8(info.label, int(qstrnlen(info.label, sizeof info.label)));
    qCDebug(lcScan) << "Ensemble Label: " << ensemble.label;
}
