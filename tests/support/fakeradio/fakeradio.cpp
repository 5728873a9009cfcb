// fakeradio: a Linux radio device for the tests, as a FUSE file. It answers the Video4Linux2
// radio requests an Si470x USB stick answers (capabilities, tuner, frequency, mute and volume,
// frequency bands, hardware seek) and hands out RDS as a radio device does: read() gives
// struct v4l2_rds_data triples, poll() says when some are waiting. The RDS of its stations
// comes from the shipped off-air captures, block after block at the air's pace, with error
// and corrected blocks injected on request. It can be unplugged: then every request and read
// fails with ENODEV, as on a stick pulled out, until it is plugged in again.
//
// It is a program of its own rather than a library inside the test: a FUSE file served by
// the process that also uses it (the test talks to the device through the driver service,
// and checks it directly) could deadlock on itself, and a crashed test would leave a dead
// mount behind; a separate process unmounts on SIGTERM and on the end of its standard input.
//
//   fakeradio MOUNTDIR [--station KHZ[=CAPTURE]]... [--driver NAME] [--card NAME]
//             [--bus-info TEXT] [--no-cap-low] [--no-seek] [--seek-edge-success]
//             [--block-ms N] [--errors PERCENT] [--corrected PERCENT] [--seed N]
//
// The device is MOUNTDIR/radio0. CAPTURE is a file name in platform/captures/ (or a path).
// Standard input takes commands, one a line: "unplug", "plug", "errors PERCENT",
// "corrected PERCENT"; each is confirmed on standard output ("fakeradio: unplugged").
#define FUSE_USE_VERSION 35

#include "rdslog.h"

#include <fuse.h>
#include <linux/videodev2.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iostream>
#include <mutex>
#include <poll.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr uint32_t BandLowKhz = 87500;
constexpr uint32_t BandHighKhz = 108000;
constexpr int VolumeMax = 15;
// An Si470x keeps this many blocks for read(); older ones are overwritten.
constexpr size_t BufferedBlocks = 100;
constexpr const char* DeviceName = "radio0";

struct Station {
    uint32_t kilohertz = 0;
    std::vector<v4l2_rds_data> blocks;  // one pass of the capture, block after block
};

struct Options {
    std::string driver = "radio-si470x";
    std::string card = "Fake FM Radio";
    std::string busInfo = "usb-0000:00:14.0-1";
    bool capLow = true;
    bool canSeek = true;
    bool seekEdgeSuccess = false;
    int blockMs = 22;           // 87.6 ms a group, four blocks
    unsigned errorPercent = 0;
    unsigned correctedPercent = 0;
    unsigned seed = 1;
};

struct Device {
    std::mutex mutex;
    Options options;
    std::vector<Station> stations;
    bool plugged = true;
    uint64_t generation = 1;  // a handle opened before an unplug stays dead
    uint32_t frequency = 0;   // units of 62.5 Hz
    bool muted = false;       // an Si470x starts playing, at full volume
    int volume = VolumeMax;
    const Station* onAir = nullptr;
    size_t nextBlock = 0;
    std::deque<v4l2_rds_data> buffered;
    fuse_pollhandle* pollHandle = nullptr;
    std::mt19937 random;
};

Device device;
std::atomic<bool> stopping { false };

uint32_t toKilohertz(uint32_t units) { return uint32_t(uint64_t(units) * 625 / 10000); }
uint32_t fromKilohertz(uint32_t kilohertz) { return kilohertz * 16; }
// The device's own unit: 62.5 Hz with V4L2_TUNER_CAP_LOW, else 62.5 kHz.
uint32_t deviceUnits(uint32_t units) { return device.options.capLow ? units : (units + 500) / 1000; }
uint32_t fromDeviceUnits(uint32_t value) { return device.options.capLow ? value : value * 1000; }

const Station* stationAt(uint32_t units)
{
    const uint32_t kilohertz = toKilohertz(units);
    for (const Station& station : device.stations) {
        if (std::max(kilohertz, station.kilohertz) - std::min(kilohertz, station.kilohertz) < 25)
            return &station;
    }
    return nullptr;
}

void notifyPoll()
{
    if (device.pollHandle) {
        fuse_notify_poll(device.pollHandle);
        fuse_pollhandle_destroy(device.pollHandle);
        device.pollHandle = nullptr;
    }
}

