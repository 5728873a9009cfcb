// A Linux radio device (Video4Linux2, /dev/radioN, e.g. an Si470x USB stick) served as a
// tuner: FM only, named by the device's card name, identified by its bus info, its FM node
// the device's path. The FM node's requests go to the device:
//  - tuning with VIDIOC_S_FREQUENCY (in the device's unit: 62.5 Hz, or 62.5 kHz for a device
//    without V4L2_TUNER_CAP_LOW), mute and volume with VIDIOC_S_CTRL;
//  - the statistics from VIDIOC_G_TUNER: the RSSI in dBµV from `signal`, by the driver's
//    scale; the SNR, which the device does not measure, as FmSnrNotMeasured; the stereo byte;
//  - the RDS groups put together from the blocks read() hands out, waiting with poll();
//  - the band scan (V4l2BandScan), during which only the scan touches the device.
// The device is muted when it is opened (an Si470x starts playing at full volume). A device
// that fails with ENODEV or EIO is unplugged; while it is gone the service tries to open it
// again about once a second, and plugs it in when it answers.
#pragma once

#include "audioloop.h"
#include "decoders/rdsgroupassembler.h"
#include "v4l2bandscan.h"
#include "simulateddevice.h"

#include <array>
#include <deque>
#include <string>

// dBµV of `signal` (0..65535) as the driver reports it.
double signalDbuv(const std::string& driver, int32_t signal);

class V4l2Device final : public SimulatedDevice
{
public:
    // A device given by hand (`lookForIt`) that does not answer yet is looked for every second;
    // one found in /dev that is no radio tuner stays detached, for the caller to drop.
    V4l2Device(const std::string& path, const Scenario& scenario, TimePoint now, bool lookForIt = true);
    ~V4l2Device() override;

    const std::string& nodePath() const { return path; }
    // The device's node appeared again (inotify): it is opened at once, if it is gone.
    void nodeAppeared(TimePoint now);
    // The node was removed: the device is gone.
    void nodeRemoved();

    void attach() override;
    void detach() override;
    std::optional<TimePoint> nextChangeAt() const override;
    std::vector<HotplugMessage> changesDue(TimePoint now) override;
    int watchedDescriptor(TimePoint now) const override;
    void descriptorReady(short events, TimePoint now) override;
    std::string statusNote() const override { return sound.status(); }

protected:
    int receiverRequest(NodeKind node, unsigned long request, std::vector<uint8_t>& record, TimePoint now) override;
    int audioRequest(unsigned long request, std::vector<uint8_t>& record) override;

private:
    // Opens the device and learns who it is; false (with `error`) when it does not answer as
    // a radio tuner.
    bool open(std::string& error);
    // A request on the device; a device gone (ENODEV, EIO) is unplugged.
    int deviceIoctl(unsigned long request, void* argument);
    void lose(const char* what, int error);
    void readBlocks(TimePoint now);
    // Which PCMs the device's sound is copied between (found again at every open).
    void findSound();

    int tune(std::vector<uint8_t>& record);
    int statistics(std::vector<uint8_t>& record);
    int rdsGroup(std::vector<uint8_t>& record);
    int startScan();
    int scanStatus(std::vector<uint8_t>& record);
    // Ends a scan that ran: the device rests where it stopped, its blocks are another station's.
    void endScan();

    std::string path;
    int fd = -1;
    std::string driver;
    V4l2BandScan::Band band;
    // Gone by itself (not by tunerctl): opened again when it answers.
    bool lost = false;
    TimePoint nextOpenAt {};
    std::vector<HotplugMessage> pending;
    // After a read the device rests a while, so that a few blocks come in one wake-up.
    TimePoint restUntil {};
    RdsGroupAssembler assembler;
    std::deque<std::array<uint8_t, 8>> groups;  // blocks A to D, each high byte first
    V4l2BandScan scan;
    // --audio-in and --audio-out; the device's sound is copied while it is unmuted.
    std::string audioIn;
    std::string audioOut;
    AudioLoop sound;
};
