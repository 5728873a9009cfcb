/*
 * Serves a Linux radio device as an FM-only tuner: requests on its FM node become Video4Linux2
 * ioctls, and RDS blocks read from it are assembled into groups the program takes one at a time.
 * The service polls the descriptor watchedDescriptor() names (the scan's eventfd while a scan
 * runs, else the device outside the RDS rest) and calls descriptorReady(). A device that fails
 * with ENODEV or EIO, whose node is removed, or that a scan finds gone is lost: closed, unplugged
 * and announced through a pending hot-plug message. changesDue() then reopens it once nextOpenAt
 * has passed, queuing a plug-in message on success.
 */
#include "v4l2device.h"

#include "recordbytes.h"
#include "soundcard.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

// The decoders' block record is the kernel's.
static_assert(sizeof(rdsblock::Record) == sizeof(v4l2_rds_data) && offsetof(v4l2_rds_data, msb) == offsetof(rdsblock::Record, msb)
                  && offsetof(v4l2_rds_data, block) == offsetof(rdsblock::Record, block),
              "a block as the device reads it out");
static_assert(rdsblock::IdMask == V4L2_RDS_BLOCK_MSK && rdsblock::IdA == V4L2_RDS_BLOCK_A && rdsblock::IdB == V4L2_RDS_BLOCK_B
                  && rdsblock::IdC == V4L2_RDS_BLOCK_C && rdsblock::IdD == V4L2_RDS_BLOCK_D
                  && rdsblock::IdCPrime == V4L2_RDS_BLOCK_C_ALT && rdsblock::Error == V4L2_RDS_BLOCK_ERROR
                  && rdsblock::Corrected == V4L2_RDS_BLOCK_CORRECTED,
              "block ids and flags as the kernel has them");

namespace {

// How often a device that is gone is looked for again.
constexpr Micros ReopenInterval = millis(1000);
// After reading RDS blocks the device is left alone this long: about a group's worth of blocks
// comes in one wake-up, and a group still reaches the program well within 100 ms.
constexpr Micros RdsRest = millis(60);
// Groups kept for the program, as a tuner keeps them; older ones are dropped.
constexpr size_t KeptGroups = 32;

// How each driver scales `signal` (0..65535): units per dBµV. The Si470x reports its RSSI
// (0..75 dBµV) times 873.8 (65535 / 75); a driver not in the table is taken to scale the same
// range linearly onto 0..65535.
struct SignalScale {
    const char* driver;
    double unitsPerDbuv;
};
// Looked up by exact driver name; when several entries match, the last one wins.
constexpr SignalScale SignalScales[] = {
    { "radio-si470x", 873.8 },
};
// 65535 / 75 = 873.8 units per dBµV, so a signal of 21845 reads as 25 dBµV and 65535 as 75.
constexpr double LinearUnitsPerDbuv = 65535.0 / 75.0;

// These mean the device went away, not that one request failed.
bool deviceGone(int error) { return error == ENODEV || error == EIO; }

} // namespace

double signalDbuv(const std::string& driver, int32_t signal)
{
    double unitsPerDbuv = LinearUnitsPerDbuv;
    for (const SignalScale& scale : SignalScales) {
        if (driver == scale.driver)
            unitsPerDbuv = scale.unitsPerDbuv;
    }
    return double(signal) / unitsPerDbuv;
}

// The tuner starts as its path alone, with only an FM node and unplugged; open() replaces this
// with the device's bus info and card name.
V4l2Device::V4l2Device(const std::string& path, const Scenario& scenario, TimePoint now, bool lookForIt)
    : SimulatedDevice(ScenarioDevice { path, path, {}, path, false }, scenario), path(path),
      audioIn(scenario.v4l2AudioIn), audioOut(scenario.v4l2AudioOut.empty() ? "default" : scenario.v4l2AudioOut),
      sound(path)
{
    std::string error;
    // On success the tuner is plugged in; on failure with lookForIt it is marked lost so
    // changesDue() tries again a second later; without it, it stays unplugged and is not looked
    // for on its own.
    if (open(error)) {
        SimulatedDevice::attach();
    } else if (lookForIt) {
        std::fprintf(stderr, "quandreld: %s: %s; looking for it every second\n", path.c_str(), error.c_str());
        lost = true;
        nextOpenAt = now + std::chrono::microseconds(ReopenInterval);
    }
}

V4l2Device::~V4l2Device()
{
    // The scan is stopped before the descriptor it uses is closed.
    scan.stop();
    if (fd >= 0)
        ::close(fd);
}