void tuneTo(uint32_t units)
{
    device.frequency = std::clamp(units, fromKilohertz(BandLowKhz), fromKilohertz(BandHighKhz));
    device.onAir = stationAt(device.frequency);
    device.buffered.clear();
    // The receiver catches the stream in the middle of a group.
    device.nextBlock = 2;
}

uint32_t tunerCapability()
{
    uint32_t capability = V4L2_TUNER_CAP_STEREO | V4L2_TUNER_CAP_RDS | V4L2_TUNER_CAP_RDS_BLOCK_IO
        | V4L2_TUNER_CAP_FREQ_BANDS;
    if (device.options.capLow)
        capability |= V4L2_TUNER_CAP_LOW;
    if (device.options.canSeek)
        capability |= V4L2_TUNER_CAP_HWSEEK_BOUNDED;
    return capability;
}

int queryCapabilities(v4l2_capability& capability)
{
    capability = {};
    std::strncpy(reinterpret_cast<char*>(capability.driver), device.options.driver.c_str(), sizeof(capability.driver) - 1);
    std::strncpy(reinterpret_cast<char*>(capability.card), device.options.card.c_str(), sizeof(capability.card) - 1);
    std::strncpy(reinterpret_cast<char*>(capability.bus_info), device.options.busInfo.c_str(), sizeof(capability.bus_info) - 1);
    capability.version = 0x060100;
    capability.device_caps = V4L2_CAP_RADIO | V4L2_CAP_TUNER | V4L2_CAP_RDS_CAPTURE | V4L2_CAP_READWRITE
        | (device.options.canSeek ? V4L2_CAP_HW_FREQ_SEEK : 0);
    capability.capabilities = capability.device_caps | V4L2_CAP_DEVICE_CAPS;
    return 0;
}

int getTuner(v4l2_tuner& tuner)
{
    if (tuner.index != 0)
        return -EINVAL;
    const uint32_t index = tuner.index;
    tuner = {};
    tuner.index = index;
    std::strncpy(reinterpret_cast<char*>(tuner.name), "FM", sizeof(tuner.name) - 1);
    tuner.type = V4L2_TUNER_RADIO;
    tuner.capability = tunerCapability();
    tuner.rangelow = deviceUnits(fromKilohertz(BandLowKhz));
    tuner.rangehigh = deviceUnits(fromKilohertz(BandHighKhz));
    tuner.audmode = V4L2_TUNER_MODE_STEREO;
    // A station: 40 dBµV in stereo with RDS; elsewhere noise at 6 dBµV, mono.
    const Station* station = device.frequency ? device.onAir : nullptr;
    const double dbuv = station ? 40 : 6;
    tuner.signal = int32_t(dbuv * 873.8);
    tuner.rxsubchans = station ? V4L2_TUNER_SUB_STEREO | (station->blocks.empty() ? 0 : V4L2_TUNER_SUB_RDS)
                               : V4L2_TUNER_SUB_MONO;
    return 0;
}

int control(v4l2_control& control, bool set)
{
    switch (control.id) {
    case V4L2_CID_AUDIO_MUTE:
        if (set)
            device.muted = control.value != 0;
        control.value = device.muted ? 1 : 0;
        return 0;
    case V4L2_CID_AUDIO_VOLUME:
        if (set && (control.value < 0 || control.value > VolumeMax))
            return -ERANGE;
        if (set)
            device.volume = control.value;
        control.value = device.volume;
        return 0;
    default:
        return -EINVAL;
    }
}

int queryControl(v4l2_queryctrl& query)
{
    const uint32_t id = query.id;
    query = {};
    query.id = id;
    if (id == V4L2_CID_AUDIO_MUTE) {
        query.type = V4L2_CTRL_TYPE_BOOLEAN;
        std::strncpy(reinterpret_cast<char*>(query.name), "Mute", sizeof(query.name) - 1);
        query.maximum = 1;
        query.step = 1;
        return 0;
    }
    if (id == V4L2_CID_AUDIO_VOLUME) {
        query.type = V4L2_CTRL_TYPE_INTEGER;
        std::strncpy(reinterpret_cast<char*>(query.name), "Volume", sizeof(query.name) - 1);
        query.maximum = VolumeMax;
        query.step = 1;
        query.default_value = VolumeMax;
        return 0;
    }
    return -EINVAL;
}

