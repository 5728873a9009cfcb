/*
 * Reads a capture file with CaptureReader and arranges its events into a ReplayScript in one pass.
 * The first group-0 enumeration record with bytes names the tuner, and hot-plug reads are split
 * into 81-byte messages. Ioctl answers are filed under the ReplayKey of what each band had tuned
 * when they were recorded: successful tune, set-frequency and scan-start requests move that band's
 * key. RDS groups and DAB data items join the key's item streams, and other requests join its
 * ensemble-wide answers by request and index. After the pass the enumeration is checked, the
 * hot-plug messages are narrowed to the tuner's id, and whether it was attached at the start
 * follows from the first one left.
 */
#include "capturereplay.h"

#include "device/capturereader.h"
#include "device/requests.h"
#include "recordbytes.h"
#include "../library/wireprotocol.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

std::string field(const char* text, size_t size)
{
    // Stops at the first zero byte or at `size`, whichever comes first, so a field filled to its
    // end without a terminator is still read within its bounds.
    return std::string(text, strnlen(text, size));
}

std::vector<uint8_t> bytesOf(const QByteArray& bytes)
{
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::string atLine(int line, const std::string& what)
{
    return "capture line " + std::to_string(line) + ": " + what;
}

// The id a hot-plug message names, and whether it says attached or detached.
std::string hotplugId(const HotplugBytes& message)
{
    // The id starts at byte 6 and may run to the message end: 81 - 6 = 75 bytes, the 74 of
    // MaxDeviceIdLength plus the terminating zero.
    return field(reinterpret_cast<const char*>(message.data()) + 6, message.size() - 6);
}

} // namespace

bool ReplayScript::bandOf(unsigned long request, ReplayKey::Band& band)
{
    // Any request in neither list returns false with `band` untouched, and load() then drops that
    // event.
    switch (request) {
    case quandrel::RequestDabTune:
    case quandrel::RequestDabStatus:
    case quandrel::RequestDabService:
    case quandrel::RequestDabScanStart:
    case quandrel::RequestDabScanStatus:
    case quandrel::RequestDabData:
    case quandrel::RequestEnsembleInfo:
    case quandrel::RequestDabTime:
        band = ReplayKey::Band::Dab;
        return true;
    case quandrel::RequestFmStatistics:
    case quandrel::RequestFmScanStart:
    case quandrel::RequestFmScanStatus:
    case quandrel::RequestRdsGroup:
    case quandrel::RequestSetFrequency:
        band = ReplayKey::Band::Fm;
        return true;
    default:
        return false;
    }
}

const ReplayPart* ReplayScript::part(const ReplayKey& key) const
{
    const auto found = parts.find(key);
    return found == parts.end() ? nullptr : &found->second;
}

bool ReplayScript::knows(const ReplayKey& key) const
{
    // An exact match covers the data streams of one tuned service; the key without the service
    // covers what the whole ensemble answered, which load() files without the service.
    return part(key) || part(key.withoutService());
}

// One read on the hot-plug connection: whole messages, several when they came close together.
// The radio takes a read of another length for no message at all, and so does the replay; a
// message without the service's mark is never passed on, as a client would take it for a reply.
void ReplayScript::addHotplugRead(const CaptureEvent& event)
{
    const auto size = size_t(event.bytes.size());
    // A read of 162 bytes yields two messages; one of 100 bytes is skipped whole, and no part of
    // it is used.
    if (size % sizeof(HotplugBytes) != 0) {
        skipped.push_back(atLine(event.line, "a read of " + std::to_string(size)
                                                 + " bytes holds no whole hot-plug messages: skipped"));
        return;
    }
    for (size_t offset = 0; offset < size; offset += sizeof(HotplugBytes)) {
        HotplugBytes message {};
        std::memcpy(message.data(), event.bytes.constData() + offset, message.size());
        if (message[0] != wire::HotplugMarker) {
            char first[8];
            std::snprintf(first, sizeof(first), "0x%02x", message[0]);
            skipped.push_back(atLine(event.line, "hot-plug message " + std::to_string(offset / message.size() + 1)
                                                     + " starts with " + first + ", not the service's 'H': skipped"));
            continue;
        }
        hotplug.emplace_back(event.t, message);
    }
}

