// A capture (docs/capture-format.md) arranged for playing back as a tuner: the tuner it
// enumerated, the hot-plug messages about it, and the answers of its requests grouped by
// what was tuned when they were recorded (the band and frequency, and for DAB data the
// service): for each group the answers of each state-like request in time order (DAB status,
// FM statistics, DAB time, ensemble information, the services, the scans' progress) and the
// streams in time order (RDS groups, DAB data items).
#pragma once

#include "scenario.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

struct CaptureEvent;

struct ReplayKey {
    enum class Band : uint8_t { Dab, Fm };
    enum class What : uint8_t { Untuned, Station, Scan };

    Band band = Band::Fm;
    What what = What::Untuned;
    uint32_t frequency = 0;        // kHz, for a station
    bool hasService = false;       // DAB: the service tuned
    uint32_t service = 0;

    // The key of what the whole ensemble answers (all but the data of one service).
    ReplayKey withoutService() const
    {
        ReplayKey key = *this;
        key.hasService = false;
        key.service = 0;
        return key;
    }
    bool operator<(const ReplayKey& other) const
    {
        return std::tie(band, what, frequency, hasService, service)
            < std::tie(other.band, other.what, other.frequency, other.hasService, other.service);
    }
};

struct ReplayAnswer {
    int64_t t = 0;                 // ms into the capture
    int rc = 0;
    std::vector<uint8_t> record;
};

// One item of a stream: an RDS record (14 bytes), or a DAB data item (its payload).
struct ReplayItem {
    int64_t due = 0;               // ms into the capture; items fetched at once share the first's
    std::vector<uint8_t> bytes;
    uint8_t type = 0;              // DAB data: label or data group
    bool more = false;             // DAB data: fetched with more items waiting
};

struct ReplayPart {
    // By request and, for the service list, the index asked.
    std::map<std::pair<unsigned long, int>, std::vector<ReplayAnswer>> answers;
    std::vector<ReplayItem> items;
};

using HotplugBytes = std::array<uint8_t, 81>;

class ReplayScript
{
public:
    // Reads and arranges the capture at `path`; null with `error` naming the line at fault.
    static std::shared_ptr<const ReplayScript> load(const std::string& path, std::string& error);

    const ScenarioDevice& device() const { return tuner; }
    const std::vector<uint8_t>& enumerationRecord() const { return enumeration; }
    bool attachedAtStart() const { return attachedFirst; }
    // The hot-plug messages about the tuner, at their times (ms).
    const std::vector<std::pair<int64_t, HotplugBytes>>& notifications() const { return hotplug; }
    // What of the capture the replay leaves out, each with its line and why.
    const std::vector<std::string>& warnings() const { return skipped; }
    // The time of the capture's last event (ms).
    int64_t durationMs() const { return duration; }
    const ReplayPart* part(const ReplayKey& key) const;
    const std::map<ReplayKey, ReplayPart>& allParts() const { return parts; }
    // Whether anything was recorded while `key` was tuned.
    bool knows(const ReplayKey& key) const;

    // The band a request belongs to; false for requests of neither (audio).
    static bool bandOf(unsigned long request, ReplayKey::Band& band);

private:
    void addHotplugRead(const CaptureEvent& event);

    ScenarioDevice tuner;
    std::vector<uint8_t> enumeration;
    bool attachedFirst = true;
    std::vector<std::pair<int64_t, HotplugBytes>> hotplug;
    std::vector<std::string> skipped;
    int64_t duration = 0;
    std::map<ReplayKey, ReplayPart> parts;
};