int enumerateBands(v4l2_frequency_band& band)
{
    if (band.tuner != 0 || band.index != 0)
        return -EINVAL;
    band.type = V4L2_TUNER_RADIO;
    band.capability = tunerCapability();
    band.rangelow = deviceUnits(fromKilohertz(BandLowKhz));
    band.rangehigh = deviceUnits(fromKilohertz(BandHighKhz));
    band.modulation = V4L2_BAND_MODULATION_FM;
    return 0;
}

// Steps from the frequency tuned in `spacing` (100 kHz unless given) to the next station;
// without one it stays and fails with ENODATA, or, as some drivers do, says success at the
// band's edge (--seek-edge-success).
int seek(const v4l2_hw_freq_seek& request)
{
    if (!device.options.canSeek)
        return -ENOTTY;
    if (request.tuner != 0 || request.type != V4L2_TUNER_RADIO)
        return -EINVAL;
    const uint32_t spacing = request.spacing ? request.spacing : fromKilohertz(100);
    const uint32_t low = request.rangelow ? fromDeviceUnits(request.rangelow) : fromKilohertz(BandLowKhz);
    const uint32_t high = request.rangehigh ? fromDeviceUnits(request.rangehigh) : fromKilohertz(BandHighKhz);
    uint32_t at = std::clamp(device.frequency ? device.frequency : low, low, high);
    const uint32_t steps = (high - low) / spacing + 1;
    for (uint32_t step = 0; step < steps; ++step) {
        if (request.seek_upward) {
            at = at + spacing > high ? (request.wrap_around ? low : high + 1) : at + spacing;
        } else {
            at = at < low + spacing ? (request.wrap_around ? high : 0) : at - spacing;
        }
        if (at > high || at < low)
            break;
        if (stationAt(at)) {
            tuneTo(at);
            return 0;
        }
    }
    if (device.options.seekEdgeSuccess) {
        tuneTo(request.seek_upward ? high : low);
        return 0;
    }
    return -ENODATA;
}

int handleIoctl(unsigned int command, void* data)
{
    switch (command) {
    case VIDIOC_QUERYCAP: return queryCapabilities(*static_cast<v4l2_capability*>(data));
    case VIDIOC_G_TUNER: return getTuner(*static_cast<v4l2_tuner*>(data));
    case VIDIOC_S_TUNER: return static_cast<v4l2_tuner*>(data)->index == 0 ? 0 : -EINVAL;
    case VIDIOC_G_FREQUENCY: {
        auto& frequency = *static_cast<v4l2_frequency*>(data);
        if (frequency.tuner != 0)
            return -EINVAL;
        frequency.type = V4L2_TUNER_RADIO;
        frequency.frequency = deviceUnits(device.frequency);
        return 0;
    }
    case VIDIOC_S_FREQUENCY: {
        const auto& frequency = *static_cast<const v4l2_frequency*>(data);
        if (frequency.tuner != 0 || frequency.type != V4L2_TUNER_RADIO)
            return -EINVAL;
        tuneTo(fromDeviceUnits(frequency.frequency));
        return 0;
    }
    case VIDIOC_G_CTRL: return control(*static_cast<v4l2_control*>(data), false);
    case VIDIOC_S_CTRL: return control(*static_cast<v4l2_control*>(data), true);
    case VIDIOC_QUERYCTRL: return queryControl(*static_cast<v4l2_queryctrl*>(data));
    case VIDIOC_ENUM_FREQ_BANDS: return enumerateBands(*static_cast<v4l2_frequency_band*>(data));
    case VIDIOC_S_HW_FREQ_SEEK: return seek(*static_cast<const v4l2_hw_freq_seek*>(data));
    default: return -ENOTTY;
    }
}

bool handleIsLive(const fuse_file_info* info)
{
    return device.plugged && info->fh == device.generation;
}

int fsGetattr(const char* path, struct stat* status, fuse_file_info*)
{
    *status = {};
    if (std::strcmp(path, "/") == 0) {
        status->st_mode = S_IFDIR | 0755;
        status->st_nlink = 2;
        return 0;
    }
    if (std::strcmp(path + 1, DeviceName) == 0) {
        status->st_mode = S_IFREG | 0666;
        status->st_nlink = 1;
        return 0;
    }
    return -ENOENT;
}

int fsReaddir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*, fuse_readdir_flags)
{
    if (std::strcmp(path, "/") != 0)
        return -ENOENT;
    fill(buffer, ".", nullptr, 0, fuse_fill_dir_flags(0));
    fill(buffer, "..", nullptr, 0, fuse_fill_dir_flags(0));
    fill(buffer, DeviceName, nullptr, 0, fuse_fill_dir_flags(0));
    return 0;
}

