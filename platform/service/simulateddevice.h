// One simulated tuner: its identity and nodes, whether it is plugged in, its audio output,
// and its DAB and FM receivers. Unplugging it makes every node opened before fail for
// good; plugging it in again starts it afresh.
#pragma once

#include "dabreceiver.h"
#include "fmreceiver.h"
#include "scenario.h"
#include "device/requests.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class NodeKind { Dab, Fm };

class SimulatedDevice
{
public:
    SimulatedDevice(const ScenarioDevice& description, const Scenario& scenario);
    virtual ~SimulatedDevice() = default;

    const ScenarioDevice& description() const { return device; }
    bool isAttached() const { return attached; }
    // Changes at every attach and detach; a node belongs to the generation it was opened in.
    uint64_t generation() const { return attachGeneration; }
    virtual void attach();
    virtual void detach();

    // Which of the tuner's nodes `path` names, if any.
    std::optional<NodeKind> nodeAt(const std::string& path) const;
    virtual quandrel::device_enum_record enumerationRecord() const;

    // Answers a request made on the tuner's `node`: `record` holds what the library sent
    // and is filled in place. Returns 0, or -1 on failure.
    int request(NodeKind node, unsigned long request, std::vector<uint8_t>& record, TimePoint now);

    // Changes the tuner makes on its own in time (a replayed capture plugs and unplugs): when
    // the next is due, and the hot-plug messages of those due by `now`, once each.
    using HotplugMessage = std::array<uint8_t, quandrel::HotplugMessageSize>;
    virtual std::optional<TimePoint> nextChangeAt() const { return std::nullopt; }
    virtual std::vector<HotplugMessage> changesDue(TimePoint) { return {}; }
    // The message announcing that the tuner was plugged in (or unplugged).
    HotplugMessage hotplugMessage(bool attached) const;

    // A descriptor of the tuner's own that the service waits on besides its clients (-1:
    // none now), and what to do when poll() reports `events` on it.
    virtual int watchedDescriptor(TimePoint) const { return -1; }
    virtual void descriptorReady(short, TimePoint) {}
    // What tunerctl list adds about the tuner (a radio device's sound), empty: nothing.
    virtual std::string statusNote() const { return {}; }

protected:
    // A request of the DAB or FM receiver (not the audio output).
    virtual int receiverRequest(NodeKind node, unsigned long request, std::vector<uint8_t>& record, TimePoint now);
    // A request of the audio output: switching it, and the controls (mute).
    virtual int audioRequest(unsigned long request, std::vector<uint8_t>& record);
    // A tuner that learns who it is only once it answers names itself anew.
    void describe(const ScenarioDevice& description) { device = description; }

private:

    ScenarioDevice device;
    const Scenario& scenario;
    bool attached;
    uint64_t attachGeneration = 1;
    bool outputOn = false;
    bool muted = true;
    std::unique_ptr<DabReceiver> dab;
    std::unique_ptr<FmReceiver> fm;
};
