// The DAB band scan: the tuner steps through Band III on its own and reports each channel;
// every new ensemble it locks on is recorded with its label and services.
#include "common/logging.h"
#include "worker/annotatedmutexlocker.h"
#include "worker/scanpollfailures.h"
#include "worker/worker.h"

#include <QDebug>
#include <QFileInfo>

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

int Worker::scan_dabfrequencies()
{
    quandrel::dab_scan_start start;
    std::memset(&start, 0, sizeof start);
    library->ioctl(radioFD, quandrel::RequestDabScanStart, &start);

    const bool testStop = QFileInfo::exists(testMarkerPath);
    int lastShownIndex = -1;
    ScanPollFailures failures(clock);

    quandrel::dab_scan_status status;
    std::memset(&status, 0, sizeof status);
    for (;;) {
        if (isStopRequested())
            break;
        const int result = library->ioctl(radioFD, quandrel::RequestDabScanStatus, &status);
        if (result != 0) {
            // The record still holds the last answer: nothing new to act on.
            if (failures.givesUp())
                break;
            if (stopScanRequested.exchange(0))
                break;
            clock->sleepMs(DabScanBusyPauseMs);
            continue;
        }
        failures.answered();

        const dab_channel* channel = channelAt(status.channelIndex);
        if (channel && status.channelIndex != lastShownIndex) {
            qCDebug(lcScan) << channel->name;
            emit scanningDabChannel(status.channelIndex);
        }
        if (testStop && channel && std::strncmp(channel->name, "6A", 2) == 0) {
            qCDebug(lcScan) << "stopping ... test";
            break;
        }

        switch (status.status) {
        case quandrel::ScanFinished:
            qCDebug(lcScan) << "[FINISHED]";
            break;
        case quandrel::ScanLocked: {
            const quint32 frequency = status.frequency;
            bool known = false;
            for (const dabtransponder* ensemble : qAsConst(dabResults))
                known = known || ensemble->frequency == frequency;
            if (!known) {
                auto* ensemble = new dabtransponder;
                ensemble->frequency = frequency;
                // Listed before it joins the results, so that a copy taken by the GUI
                // thread never holds an ensemble whose services are still being added.
                scan_dabservices(ensemble);
                {
                    AnnotatedMutexLocker lock(&dataMutex);
                    dabResults.append(ensemble);
                }
                qCDebug(lcScan) << "adding dab transponder";
            }
            qCDebug(lcScan) << "[LOCKED]";
            break;
        }
        default:
            // Busy, or nothing to report: polling again at once would only keep the driver
            // service busy answering.
            clock->sleepMs(DabScanBusyPauseMs);
            break;
        }

        lastShownIndex = status.channelIndex;
        if (stopScanRequested.exchange(0))
            break;
        if (status.status == quandrel::ScanFinished)
            break;
    }

    qCDebug(lcScan) << "finished dab scan";
    emit scanFinished();
    return 0;
}

long Worker::scan_dabservices(dabtransponder* ensemble)
{
    clock->sleepMs(ServiceListingSettleMs);
    qCDebug(lcScan) << "Service Name, Service ID, Component ID";

    dab_service record;
    std::memset(&record, 0, sizeof record);
    for (int index = 0; index <= LastServiceIndex; ++index) {
        record.index = quint8(index);
        if (library->ioctl(radioFD, quandrel::RequestDabService, &record) == -1)
            break;
        auto* service = new dab_service;
        std::memcpy(service, &record, sizeof record);
        ensemble->services.append(service);

        const QString label = QString::fromUtf8(record.label, int(qstrnlen(record.label, sizeof record.label)));
        const quint32 serviceId = record.serviceId;
        const quint16 componentId = record.componentIds[0];
        qCDebug(lcScan) << label << serviceId << componentId;
    }

    quandrel::ensemble_info info;
    std::memset(&info, 0, sizeof info);
    library->ioctl(radioFD, quandrel::RequestEnsembleInfo, &info);
    ensemble->label = QString::fromUtf8(info.label, int(qstrnlen(info.label, sizeof info.label)));

    readDABTime();
    qCDebug(lcScan) << "Ensemble Label: " << ensemble->label;
    return 0;
}

QVector<dabtransponder*> Worker::dabResultsSnapshot()
{
    AnnotatedMutexLocker lock(&dataMutex);
    return dabResults;
}