int fsOpen(const char* path, fuse_file_info* info)
{
    if (std::strcmp(path + 1, DeviceName) != 0)
        return -ENOENT;
    std::lock_guard<std::mutex> lock(device.mutex);
    if (!device.plugged)
        return -ENODEV;
    info->fh = device.generation;
    info->direct_io = 1;
    info->nonseekable = 1;
    return 0;
}

int fsIoctl(const char*, unsigned int command, void*, fuse_file_info* info, unsigned int flags, void* data)
{
    if (flags & FUSE_IOCTL_COMPAT)
        return -ENOSYS;
    std::lock_guard<std::mutex> lock(device.mutex);
    if (!handleIsLive(info))
        return -ENODEV;
    return handleIoctl(command, data);
}

// Whole triples, as many as fit; none waiting: EAGAIN (the service reads without blocking).
int fsRead(const char*, char* buffer, size_t size, off_t, fuse_file_info* info)
{
    std::lock_guard<std::mutex> lock(device.mutex);
    if (!handleIsLive(info))
        return -ENODEV;
    if (device.buffered.empty())
        return -EAGAIN;
    size_t count = std::min(size / sizeof(v4l2_rds_data), device.buffered.size());
    for (size_t index = 0; index < count; ++index) {
        std::memcpy(buffer + index * sizeof(v4l2_rds_data), &device.buffered.front(), sizeof(v4l2_rds_data));
        device.buffered.pop_front();
    }
    return int(count * sizeof(v4l2_rds_data));
}

int fsPoll(const char*, fuse_file_info* info, fuse_pollhandle* handle, unsigned* events)
{
    std::lock_guard<std::mutex> lock(device.mutex);
    if (handle) {
        if (device.pollHandle)
            fuse_pollhandle_destroy(device.pollHandle);
        device.pollHandle = handle;
    }
    if (!handleIsLive(info))
        *events = POLLERR | POLLHUP;
    else
        *events = device.buffered.empty() ? 0 : POLLIN | POLLRDNORM;
    return 0;
}

void* fsInit(fuse_conn_info*, fuse_config* config)
{
    config->direct_io = 1;
    config->entry_timeout = 0;
    config->attr_timeout = 0;
    std::printf("fakeradio: ready\n");
    return nullptr;
}

// The next block of the station on air, with the error or correction the dice give it.
v4l2_rds_data nextBlock()
{
    const Station& station = *device.onAir;
    v4l2_rds_data block = station.blocks[device.nextBlock];
    device.nextBlock = (device.nextBlock + 1) % station.blocks.size();
    std::uniform_int_distribution<unsigned> percent(0, 99);
    if (percent(device.random) < device.options.errorPercent) {
        // Garbage bytes that a decoder taking them would show.
        block.lsb = uint8_t(device.random());
        block.msb = uint8_t(device.random());
        block.block |= V4L2_RDS_BLOCK_ERROR;
    } else if (percent(device.random) < device.options.correctedPercent) {
        block.block |= V4L2_RDS_BLOCK_CORRECTED;
    }
    return block;
}

void sendBlocks()
{
    auto next = std::chrono::steady_clock::now();
    while (!stopping) {
        next += std::chrono::milliseconds(device.options.blockMs);
        std::this_thread::sleep_until(next);
        std::lock_guard<std::mutex> lock(device.mutex);
        if (!device.plugged || !device.onAir || device.onAir->blocks.empty())
            continue;
        device.buffered.push_back(nextBlock());
        if (device.buffered.size() > BufferedBlocks)
            device.buffered.pop_front();
        notifyPoll();
    }
}

void readCommands()
{
    std::string line;
    while (std::getline(std::cin, line)) {
        std::lock_guard<std::mutex> lock(device.mutex);
        if (line == "unplug") {
            device.plugged = false;
            ++device.generation;
            device.buffered.clear();
            notifyPoll();
            std::printf("fakeradio: unplugged\n");
        } else if (line == "plug") {
            // Plugged in again, it starts afresh, as a stick does.
            device.plugged = true;
            device.frequency = 0;
            device.onAir = nullptr;
            device.muted = false;
            device.volume = VolumeMax;
            std::printf("fakeradio: plugged\n");
        } else if (line.rfind("errors ", 0) == 0) {
            device.options.errorPercent = unsigned(std::atoi(line.c_str() + 7));
            std::printf("fakeradio: errors %u\n", device.options.errorPercent);
        } else if (line.rfind("corrected ", 0) == 0) {
            device.options.correctedPercent = unsigned(std::atoi(line.c_str() + 10));
            std::printf("fakeradio: corrected %u\n", device.options.correctedPercent);
        } else {
            std::printf("fakeradio: unknown command \"%s\"\n", line.c_str());
        }
    }
    // The test went away: unmount and end.
    kill(getpid(), SIGTERM);
}