std::shared_ptr<const ReplayScript> ReplayScript::load(const std::string& path, std::string& error)
{
    CaptureReader reader;
    if (!reader.readFile(QString::fromStdString(path))) {
        error = reader.errorString().toStdString();
        return nullptr;
    }
    auto script = std::make_shared<ReplayScript>();
    // What each band had tuned when an answer came: requests of the two nodes are told apart
    // by their numbers, so a capture that began with a node already open is read as well.
    ReplayKey tuned[2] = {{ReplayKey::Band::Dab}, {ReplayKey::Band::Fm}};
    int enumerationLine = 0;
    for (const CaptureEvent& event : reader.events()) {
        // Each event overwrites it, so it ends as the time of the last event the reader returned.
        script->duration = event.t;
        // Only the first matching enumeration counts: once enumerationLine is set, later enum
        // events fall through and are dropped by the Ioctl test below.
        if (event.kind == CaptureEvent::Kind::Enum && event.group == 0 && event.hasBytes && !enumerationLine) {
            if (size_t(event.bytes.size()) != sizeof(quandrel::device_enum_record)) {
                error = atLine(event.line, "an enumeration record has " + std::to_string(sizeof(quandrel::device_enum_record))
                                               + " bytes, this one " + std::to_string(event.bytes.size()));
                return nullptr;
            }
            enumerationLine = event.line;
            script->enumeration = bytesOf(event.bytes);
            continue;
        }
        if (event.kind == CaptureEvent::Kind::Notify) {
            script->addHotplugRead(event);
            continue;
        }
        ReplayKey::Band band {};
        if (event.kind != CaptureEvent::Kind::Ioctl || !bandOf(event.request, band))
            continue;
        // Index 0 holds the DAB key and index 1 the FM key; both start Untuned, so answers
        // recorded before any tune are filed under the untuned key.
        ReplayKey& key = tuned[band == ReplayKey::Band::Dab ? 0 : 1];
        const std::vector<uint8_t> record = bytesOf(event.bytes);
        switch (event.request) {
        case quandrel::RequestDabTune: {
            // A failed tune leaves the key as it was, so the answers that follow stay with the
            // earlier station.
            if (event.rc != 0)
                break;
            const auto tune = recordFrom<quandrel::dab_tune>(record);
            key = {ReplayKey::Band::Dab, ReplayKey::What::Station, tune.frequency, tune.serviceIdValid != 0,
                   tune.serviceIdValid ? tune.serviceId : 0};
            break;
        }
        case quandrel::RequestSetFrequency:
            if (event.rc == 0)
                key = {ReplayKey::Band::Fm, ReplayKey::What::Station, recordFrom<v4l2_frequency>(record).frequency / 16};
            break;
        case quandrel::RequestDabScanStart:
        case quandrel::RequestFmScanStart:
            if (event.rc == 0)
                key = {band, ReplayKey::What::Scan};
            break;
        case quandrel::RequestRdsGroup:
            // Only groups received: "none yet" is what a replay answers between them anyway.
            if (event.rc == 0 && record.size() >= sizeof(quandrel::rds_record) && record[0] != 0)
                script->parts[key].items.push_back({event.t, record, 0, false});
            break;
        case quandrel::RequestDabData: {
            const auto head = recordFrom<quandrel::dab_data_request>(record);
            if (event.rc != 0 || head.mode != quandrel::DabDataFetch || head.length == 0
                || record.size() < sizeof(head) + head.length)
                break;
            std::vector<ReplayItem>& items = script->parts[key].items;
            // An item fetched with "more" to follow is followed at once: the next is due with it.
            const bool followsAtOnce = !items.empty() && items.back().more;
            // For example, an item at 1000 ms marked more, then one fetched at 1004 ms: both are
            // due at 1000 ms.
            ReplayItem item {followsAtOnce ? items.back().due : event.t,
                             std::vector<uint8_t>(record.begin() + sizeof(head), record.begin() + long(sizeof(head) + head.length)),
                             head.type, head.more != 0};
            items.push_back(std::move(item));
            break;
        }
        default: {
            // Only service-list answers are told apart by index, taken from record[0]; every other
            // request uses index 0, so its answers form one time-ordered list per key.
            const int index = event.request == quandrel::RequestDabService && !record.empty() ? record[0] : 0;
            script->parts[key.withoutService()].answers[{event.request, index}].push_back({event.t, event.rc, record});
            break;
        }
        }
    }
    if (!enumerationLine) {
        error = "the capture enumerates no tuner (no \"enum\" line with a record)";
        return nullptr;
    }
    quandrel::device_enum_record record {};
    // The enumeration's size was checked equal to this record's when it was kept, so the copy
    // fills the record exactly.
    std::memcpy(&record, script->enumeration.data(), sizeof(record));
    ScenarioDevice& tuner = script->tuner;
    tuner.id = field(record.deviceId, sizeof(record.deviceId));
    tuner.name = field(record.deviceName, sizeof(record.deviceName));
    tuner.fmNode = field(record.radioNode, sizeof(record.radioNode));
    tuner.dabNode = field(record.dabNode, sizeof(record.dabNode));
    // The id must fit the hot-plug message's id field, or hotplugId could never match it; the
    // tuner also needs at least one node.
    if (tuner.id.empty() || tuner.id.size() > size_t(wire::MaxDeviceIdLength) || (tuner.fmNode.empty() && tuner.dabNode.empty())) {
        error = atLine(enumerationLine, "the enumerated tuner has no id of 1 to 74 bytes, or no node");
        return nullptr;
    }
    // Only the messages about this tuner; before the first one it was as that one was not.
    auto& messages = script->hotplug;
    messages.erase(std::remove_if(messages.begin(), messages.end(),
                                  [&](const auto& entry) { return hotplugId(entry.second) != tuner.id; }),
                   messages.end());
    // If the first message about the tuner says attached, it was absent at the start; with no
    // messages, or a first detach, it was present.
    script->attachedFirst = messages.empty() || messages.front().second[1] != quandrel::HotplugAttached;
    tuner.attachedAtStart = script->attachedFirst;
    return script;
}
