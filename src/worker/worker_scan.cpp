// A band scan as steps of the loop: each pass makes one status poll of the tuner's scan (or
// lists the services of an ensemble just found), so that a stop, a tune, an unplugged tuner
// or the program's end is seen within one pass.
#include "common/logging.h"
#include "worker/worker.h"

#include <QDebug>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

void Worker::startBandScan(Band band)
{
    // The station that played is set aside: the session tunes it again once the scan ends.
    scan = ScanRun();
    scan.band = band;
    scan.results.band = band;
    current.scan = ScanProgress();
    current.scan.band = band;
    current.tuned = TunedStation();
    current.reception = Reception::None;
    current.locked = false;
    publishStatus();  // the listener sees the scan begin before the switch of node
    // Without a node (the tuner went while the node was switched) there is nothing to scan
    // with: the scan ends at once.
    if (setRadioMode(int(band)) != 0) {
        endScan(band);
        return;
    }
    scanFailures = std::make_unique<ScanPollFailures>(clock);
    if (band == Band::Dab) {
        quandrel::dab_scan_start start;
        std::memset(&start, 0, sizeof start);
        library->ioctl(radioFD, quandrel::RequestDabScanStart, &start);
        scan.testStop = QFileInfo::exists(testMarkerPath);
    } else {
        std::fputs("SCAN SETUP\n", stdout);
        std::fflush(stdout);
        quandrel::fm_scan_start start;
        std::memset(&start, 0, sizeof start);
        library->ioctl(radioFD, quandrel::RequestFmScanStart, &start);
    }
}

// Returns the milliseconds until the next step, or -1 once the scan has ended.
qint64 Worker::scanStep()
{
    return scan.band == Band::Dab ? dabScanStep() : fmScanStep();
}

void Worker::endScan(Band band)
{
    ScanResults results = std::move(scan.results);
    results.band = band;
    scan = ScanRun();
    scanFailures.reset();
    current.scan = ScanProgress();
    publishStatus();
    emit scanResults(results);
    if (band == Band::Dab) {
        qCDebug(lcScan) << "finished dab scan";
        emit scanFinished();
    } else {
        emit scanFmFinished();
    }
}