bool V4l2Device::open(std::string& error)
{
    // O_NONBLOCK makes a read with no RDS blocks waiting return at once.
    const int opened = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0) {
        error = std::strerror(errno);
        return false;
    }
    v4l2_capability capability {};
    v4l2_tuner tuner {};
    if (::ioctl(opened, VIDIOC_QUERYCAP, &capability) != 0 || ::ioctl(opened, VIDIOC_G_TUNER, &tuner) != 0) {
        error = std::string("not a Video4Linux2 device: ") + std::strerror(errno);
        ::close(opened);
        return false;
    }
    // device_caps, when the driver fills it, describes this node rather than the whole device.
    const uint32_t caps = (capability.capabilities & V4L2_CAP_DEVICE_CAPS) ? capability.device_caps
                                                                           : capability.capabilities;
    // Both the radio and the tuner capability are needed.
    if (!(caps & V4L2_CAP_RADIO) || !(caps & V4L2_CAP_TUNER)) {
        error = "not a radio tuner";
        ::close(opened);
        return false;
    }
    fd = opened;
    driver.assign(reinterpret_cast<const char*>(capability.driver), strnlen(reinterpret_cast<const char*>(capability.driver), sizeof(capability.driver)));
    // Kept for tune() and the scan, which convert between the program's 62.5 Hz and the device's
    // units.
    band.capabilityLow = tuner.capability & V4L2_TUNER_CAP_LOW;
    band.canSeek = caps & V4L2_CAP_HW_FREQ_SEEK;
    band.driver = driver;
    // The part of the device's range in the FM band the program knows.
    const auto kilohertz = [this](uint32_t value) {
        return band.capabilityLow ? uint32_t(uint64_t(value) * 625 / 10000) : uint32_t(uint64_t(value) * 625 / 10);
    };
    // A range of 76 to 108 MHz is clamped to 87500..108000 kHz.
    band.lowKhz = std::max<uint32_t>(87500, kilohertz(tuner.rangelow));
    band.highKhz = std::min<uint32_t>(108000, kilohertz(tuner.rangehigh));
    ScenarioDevice description;
    description.id.assign(reinterpret_cast<const char*>(capability.bus_info), strnlen(reinterpret_cast<const char*>(capability.bus_info), sizeof(capability.bus_info)));
    description.name.assign(reinterpret_cast<const char*>(capability.card), strnlen(reinterpret_cast<const char*>(capability.card), sizeof(capability.card)));
    // An empty bus_info falls back to the path as the id.
    if (description.id.empty())
        description.id = path;
    description.fmNode = path;
    describe(description);
    // Quiet until the program asks for sound.
    v4l2_control mute { V4L2_CID_AUDIO_MUTE, 1 };
    // A failed mute is reported but does not fail the open.
    if (::ioctl(fd, VIDIOC_S_CTRL, &mute) != 0)
        std::fprintf(stderr, "quandreld: %s: cannot mute: %s\n", path.c_str(), std::strerror(errno));
    // Groups kept before a reopen are dropped.
    assembler.reset();
    groups.clear();
    findSound();
    std::printf("quandreld: %s is \"%s\" (%s, %s)\n", path.c_str(), description.name.c_str(), driver.c_str(),
                description.id.c_str());
    return true;
}

void V4l2Device::findSound()
{
    // The stick's own sound card, unless one was named; a card number may change on replugging.
    std::string input = audioIn == "none" ? std::string() : audioIn;
    // Only an empty name looks for the stick's card; "none" keeps the input empty, any other name
    // is used as given, and no card found also leaves it empty.
    if (audioIn.empty()) {
        if (const std::optional<int> card = soundCardOfRadio(path))
            input = capturePcmOfCard(*card);
    }
    sound.setPcms(input, audioOut);
}

void V4l2Device::nodeAppeared(TimePoint now)
{
    // Only a lost device is retried, at the next changesDue(), since nextOpenAt is now.
    if (lost)
        nextOpenAt = now;
}

void V4l2Device::nodeRemoved()
{
    // An open device is lost as though it had gone; a closed one has nothing to close.
    if (fd >= 0)
        lose("the node was removed", ENODEV);
}

void V4l2Device::attach()
{
    // Plugged in by tunerctl: the device is opened afresh.
    scan.stop();
    // The scan is stopped and the old descriptor closed before reopening, so nothing keeps using
    // it.
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
    std::string error;
    // A failed open leaves it lost with nextOpenAt now, so changesDue() retries at once; the base
    // attach() is skipped and the generation stays as it is.
    lost = !open(error);
    if (lost) {
        std::fprintf(stderr, "quandreld: %s: %s\n", path.c_str(), error.c_str());
        nextOpenAt = SimClock::now();
        return;
    }
    // Receivers and generation are renewed only after a successful open.
    SimulatedDevice::attach();
}

