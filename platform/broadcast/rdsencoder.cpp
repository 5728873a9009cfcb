// The RDS group schedule of a simulated FM station (IEC 62106): PS name, traffic
// announcement flag and alternate frequencies in type 0 groups, radio text in type 2
// groups, slow labelling codes in type 1, and the clock time (4A) once a minute. A station
// whose radio texts are tagged sends RadioText Plus in the slow labelling slots instead:
// the announcement (3A) and the tags (11A) in turn.
//
// `unixTimeSeconds` is the UTC time while group `index` is on air. The clock-time group
// replaces the first group that starts in a new second (counted from the tune) during
// second :00 of a minute, so a caller that asks for every group in turn gets exactly one
// 4A group per minute, close to the minute edge.
#include "broadcast.h"

#include <algorithm>
#include <array>

namespace broadcast {

namespace {

enum class Slot { Basic, RadioText, SlowLabelling };

// About 40 % type 0, 50 % type 2 and 10 % type 1: a full PS name (four type 0 groups)
// every 0.9 s and a 64-character radio text in 16 type 2 groups, about 2.8 s.
constexpr std::array<Slot, 10> Cycle = {
    Slot::Basic, Slot::RadioText, Slot::Basic, Slot::RadioText, Slot::Basic,
    Slot::RadioText, Slot::Basic, Slot::RadioText, Slot::SlowLabelling, Slot::RadioText};
// The same cycle for a station without radio text: its type 2 slots carry the PS name.
constexpr std::array<Slot, 10> CycleWithoutText = {
    Slot::Basic, Slot::Basic, Slot::Basic, Slot::Basic, Slot::Basic,
    Slot::Basic, Slot::Basic, Slot::Basic, Slot::SlowLabelling, Slot::Basic};

constexpr uint8_t ExtendedCountryCode = 0xE0;  // a made-up country for the simulation
constexpr int64_t MicrosecondsPerSecond = 1000000;
constexpr int64_t SecondsPerDay = 86400;
constexpr int64_t MjdOfUnixEpoch = 40587;       // 1970-01-01
constexpr uint8_t AfNone = 224;
constexpr uint8_t AfFiller = 205;
constexpr size_t AfMaxCount = 25;
constexpr uint32_t AfBandStartKhz = 87600;     // code 1
constexpr uint32_t AfBandEndKhz = 107900;      // code 204
constexpr uint32_t AfStepKhz = 100;

// RadioText Plus: the open data application's id, and the group that carries its tags (11A).
constexpr uint16_t RtPlusApplicationId = 0x4BD7;
constexpr int RtPlusTagGroupType = 11;
constexpr unsigned TrafficAnnouncementBit = 0x10;  // in the type-specific bits of 0A/0B

uint16_t blockB(const RdsProgramme& programme, int groupType, bool versionB, unsigned typeSpecific)
{
    return static_cast<uint16_t>((groupType << 12) | (versionB ? 0x0800 : 0)
                                 | (programme.trafficProgramme ? 0x0400 : 0)
                                 | ((programme.pty & 0x1F) << 5) | (typeSpecific & 0x1F));
}

uint16_t pair(uint8_t high, uint8_t low)
{
    return static_cast<uint16_t>((high << 8) | low);
}

// Counts the slots of `kind` before position `index` of the endless cycle.
uint64_t ordinalOf(const std::array<Slot, 10>& cycle, uint64_t index)
{
    const Slot kind = cycle[index % cycle.size()];
    const auto perCycle = static_cast<uint64_t>(std::count(cycle.begin(), cycle.end(), kind));
    const auto before = static_cast<uint64_t>(
        std::count(cycle.begin(), cycle.begin() + static_cast<std::ptrdiff_t>(index % cycle.size()), kind));
    return index / cycle.size() * perCycle + before;
}

std::vector<uint8_t> programmeServiceName(const std::string& ps)
{
    std::vector<uint8_t> name = encodeRdsText(ps);
    name.resize(8, 0x20);
    for (uint8_t& c : name) {
        if (c < 0x20)
            c = 0x20;  // no control codes in a PS name
    }
    return name;
}

// Method A list: (224 + count, first AF), then the others in pairs, the last one filled
// with 205 when it holds one AF alone.
std::vector<uint16_t> alternateFrequencyPairs(const std::vector<uint32_t>& frequencies)
{
    std::vector<uint8_t> codes;
    for (uint32_t khz : frequencies) {
        if (khz < AfBandStartKhz || khz > AfBandEndKhz || khz % AfStepKhz != 0 || codes.size() == AfMaxCount)
            continue;
        const auto code = static_cast<uint8_t>((khz - AfBandStartKhz) / AfStepKhz + 1);
        if (std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(code);
    }
    if (codes.empty())
        return {pair(AfNone, AfFiller)};
    std::vector<uint16_t> pairs = {pair(static_cast<uint8_t>(AfNone + codes.size()), codes[0])};
    for (size_t i = 1; i < codes.size(); i += 2)
        pairs.push_back(pair(codes[i], i + 1 < codes.size() ? codes[i + 1] : AfFiller));
    return pairs;
}

// The radio text as sent: ended by 0x0D when shorter than the maximum, padded with spaces
// to a whole segment.
std::vector<uint8_t> radioTextBytes(const std::string& text, size_t maximum, size_t segmentLength)
{
    std::vector<uint8_t> bytes = encodeRdsText(text);
    if (bytes.size() > maximum)
        bytes.resize(maximum);
    if (bytes.size() < maximum)
        bytes.push_back(0x0D);
    bytes.resize((bytes.size() + segmentLength - 1) / segmentLength * segmentLength, 0x20);
    return bytes;
}

// How many of the changes marked in `changesAt` (one pass over the texts) have happened by
// `period`, counted from the tune: the first text on air is no change.
uint64_t changesBy(const std::vector<bool>& changesAt, uint64_t period)
{
    const auto count = static_cast<uint64_t>(changesAt.size());
    const auto perPass = static_cast<uint64_t>(std::count(changesAt.begin(), changesAt.end(), true));
    uint64_t changes = period / count * perPass;
    for (uint64_t i = 1; i <= period % count; ++i)
        changes += changesAt[i];
    return changes;
}

// The text on air at `index`, the A/B flag and the RadioText Plus item toggle. The A/B flag
// changes with every change of text since the tune (a text that follows an identical one
// keeps it); the item toggle with every new tagged item: a tagged text that does not simply
// go on with the same tagged text before it. An untagged text ends the item before it (its
// running bit is 0), so whatever tagged text comes next is a new item.
struct TextOnAir {
    size_t which;
    bool abFlag;
    bool itemToggle;
};

TextOnAir textOnAir(const RdsProgramme& programme, uint64_t index, size_t maximum)
{
    const size_t count = programme.radioTexts.size();
    const int64_t seconds = std::max(1, programme.radioTextSeconds);
    const uint64_t period = static_cast<uint64_t>(
        static_cast<int64_t>(index) * RdsGroupMicroseconds / MicrosecondsPerSecond / seconds);
    const auto textAt = [&](size_t i) { return radioTextBytes(programme.radioTexts[i], maximum, 1); };
    const std::vector<TextTag> none;
    const auto tagsAt = [&](size_t i) -> const std::vector<TextTag>& {
        return i < programme.radioTextTags.size() ? programme.radioTextTags[i] : none;
    };
    std::vector<bool> textChangesAt(count);  // text i differs from the one before it
    std::vector<bool> itemChangesAt(count);  // text i starts a new tagged item
    for (size_t i = 0; i < count; ++i) {
        const size_t before = (i + count - 1) % count;
        const bool sameText = textAt(i) == textAt(before);
        textChangesAt[i] = !sameText;
        itemChangesAt[i] = !tagsAt(i).empty() && !(sameText && tagsAt(before) == tagsAt(i));
    }
    return {static_cast<size_t>(period % count), changesBy(textChangesAt, period) % 2 == 1,
            changesBy(itemChangesAt, period) % 2 == 1};
}

bool isClockTimeSlot(uint64_t index, int64_t unixTimeSeconds)
{
    if (unixTimeSeconds % 60 != 0)
        return false;
    const auto start = static_cast<int64_t>(index) * RdsGroupMicroseconds;
    return index == 0 || start / MicrosecondsPerSecond != (start - RdsGroupMicroseconds) / MicrosecondsPerSecond;
}

RdsGroup clockTime(const RdsProgramme& programme, int64_t unixTimeSeconds, int localOffsetHalfHours)
{
    int64_t days = unixTimeSeconds / SecondsPerDay;
    int64_t secondOfDay = unixTimeSeconds % SecondsPerDay;
    if (secondOfDay < 0) {
        secondOfDay += SecondsPerDay;
        --days;
    }
    const auto mjd = static_cast<uint32_t>(days + MjdOfUnixEpoch) & 0x1FFFF;
    const auto hour = static_cast<unsigned>(secondOfDay / 3600);
    const auto minute = static_cast<unsigned>(secondOfDay / 60 % 60);
    const bool behind = localOffsetHalfHours < 0;
    const auto offset = static_cast<unsigned>(std::min(24, behind ? -localOffsetHalfHours : localOffsetHalfHours));
    return {{programme.pi, blockB(programme, 4, false, mjd >> 15),
             static_cast<uint16_t>(((mjd & 0x7FFF) << 1) | (hour >> 4)),
             static_cast<uint16_t>(((hour & 0x0F) << 12) | (minute << 6) | (behind ? 0x20 : 0) | offset)}};
}

// The first seconds of each period on the UTC clock.
bool announcingTraffic(const RdsProgramme& programme, int64_t unixTimeSeconds)
{
    const int64_t every = std::max(1, programme.trafficAnnouncementEverySeconds);
    const int64_t intoPeriod = (unixTimeSeconds % every + every) % every;
    return intoPeriod < programme.trafficAnnouncementSeconds;
}

RdsGroup basicTuning(const RdsProgramme& programme, uint64_t ordinal, int64_t unixTimeSeconds)
{
    const unsigned segment = ordinal % 4;
    const std::vector<uint8_t> name = programmeServiceName(programme.ps);
    // TA, music, and the decoder identification bit of this segment: only d0 (stereo) set.
    const unsigned typeSpecific = (announcingTraffic(programme, unixTimeSeconds) ? TrafficAnnouncementBit : 0) | 0x08
        | (segment == 3 ? 0x04 : 0) | segment;
    uint16_t blockC = programme.pi;
    if (!programme.versionB) {
        const std::vector<uint16_t> pairs = alternateFrequencyPairs(programme.alternateFrequencies);
        blockC = pairs[ordinal % pairs.size()];
    }
    return {{programme.pi, blockB(programme, 0, programme.versionB, typeSpecific), blockC,
             pair(name[2 * segment], name[2 * segment + 1])}};
}

RdsGroup radioText(const RdsProgramme& programme, uint64_t index, uint64_t ordinal)
{
    const size_t maximum = programme.versionB ? 32 : 64;
    const size_t perGroup = programme.versionB ? 2 : 4;
    const TextOnAir onAir = textOnAir(programme, index, maximum);
    const std::vector<uint8_t> text = radioTextBytes(programme.radioTexts[onAir.which], maximum, perGroup);
    const size_t segment = ordinal % (text.size() / perGroup);
    const uint8_t* chars = &text[segment * perGroup];
    const unsigned typeSpecific = (onAir.abFlag ? 0x10 : 0) | static_cast<unsigned>(segment);
    if (programme.versionB)
        return {{programme.pi, blockB(programme, 2, true, typeSpecific), programme.pi, pair(chars[0], chars[1])}};
    return {{programme.pi, blockB(programme, 2, false, typeSpecific), pair(chars[0], chars[1]),
             pair(chars[2], chars[3])}};
}

// Type 1: no paging; version A carries the extended country code (variant 0), both
// versions "no programme item number" in block D.
RdsGroup slowLabelling(const RdsProgramme& programme)
{
    const uint16_t blockC = programme.versionB ? programme.pi : ExtendedCountryCode;
    return {{programme.pi, blockB(programme, 1, programme.versionB, 0), blockC, 0}};
}

bool hasRadioTextPlus(const RdsProgramme& programme)
{
    return std::any_of(programme.radioTextTags.begin(), programme.radioTextTags.end(),
                       [](const std::vector<TextTag>& tags) { return !tags.empty(); });
}

// 3A: the tags travel in group 11A; message bits 0 (template 0); the application id.
RdsGroup radioTextPlusAnnouncement(const RdsProgramme& programme)
{
    return {{programme.pi, blockB(programme, 3, false, RtPlusTagGroupType << 1), 0, RtPlusApplicationId}};
}

// 11A: item toggle and running, then two tags of 6 + 6 + 6 and 6 + 6 + 5 bits (length
// markers are the length minus one). The toggle flips when another tagged item goes on air.
RdsGroup radioTextPlusTags(const RdsProgramme& programme, uint64_t index)
{
    const size_t maximum = programme.versionB ? 32 : 64;
    const TextOnAir onAir = textOnAir(programme, index, maximum);
    const std::vector<TextTag> none;
    const std::vector<TextTag>& tags =
        onAir.which < programme.radioTextTags.size() ? programme.radioTextTags[onAir.which] : none;
    const TextTag empty;
    const TextTag& first = !tags.empty() ? tags[0] : empty;
    const TextTag& second = tags.size() > 1 ? tags[1] : empty;
    const auto lengthMarker = [](const TextTag& tag, unsigned mask) {
        return tag.length > 0 ? static_cast<unsigned>(tag.length - 1) & mask : 0u;
    };
    const unsigned type1 = first.contentType & 0x3F;
    const unsigned type2 = second.contentType & 0x3F;
    const unsigned typeSpecific = (onAir.itemToggle ? 0x10 : 0) | (!tags.empty() ? 0x08 : 0) | (type1 >> 3);
    const auto blockC = static_cast<uint16_t>(((type1 & 0x07) << 13) | ((first.start & 0x3Fu) << 7)
                                              | (lengthMarker(first, 0x3F) << 1) | (type2 >> 5));
    const auto blockD = static_cast<uint16_t>(((type2 & 0x1F) << 11) | ((second.start & 0x3Fu) << 5)
                                              | lengthMarker(second, 0x1F));
    return {{programme.pi, blockB(programme, RtPlusTagGroupType, false, typeSpecific), blockC, blockD}};
}

} // namespace

RdsGroup rdsGroupAt(const RdsProgramme& programme, uint64_t index, int64_t unixTimeSeconds,
                    int localOffsetHalfHours)
{
    if (isClockTimeSlot(index, unixTimeSeconds))
        return clockTime(programme, unixTimeSeconds, localOffsetHalfHours);

    const auto& cycle = programme.radioTexts.empty() ? CycleWithoutText : Cycle;
    switch (cycle[index % cycle.size()]) {
    case Slot::Basic:
        return basicTuning(programme, ordinalOf(cycle, index), unixTimeSeconds);
    case Slot::RadioText:
        return radioText(programme, index, ordinalOf(cycle, index));
    case Slot::SlowLabelling:
        if (hasRadioTextPlus(programme)) {
            return ordinalOf(cycle, index) % 2 == 0 ? radioTextPlusAnnouncement(programme)
                                                    : radioTextPlusTags(programme, index);
        }
        break;
    }
    return slowLabelling(programme);
}

} // namespace broadcast