bool addStation(const std::string& text)
{
    Station station;
    const size_t equals = text.find('=');
    station.kilohertz = uint32_t(std::strtoul(text.substr(0, equals).c_str(), nullptr, 10));
    if (station.kilohertz < BandLowKhz || station.kilohertz > BandHighKhz)
        return false;
    if (equals != std::string::npos) {
        std::string path = text.substr(equals + 1);
        if (path.find('/') == std::string::npos)
            path = std::string(VELMORA_SOURCE_DIR "/platform/captures/") + path;
        broadcast::RdsLog log;
        std::string error;
        if (!broadcast::readRdsLogFile(path, log, error)) {
            std::fprintf(stderr, "fakeradio: %s\n", error.c_str());
            return false;
        }
        for (const broadcast::RdsLogGroup& logged : log.groups) {
            const bool versionB = logged.group.blocks[1] & 0x0800;
            const uint8_t ids[4] = { V4L2_RDS_BLOCK_A, V4L2_RDS_BLOCK_B,
                                     uint8_t(versionB ? V4L2_RDS_BLOCK_C_ALT : V4L2_RDS_BLOCK_C), V4L2_RDS_BLOCK_D };
            for (int index = 0; index < 4; ++index) {
                const uint16_t word = logged.group.blocks[index];
                station.blocks.push_back({ uint8_t(word & 0xFF), uint8_t(word >> 8), ids[index] });
            }
        }
    }
    device.stations.push_back(std::move(station));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc < 2) {
        std::fprintf(stderr, "usage: fakeradio MOUNTDIR [options]\n");
        return 2;
    }
    Options& options = device.options;
    for (int index = 2; index < argc; ++index) {
        const std::string argument = argv[index];
        const bool hasValue = index + 1 < argc;
        if (argument == "--station" && hasValue) {
            if (!addStation(argv[++index])) {
                std::fprintf(stderr, "fakeradio: bad station \"%s\"\n", argv[index]);
                return 2;
            }
        } else if (argument == "--driver" && hasValue) {
            options.driver = argv[++index];
        } else if (argument == "--card" && hasValue) {
            options.card = argv[++index];
        } else if (argument == "--bus-info" && hasValue) {
            options.busInfo = argv[++index];
        } else if (argument == "--no-cap-low") {
            options.capLow = false;
        } else if (argument == "--no-seek") {
            options.canSeek = false;
        } else if (argument == "--seek-edge-success") {
            options.seekEdgeSuccess = true;
        } else if (argument == "--block-ms" && hasValue) {
            options.blockMs = std::max(1, std::atoi(argv[++index]));
        } else if (argument == "--errors" && hasValue) {
            options.errorPercent = unsigned(std::atoi(argv[++index]));
        } else if (argument == "--corrected" && hasValue) {
            options.correctedPercent = unsigned(std::atoi(argv[++index]));
        } else if (argument == "--seed" && hasValue) {
            options.seed = unsigned(std::atoi(argv[++index]));
        } else {
            std::fprintf(stderr, "fakeradio: unexpected argument \"%s\"\n", argument.c_str());
            return 2;
        }
    }
    device.random.seed(options.seed);

    fuse_operations operations {};
    operations.getattr = fsGetattr;
    operations.readdir = fsReaddir;
    operations.open = fsOpen;
    operations.read = fsRead;
    operations.ioctl = fsIoctl;
    operations.poll = fsPoll;
    operations.init = fsInit;

    std::thread blocks(sendBlocks);
    blocks.detach();
    std::thread commands(readCommands);
    commands.detach();
    // In the foreground, one thread: the requests come one at a time, as the tests make them.
    char program[] = "fakeradio";
    char foreground[] = "-f";
    char singleThread[] = "-s";
    char* arguments[] = { program, foreground, singleThread, argv[1], nullptr };
    const int status = fuse_main(4, arguments, &operations, nullptr);
    stopping = true;
    return status;
}