void V4l2Device::detach()
{
    // Unplugged by tunerctl: its sound is no longer copied.
    sound.stop();
    SimulatedDevice::detach();
}

void V4l2Device::lose(const char* what, int error)
{
    std::fprintf(stderr, "quandreld: %s: %s: %s; unplugged\n", path.c_str(), what, std::strerror(error));
    // The scan is stopped before the descriptor its worker uses is closed.
    scan.stop();
    ::close(fd);
    fd = -1;
    // detach() stops the sound copy and changes the generation, so nodes opened before fail.
    detach();
    lost = true;
    // Looked for again a second later.
    nextOpenAt = SimClock::now() + std::chrono::microseconds(ReopenInterval);
    // Queued so that nextChangeAt() says now and changesDue() hands it out once.
    pending.push_back(hotplugMessage(false));
}

std::optional<TimePoint> V4l2Device::nextChangeAt() const
{
    // Pending messages come first, then the reopen time, then the end of the RDS rest, when the
    // device is polled again.
    if (!pending.empty())
        return SimClock::now();
    if (lost)
        return nextOpenAt;
    if (fd >= 0 && isAttached() && SimClock::now() < restUntil)
        return restUntil;
    return std::nullopt;
}

std::vector<SimulatedDevice::HotplugMessage> V4l2Device::changesDue(TimePoint now)
{
    // The reopen is tried only once nextOpenAt has passed; a failure sets the next try a second
    // later.
    if (lost && now >= nextOpenAt) {
        std::string error;
        if (open(error)) {
            lost = false;
            SimulatedDevice::attach();
            pending.push_back(hotplugMessage(true));
        } else {
            nextOpenAt = now + std::chrono::microseconds(ReopenInterval);
        }
    }
    std::vector<HotplugMessage> due;
    // The swap hands out each message once and leaves pending empty.
    due.swap(pending);
    return due;
}

int V4l2Device::watchedDescriptor(TimePoint now) const
{
    // While a scan has the device, the service waits for its end instead.
    if (scan.isRunning())
        return scan.endedDescriptor();
    // During the RDS rest or while unplugged, -1 keeps poll off the device.
    return isAttached() && now >= restUntil ? fd : -1;
}

void V4l2Device::descriptorReady(short events, TimePoint now)
{
    if (fd < 0)
        return;
    // While a scan runs, the descriptor that became ready is the scan's eventfd, whatever its
    // events.
    if (scan.isRunning()) {
        endScan();
        return;
    }
    // Readable means blocks to read; an error or hang-up without data means the device went away.
    if (events & POLLIN)
        readBlocks(now);
    else if (events & (POLLERR | POLLHUP | POLLNVAL))
        lose("poll", ENODEV);
}

void V4l2Device::readBlocks(TimePoint now)
{
    // Up to 64 records per read; a full buffer means more may be waiting, so the loop reads again,
    // and a short one ends it.
    rdsblock::Record blocks[64];
    for (;;) {
        const ssize_t got = ::read(fd, blocks, sizeof(blocks));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // EAGAIN from the nonblocking read just ends the loop; only a gone device is lost.
            if (deviceGone(errno))
                lose("read", errno);
            break;
        }
        for (size_t index = 0; index < size_t(got) / sizeof(rdsblock::Record); ++index) {
            // add() returns true once the blocks complete a group, whose 8 bytes are copied out.
            if (assembler.add(blocks[index])) {
                std::array<uint8_t, 8> group;
                std::memcpy(group.data(), assembler.group(), group.size());
                groups.push_back(group);
                // Past 32 groups the oldest is dropped, so the program reads the most recent ones.
                if (groups.size() > KeptGroups)
                    groups.pop_front();
            }
        }
        if (size_t(got) < sizeof(blocks))
            break;
    }
    // The rest starts after every read: blocks read at t leave the device unpolled until t + 60
    // ms.
    restUntil = now + std::chrono::microseconds(RdsRest);
}

int V4l2Device::deviceIoctl(unsigned long request, void* argument)
{
    if (fd < 0)
        return -1;
    int result;
    do {
        result = ::ioctl(fd, request, argument);
    } while (result != 0 && errno == EINTR);
    // A gone device is lost at once, so the caller's -1 comes with an unplug.
    if (result != 0 && deviceGone(errno))
        lose("request", errno);
    return result == 0 ? 0 : -1;
}

