// Scans as steps of the loop: each pass makes one status poll of the tuner's band scan (or
// lists the services of an ensemble just found, or makes one step of a seek), so that a stop,
// a tune, an unplugged tuner or the program's end is seen within one pass.
#include "common/logging.h"
#include "worker/worker.h"

#include <QDebug>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

namespace {

// A DAB channel tuned by hand counts as empty when the tuner has found no lock this long.
constexpr qint64 ChannelLockTimeoutMs = 3000;
constexpr int ChannelStatusPollMs = 100;
// The tuner needs a moment on an ensemble before it can list the services.
constexpr int ServiceListingSettleMs = 50;
// A seek waits this long on each frequency before it reads the signal there.
constexpr int SeekSettleMs = 60;

quint32 nextOnRaster(quint32 frequency, int direction)
{
    if (direction > 0)
        return frequency >= FmBandEnd ? FmBandStart : frequency + FmRaster;
    return frequency <= FmBandStart ? FmBandEnd : frequency - FmRaster;
}

} // namespace

void Worker::beginScan(Band band, ScanKind kind)
{
    // The station that played is set aside: the session tunes it again once the scan ends.
    scan = ScanRun();
    scan.band = band;
    scan.kind = kind;
    scan.results.band = band;
    scan.results.kind = kind;
    current.scan = ScanProgress();
    current.scan.band = band;
    current.scan.kind = kind;
    current.tuned = TunedStation();
    current.reception = Reception::None;
    current.locked = false;
    publishStatus();  // the listener sees the scan begin before the switch of node
}

bool Worker::scanHasNode(Band band, ScanKind kind)
{
    // Without a node (the tuner went while the node was switched) there is nothing to scan
    // with: the scan ends at once.
    if (radioMode != int(band)) {
        endScan(band, kind);
        return false;
    }
    scanFailures = std::make_unique<ScanPollFailures>(clock);
    return true;
}

void Worker::startBandScan(Band band)
{
    if (!scanHasNode(band, ScanKind::Band))
        return;
    if (band == Band::Dab) {
        quandrel::dab_scan_start start;
        std::memset(&start, 0, sizeof start);
        library->ioctl(radioFD, quandrel::RequestDabScanStart, &start);
        scan.testStop = !testMarkerPath.isEmpty() && QFileInfo::exists(testMarkerPath);
    } else {
        std::fputs("SCAN SETUP\n", stdout);
        std::fflush(stdout);
        quandrel::fm_scan_start start;
        std::memset(&start, 0, sizeof start);
        library->ioctl(radioFD, quandrel::RequestFmScanStart, &start);
    }
}

// One channel as a band scan would list it: tuned without a service, and once the tuner has
// the lock, its services and the ensemble's label.
void Worker::startChannelScan(quint32 frequency)
{
    if (!scanHasNode(Band::Dab, ScanKind::Channel))
        return;
    const int index = dabChannelAt(frequency);
    current.scan.channelIndex = index;
    current.scan.frequency = frequency;
    qCDebug(lcScan) << "listing channel" << (index >= 0 ? dab_frequency_list[index].name : "?") << frequency;
    quandrel::dab_tune tune{};
    tune.frequency = frequency;
    library->ioctl(radioFD, quandrel::RequestDabTune, &tune);
    reset_msc();
    labelDecoder.reset();
    scan.listingFrequency = frequency;
    scan.deadlineMs = clock->nowMs() + ChannelLockTimeoutMs;
}

void Worker::startSeek(quint32 frequency, int direction)
{
    if (!scanHasNode(Band::Fm, ScanKind::Seek))
        return;
    set_mute(true);  // the steps are not to be heard; the station found plays as the listener wants
    reset_rds();
    scan.seekStart = qBound(FmBandStart, frequency - frequency % FmRaster, FmBandEnd);
    scan.direction = direction < 0 ? -1 : 1;
    scan.stepsLeft = int((FmBandEnd - FmBandStart) / FmRaster);
    const quint32 first = nextOnRaster(scan.seekStart, scan.direction);
    set_radio_channel(int(first));
    current.scan.frequency = first;
    scan.deadlineMs = clock->nowMs() + SeekSettleMs;
    qCDebug(lcScan) << "seeking" << (scan.direction > 0 ? "up" : "down") << "from" << scan.seekStart;
}

// Returns the milliseconds until the next step, or -1 once the scan has ended.
qint64 Worker::scanStep()
{
    switch (scan.kind) {
    case ScanKind::Channel:
        return channelScanStep();
    case ScanKind::Seek:
        return seekStep();
    case ScanKind::Band:
        break;
    }
    return scan.band == Band::Dab ? dabScanStep() : fmScanStep();
}

qint64 Worker::channelScanStep()
{
    if (scan.listing) {
        dabtransponder ensemble;
        ensemble.frequency = scan.listingFrequency;
        scan_dabservices(ensemble);
        scan.results.ensembles.append(ensemble);
        current.scan.found = 1;
        endScan(Band::Dab, ScanKind::Channel);
        return -1;
    }
    quandrel::dab_status status{};
    if (library->ioctl(radioFD, quandrel::RequestDabStatus, &status) == 0 && (status.lock & 0xFF)) {
        scan.listing = true;
        return ServiceListingSettleMs;
    }
    if (clock->nowMs() >= scan.deadlineMs) {
        qCDebug(lcScan) << "nothing received on" << scan.listingFrequency;
        endScan(Band::Dab, ScanKind::Channel);
        return -1;
    }
    return ChannelStatusPollMs;
}

qint64 Worker::seekStep()
{
    // The signal is read only once the tuner has settled on the frequency, also when a
    // command woke the loop sooner: before that it still tells of the frequency it left.
    const qint64 settling = scan.deadlineMs - clock->nowMs();
    if (settling > 0)
        return settling;
    const quint32 frequency = current.tuned.frequency;
    quandrel::fm_statistics statistics{};
    if (library->ioctl(radioFD, quandrel::RequestFmStatistics, &statistics) == 0
        && stationSignal(statistics.rssi, statistics.snr)) {
        qCDebug(lcScan) << "seek found" << frequency;
        fmfrequency station;
        station.frequency = frequency;
        scan.results.stations.append(station);
        endScan(Band::Fm, ScanKind::Seek);
        return 0;
    }
    const quint32 next = nextOnRaster(frequency, scan.direction);
    if (--scan.stepsLeft <= 0 || next == scan.seekStart) {
        // Around the band without a station: back where the seek began.
        qCDebug(lcScan) << "seek found nothing";
        set_radio_channel(int(scan.seekStart));
        endScan(Band::Fm, ScanKind::Seek);
        return 0;
    }
    set_radio_channel(int(next));
    current.scan.frequency = next;
    scan.deadlineMs = clock->nowMs() + SeekSettleMs;
    return SeekSettleMs;
}

void Worker::endScan(Band band, ScanKind kind)
{
    ScanResults results = std::move(scan.results);
    results.band = band;
    results.kind = kind;
    // A seek that ends before its node was switched to has tuned nothing.
    const bool seekEnds = scan.kind == ScanKind::Seek && scan.band != Band::None && !switchingMode();
    scan = ScanRun();
    scanFailures.reset();
    current.scan = ScanProgress();
    if (seekEnds) {
        // The tuner plays where the seek ended: found, given up or stopped.
        reset_rds();
        rdsPacer.restart();
        applyListenerMute();
    }
    publishStatus();
    emit scanResults(results);
    if (band == Band::Dab) {
        qCDebug(lcScan) << "finished dab scan";
        emit scanFinished();
    } else {
        emit scanFmFinished();
    }
}
