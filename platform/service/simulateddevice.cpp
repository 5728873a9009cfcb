/*
 * Answers the requests made on one simulated tuner's nodes. request() refuses a record shorter
 * than the request reads and trims a longer one to that size, then sends the three audio requests
 * to audioRequest() and every other one to receiverRequest(), which hands it to the DAB or FM
 * receiver by node kind. attach() and detach() both change the generation; attach() also builds
 * new receivers and sets the output to off and muted. The enumeration record and the hot-plug
 * message are built from the description, which a subclass may replace through describe().
 */
#include "simulateddevice.h"

#include "../library/wireprotocol.h"

#include <algorithm>
#include <cstring>

// The receivers are new here too, but the generation keeps its starting 1; `attached` follows
// attachedAtStart without changing it.
SimulatedDevice::SimulatedDevice(const ScenarioDevice& description, const Scenario& scenario)
    : device(description), scenario(scenario), attached(description.attachedAtStart),
      dab(std::make_unique<DabReceiver>(scenario)), fm(std::make_unique<FmReceiver>(scenario))
{
}

void SimulatedDevice::attach()
{
    attached = true;
    // Nodes opened before no longer match generation(), so they fail from now on.
    ++attachGeneration;
    // Output off and muted, as at construction.
    outputOn = false;
    muted = true;
    // New receivers: nothing the tuner was tuned to or scanning before survives a replug.
    dab = std::make_unique<DabReceiver>(scenario);
    fm = std::make_unique<FmReceiver>(scenario);
}

void SimulatedDevice::detach()
{
    attached = false;
    // Receivers and audio state are left as they are; the next attach() replaces them anyway.
    ++attachGeneration;
}

std::optional<NodeKind> SimulatedDevice::nodeAt(const std::string& path) const
{
    // The empty check keeps an empty path from matching a tuner that has no such node.
    if (!device.dabNode.empty() && path == device.dabNode)
        return NodeKind::Dab;
    if (!device.fmNode.empty() && path == device.fmNode)
        return NodeKind::Fm;
    return std::nullopt;
}

quandrel::device_enum_record SimulatedDevice::enumerationRecord() const
{
    // Zero-filled, so each strncpy below, copying at most size - 1 bytes, leaves the field's last
    // byte 0.
    quandrel::device_enum_record record {};
    if (!device.fmNode.empty())
        record.capabilities |= quandrel::CapabilityFmNode;
    if (!device.dabNode.empty())
        record.capabilities |= quandrel::CapabilityDabNode;
    // The scenario loader keeps every string shorter than its field.
    std::strncpy(record.deviceId, device.id.c_str(), sizeof(record.deviceId) - 1);
    std::strncpy(record.deviceName, device.name.c_str(), sizeof(record.deviceName) - 1);
    // The FM node is announced as the radio node.
    std::strncpy(record.radioNode, device.fmNode.c_str(), sizeof(record.radioNode) - 1);
    std::strncpy(record.dabNode, device.dabNode.c_str(), sizeof(record.dabNode) - 1);
    return record;
}

int SimulatedDevice::request(NodeKind node, unsigned long request, std::vector<uint8_t>& record, TimePoint now)
{
    // The record must hold what the request reads; request 119 sends only its head.
    const size_t needed = request == quandrel::RequestDabData
        ? sizeof(quandrel::dab_data_request)
        : quandrel::requestRecordSize(request, nullptr);
    // A zero size is refused, as is a record too short for what the request reads.
    if (needed == 0 || record.size() < needed)
        return -1;
    // A longer record is cut down, so the reply is exactly the request's record.
    record.resize(needed);

    switch (request) {
    // These three belong to the audio output, whichever node they were made on.
    case quandrel::RequestAudioSwitchOn:
    case quandrel::RequestAudioSwitchRead:
    case quandrel::RequestSetControl:
        return audioRequest(request, record);
    default:
        return receiverRequest(node, request, record, now);
    }
}

int SimulatedDevice::receiverRequest(NodeKind node, unsigned long request, std::vector<uint8_t>& record, TimePoint now)
{
    // Any node that is not DAB goes to the FM receiver.
    return node == NodeKind::Dab ? dab->handle(request, record, now) : fm->handle(request, record, now);
}

SimulatedDevice::HotplugMessage SimulatedDevice::hotplugMessage(bool attached) const
{
    HotplugMessage message {};
    // Byte 0 marks the message as hot-plug and byte 1 gives its direction; bytes 2 to 5 stay zero.
    message[0] = wire::HotplugMarker;
    message[1] = attached ? quandrel::HotplugAttached : quandrel::HotplugDetached;
    // The id starts at byte 6, cut to MaxDeviceIdLength; the rest stays zero.
    std::memcpy(message.data() + 6, device.id.data(), std::min<size_t>(device.id.size(), wire::MaxDeviceIdLength));
    return message;
}

int SimulatedDevice::audioRequest(unsigned long request, std::vector<uint8_t>& record)
{
    switch (request) {
    case quandrel::RequestAudioSwitchOn:
        // Any non-zero first byte switches the output on.
        outputOn = record[0] != 0;
        return 0;
    case quandrel::RequestAudioSwitchRead:
        record[0] = outputOn ? 1 : 0;
        record[1] = 0;
        return 0;
    case quandrel::RequestSetControl: {
        v4l2_control control {};
        // Copied out rather than cast, since the record's bytes need not be aligned for
        // v4l2_control.
        std::memcpy(&control, record.data(), sizeof(control));
        // Mute is the only control handled; any other id is refused.
        if (control.id != V4L2_CID_AUDIO_MUTE)
            return -1;
        muted = control.value != 0;
        return 0;
    }
    default:
        return -1;
    }
}