int V4l2Device::receiverRequest(NodeKind node, unsigned long request, std::vector<uint8_t>& record, TimePoint)
{
    // The device has only an FM node; requests on a DAB node fail.
    if (node != NodeKind::Fm)
        return -1;
    switch (request) {
    case quandrel::RequestSetFrequency: return tune(record);
    case quandrel::RequestFmStatistics: return statistics(record);
    case quandrel::RequestRdsGroup: return rdsGroup(record);
    case quandrel::RequestFmScanStart: return startScan();
    case quandrel::RequestFmScanStatus: return scanStatus(record);
    default: return -1;
    }
}

int V4l2Device::startScan()
{
    if (fd < 0)
        return -1;
    // start() stops any earlier scan; from here its worker has the device until endScan().
    scan.start(fd, band);
    return 0;
}

int V4l2Device::scanStatus(std::vector<uint8_t>& record)
{
    // Answers whether or not a scan ever started; before one the status is all zero.
    store(record, scan.status());
    return 0;
}

void V4l2Device::endScan()
{
    // finish() joins the worker and drains the eventfd; RDS kept from before the scan is dropped,
    // since the device has moved through the band.
    const bool gone = scan.finish();
    assembler.reset();
    groups.clear();
    if (gone)
        lose("scan", ENODEV);
}

int V4l2Device::tune(std::vector<uint8_t>& record)
{
    v4l2_frequency frequency = recordFrom<v4l2_frequency>(record);
    // Only tuner 0 and a radio tuner type are accepted.
    if (frequency.tuner != 0 || frequency.type != V4L2_TUNER_RADIO)
        return -1;
    // The program speaks 62.5 Hz; a device without V4L2_TUNER_CAP_LOW counts 62.5 kHz.
    if (!band.capabilityLow)
        frequency.frequency = (frequency.frequency + 500) / 1000;
    // Tuning ends a scan (once the device has finished its step).
    if (scan.isRunning())
        endScan();
    // endScan() may have lost the device and closed its descriptor.
    if (fd < 0)
        return -1;
    if (deviceIoctl(VIDIOC_S_FREQUENCY, &frequency) != 0)
        return -1;
    // What came before is another station's.
    assembler.reset();
    groups.clear();
    return 0;
}

int V4l2Device::statistics(std::vector<uint8_t>& record)
{
    quandrel::fm_statistics statistics {};
    // The device gives no SNR.
    statistics.snr = quandrel::FmSnrNotMeasured;
    if (scan.isRunning()) {
        // The scan has the device: what it measured last.
        statistics.rssi = int8_t(std::lround(std::clamp(scan.lastDbuv(), -128.0, 127.0)));
        store(record, statistics);
        return 0;
    }
    v4l2_tuner tuner {};
    if (deviceIoctl(VIDIOC_G_TUNER, &tuner) != 0)
        return -1;
    statistics.rssi = int8_t(std::lround(std::clamp(signalDbuv(driver, tuner.signal), -128.0, 127.0)));
    statistics.stereo = (tuner.rxsubchans & V4L2_TUNER_SUB_STEREO) ? 1 : 0;
    store(record, statistics);
    return 0;
}

int V4l2Device::rdsGroup(std::vector<uint8_t>& record)
{
    quandrel::rds_record rds {};
    // Each call hands out the oldest kept group once; with none, valid stays 0.
    if (!groups.empty()) {
        rds.valid = 1;
        std::memcpy(rds.blocks, groups.front().data(), sizeof rds.blocks);
        groups.pop_front();
    }
    store(record, rds);
    return 0;
}

int V4l2Device::audioRequest(unsigned long request, std::vector<uint8_t>& record)
{
    // Switching and reading the output stay with the base class.
    if (request != quandrel::RequestSetControl)
        return SimulatedDevice::audioRequest(request, record);
    v4l2_control control = recordFrom<v4l2_control>(record);
    // Volume is passed to the device as well as mute, which is all the base class knows.
    if (control.id != V4L2_CID_AUDIO_MUTE && control.id != V4L2_CID_AUDIO_VOLUME)
        return -1;
    if (deviceIoctl(VIDIOC_S_CTRL, &control) != 0)
        return -1;
    // The device's sound is copied while it plays.
    if (control.id == V4L2_CID_AUDIO_MUTE) {
        // Unmuting starts copying the device's sound, and muting stops it.
        if (control.value)
            sound.stop();
        else
            sound.start();
    }
    // The control is written back into the record after the ioctl.
    store(record, control);
    return 0;
}
