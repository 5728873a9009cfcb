/*
 * Runs one FM scan at a time on a worker thread and hands its results to the service thread
 * through state guarded by the mutex and an eventfd. start() stops any earlier scan, resets the
 * state and launches run(), which seeks or sweeps and then marks the scan ended and writes the
 * eventfd; the service, woken by it, calls finish() to join the thread and drain the counter.
 * status() gives each station found once from a queue, then the frequency reached, then the band's
 * end once the scan ended. stopRequested is read between device steps, so stop() waits for the
 * step under way.
 */
#include "v4l2bandscan.h"

#include "v4l2device.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// A device counting 62.5 kHz cannot say 89.3 MHz: its 89.3125 is taken to the 50 kHz grid the
// stations are on; halfway (104.625) to the 100 kHz grid most of them use.
uint32_t kilohertzOf(uint32_t value, bool capabilityLow)
{
    // 62.5 Hz units: 1,428,800 * 625 / 10000 = 89300 kHz.
    if (capabilityLow)
        return uint32_t(uint64_t(value) * 625 / 10000);
    // 62.5 kHz units: 1429 gives 89312 kHz, 12 above 89300, so 89300; 1674 gives 104625, exactly
    // 25 off, and 104600 being on the 100 kHz grid, 104600.
    const uint32_t kilohertz = uint32_t(uint64_t(value) * 625 / 10);
    const uint32_t below = kilohertz / 50 * 50;
    const uint32_t off = kilohertz - below;
    if (off == 25)
        return below % 100 == 0 ? below : below + 50;
    return off < 25 ? below : below + 50;
}

uint32_t deviceValueOf(uint32_t kilohertz, bool capabilityLow)
{
    // The inverse, rounding to the nearest 62.5 kHz unit: 89300 gives (1,428,800 + 500) / 1000 =
    // 1429.
    return capabilityLow ? kilohertz * 16 : (kilohertz * 16 + 500) / 1000;
}

} // namespace

// A failed eventfd leaves -1, which endedDescriptor() passes on as no descriptor and finish() does
// not read.
V4l2BandScan::V4l2BandScan() : eventFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

V4l2BandScan::~V4l2BandScan()
{
    // The worker is joined before the descriptor it writes at its end is closed.
    stop();
    if (eventFd >= 0)
        close(eventFd);
}

void V4l2BandScan::start(int fd, const Band& band)
{
    // Joining the earlier worker first means only one thread ever touches the state and the
    // device.
    stop();
    {
        std::lock_guard<std::mutex> lock(mutex);
        started = true;
        ended = false;
        gone = false;
        atKhz = band.lowKhz;
        endKhz = band.highKhz;
        found.clear();
    }
    // Cleared only after the old worker is joined, so the new one does not inherit its stop;
    // atomic because the worker reads it without the lock.
    stopRequested = false;
    // `band` is copied into the thread; `fd` must stay open until the scan is stopped or finished.
    worker = std::thread([this, fd, band] { run(fd, band); });
}

void V4l2BandScan::stop()
{
    stopRequested = true;
    finish();
}

bool V4l2BandScan::finish()
{
    // Waits for the device step under way; with no worker this is a no-op.
    if (worker.joinable())
        worker.join();
    uint64_t count = 0;
    // Reading resets the counter so poll stops reporting it; with EFD_NONBLOCK a zero counter
    // fails at once instead of blocking.
    if (eventFd >= 0 && read(eventFd, &count, sizeof(count)) < 0) {
        // Nothing to take: the scan had not ended by itself.
    }
    std::lock_guard<std::mutex> lock(mutex);
    return gone;
}

quandrel::fm_scan_status V4l2BandScan::status()
{
    quandrel::fm_scan_status status {};
    std::lock_guard<std::mutex> lock(mutex);
    // Before any start, an all-zero status.
    if (!started)
        return status;
    // Found stations come before the finished state, so every one is told even after the scan
    // ended.
    if (!found.empty()) {
        status.frequency = found.front();
        status.status = quandrel::ScanLocked;
        found.pop_front();
    } else if (ended) {
        status.frequency = endKhz;
        status.status = quandrel::ScanFinished;
    } else {
        status.frequency = atKhz;
        status.status = quandrel::ScanBusy;
    }
    return status;
}

double V4l2BandScan::lastDbuv() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return signal;
}

