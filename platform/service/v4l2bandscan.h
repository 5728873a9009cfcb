// The FM band scan of a Linux radio device, run on a thread of its own: a device's steps
// block (a hardware seek takes up to seconds), and the service keeps serving meanwhile.
//  - A device that seeks (V4L2_CAP_HW_FREQ_SEEK) is tuned to the band's start and seeks
//    upwards with VIDIOC_S_HW_FREQ_SEEK, wrap_around off, until it finds nothing more; the
//    frequency is read back after each seek, since some drivers say success at the band's
//    edge: a "station" there, or one not above the last, ends the scan unless its signal is
//    a station's.
//  - Another is swept every 50 kHz with VIDIOC_S_FREQUENCY and VIDIOC_G_TUNER; a run of steps
//    at or above StationDbuv is one station, at its strongest step.
// While it runs only the scan touches the device; the status says, as the simulated tuner's
// does, each station found once, else the frequency it is at, and at the end that it finished.
#pragma once

#include "device/requests.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

class V4l2BandScan
{
public:
    // The signal of a station, in dBµV: an Si470x's own seek threshold is about as high.
    static constexpr double StationDbuv = 25;
    static constexpr uint32_t SweepStepKhz = 50;

    struct Band {
        uint32_t lowKhz = 87500;
        uint32_t highKhz = 108000;
        bool capabilityLow = true;  // the device counts 62.5 Hz, else 62.5 kHz
        bool canSeek = false;
        std::string driver;         // for the scale of its signal
    };

    V4l2BandScan();
    ~V4l2BandScan();
    V4l2BandScan(const V4l2BandScan&) = delete;
    V4l2BandScan& operator=(const V4l2BandScan&) = delete;

    // Scans with `fd` until the end of the band (a scan still running is stopped first).
    void start(int fd, const Band& band);
    // Stops a scan still running; waits for the device's step under way.
    void stop();
    bool isRunning() const { return worker.joinable(); }
    // Readable once the scan ended (then call finish()); -1 without one.
    int endedDescriptor() const { return eventFd; }
    // Joins the ended scan; true when the device went away (ENODEV, EIO) during it.
    bool finish();

    // The answer to the scan status request.
    quandrel::fm_scan_status status();
    // The last signal measured, in dBµV (the statistics while the scan has the device).
    double lastDbuv() const;

private:
    void run(int fd, Band band);
    bool seekAll(int fd, const Band& band);
    bool sweep(int fd, const Band& band);
    // One request on the device; false on failure, with `gone` set when the device went away.
    bool request(int fd, unsigned long request, void* argument);
    bool tuneTo(int fd, const Band& band, uint32_t kilohertz);
    bool measure(int fd, const Band& band, double& dbuv);
    void report(uint32_t kilohertz, bool station);

    mutable std::mutex mutex;
    bool started = false;
    bool ended = false;
    bool gone = false;
    uint32_t atKhz = 0;
    uint32_t endKhz = 0;
    double signal = 0;
    std::deque<uint32_t> found;
    std::atomic<bool> stopRequested { false };
    int eventFd = -1;
    std::thread worker;
};