void V4l2BandScan::run(int fd, Band band)
{
    // Whether seekAll() or sweep() failed is not kept: a failure ends the scan as the band's end
    // does, and `gone` tells a vanished device apart.
    if (band.canSeek)
        seekAll(fd, band);
    else
        sweep(fd, band);
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Set before the eventfd is written, so a status asked after the wake-up already says
        // finished.
        ended = true;
    }
    const uint64_t one = 1;
    if (write(eventFd, &one, sizeof(one)) < 0) {
        // The counter is full: the service is woken already.
    }
}

bool V4l2BandScan::request(int fd, unsigned long request, void* argument)
{
    int result;
    do {
        // An interrupted ioctl is retried unless a stop was asked.
        result = ioctl(fd, request, argument);
    } while (result != 0 && errno == EINTR && !stopRequested);
    // Only ENODEV and EIO mark the device gone; other failures, such as the end of a seek, just
    // return false.
    if (result != 0 && (errno == ENODEV || errno == EIO)) {
        std::lock_guard<std::mutex> lock(mutex);
        gone = true;
    }
    return result == 0;
}

bool V4l2BandScan::tuneTo(int fd, const Band& band, uint32_t kilohertz)
{
    v4l2_frequency frequency {};
    frequency.type = V4L2_TUNER_RADIO;
    frequency.frequency = deviceValueOf(kilohertz, band.capabilityLow);
    return request(fd, VIDIOC_S_FREQUENCY, &frequency);
}

bool V4l2BandScan::measure(int fd, const Band& band, double& dbuv)
{
    v4l2_tuner tuner {};
    if (!request(fd, VIDIOC_G_TUNER, &tuner))
        return false;
    dbuv = signalDbuv(band.driver, tuner.signal);
    std::lock_guard<std::mutex> lock(mutex);
    signal = dbuv;
    return true;
}

void V4l2BandScan::report(uint32_t kilohertz, bool station)
{
    std::lock_guard<std::mutex> lock(mutex);
    // max keeps the reported position from going back when sweep() reports a station's strongest
    // step behind the step it is at.
    atKhz = std::max(atKhz, kilohertz);
    if (station)
        found.push_back(kilohertz);
}

bool V4l2BandScan::seekAll(int fd, const Band& band)
{
    double dbuv = 0;
    if (!tuneTo(fd, band, band.lowKhz) || !measure(fd, band, dbuv))
        return false;
    // A seek leaves the frequency it starts on: a station right there is taken first.
    report(band.lowKhz, dbuv >= StationDbuv);
    uint32_t last = band.lowKhz;
    while (!stopRequested) {
        v4l2_hw_freq_seek seek {};
        seek.type = V4L2_TUNER_RADIO;
        seek.seek_upward = 1;
        seek.wrap_around = 0;
        if (!request(fd, VIDIOC_S_HW_FREQ_SEEK, &seek))
            return false;  // ENODATA: nothing more up the band
        v4l2_frequency frequency {};
        if (!request(fd, VIDIOC_G_FREQUENCY, &frequency) || !measure(fd, band, dbuv))
            return false;
        const uint32_t kilohertz = kilohertzOf(frequency.frequency, band.capabilityLow);
        // Success without moving on, or at the band's edge: only a real signal is a station.
        const bool atEdge = kilohertz <= last || kilohertz >= band.highKhz;
        // A seek that did not move up is not reported at all.
        if (kilohertz > last)
            report(kilohertz, !atEdge || dbuv >= StationDbuv);
        // The edge, or no move, ends the scan; with wrap_around off a seek never passes back to
        // the band's start.
        if (atEdge)
            return true;
        last = kilohertz;
    }
    return true;
}

bool V4l2BandScan::sweep(int fd, const Band& band)
{
    bool inStation = false;
    double best = 0;
    uint32_t bestKhz = 0;
    // With steps 89.25 at 30, 89.3 at 35, 89.35 at 28 and 89.4 at 10 dBµV, 89.25 begins the run,
    // 89.3 becomes the best, and 89.4 ends the run and reports 89300 once.
    for (uint32_t kilohertz = band.lowKhz; kilohertz <= band.highKhz && !stopRequested; kilohertz += SweepStepKhz) {
        double dbuv = 0;
        if (!tuneTo(fd, band, kilohertz) || !measure(fd, band, dbuv))
            return false;
        if (dbuv >= StationDbuv) {
            if (!inStation || dbuv > best) {
                best = dbuv;
                bestKhz = kilohertz;
            }
            inStation = true;
            // Each step in a run is reported as reached, and the station only when the run ends.
            report(kilohertz, false);
        } else {
            report(kilohertz, false);
            if (inStation)
                report(bestKhz, true);
            inStation = false;
        }
    }
    // A run still going at the band's end is reported at its best step.
    if (inStation)
        report(bestKhz, true);
    return true;
}
