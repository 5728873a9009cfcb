// Encoders for what the simulated tuners receive: RDS groups for FM stations, and the
// programme-associated data of DAB services (dynamic labels and MOT slideshow objects in
// MSC data groups). Plain C++: the driver service builds its broadcasts from these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace broadcast {

// A range of a label or radio text tagged with a content type (DL Plus in DAB, RadioText
// Plus in RDS; both use the same content types, e.g. 1 ITEM.TITLE, 4 ITEM.ARTIST).
struct TextTag {
    uint8_t contentType = 0;
    uint8_t start = 0;                   // index of the first tagged character
    uint8_t length = 0;                  // number of tagged characters (at least 1)

    bool operator==(const TextTag& other) const
    {
        return contentType == other.contentType && start == other.start && length == other.length;
    }
    bool operator!=(const TextTag& other) const { return !(*this == other); }
};

// Content types used by the scenarios.
constexpr uint8_t TagItemTitle = 1;
constexpr uint8_t TagItemAlbum = 2;
constexpr uint8_t TagItemArtist = 4;
constexpr uint8_t TagStationNameLong = 32;
constexpr uint8_t TagProgrammeNow = 33;

// ---- RDS -----------------------------------------------------------------------------

struct RdsProgramme {
    uint16_t pi = 0;
    uint8_t pty = 0;
    bool trafficProgramme = false;
    // Traffic announcements, on the UTC clock so that every listener hears the same one: the
    // TA flag of the 0A/0B groups is set for the first `trafficAnnouncementSeconds` of every
    // `trafficAnnouncementEverySeconds`, counted from midnight UTC (with the defaults below,
    // at each even minute). 0: never; the whole period or more: always.
    int trafficAnnouncementSeconds = 0;
    int trafficAnnouncementEverySeconds = 120;
    std::string ps;                      // UTF-8, at most 8 characters (padded with spaces)
    std::vector<std::string> radioTexts; // UTF-8, each at most 64 characters; cycled
    // RadioText Plus tags of each radio text (index as radioTexts; missing or empty: the
    // text is no tagged item). When any text has tags the station announces RadioText Plus
    // (group 3A, AID 0x4BD7) and sends its tags in group 11A; at most two tags per text.
    std::vector<std::vector<TextTag>> radioTextTags;
    int radioTextSeconds = 15;           // how long each radio text stays on air
    bool versionB = false;               // send 0B/2B groups instead of 0A/2A
    // kHz, sent as a method A list in block C of the 0A groups: the count code with the
    // first frequency, then the others in pairs, the last pair filled with 205 when it holds
    // one frequency alone (an even number of them); an empty list as "no AF" (224, 205).
    // Entries off the FM band (87.6 to 107.9 MHz) or its 100 kHz raster, repeats and those
    // past 25 are not sent.
    std::vector<uint32_t> alternateFrequencies;
};

struct RdsGroup {
    uint16_t blocks[4];                  // A, B, C, D
};

// The group on air at position `index` counted from the moment the station was tuned
// (about 11.4 groups per second). `unixTimeSeconds` and `localOffsetHalfHours` feed the
// clock-time group sent at each minute edge, and `unixTimeSeconds` the traffic announcement
// flag: pass the UTC time at which that group is on air (the current time), not the time of
// the tune.
RdsGroup rdsGroupAt(const RdsProgramme& programme, uint64_t index, int64_t unixTimeSeconds,
                    int localOffsetHalfHours);

// Text in the RDS basic character set; a character without a code becomes a space.
std::vector<uint8_t> encodeRdsText(const std::string& utf8);

// Duration of one RDS group in microseconds (104 bits at 1187.5 bit/s).
constexpr int64_t RdsGroupMicroseconds = 87579;

// ---- DAB programme-associated data -------------------------------------------------

// Text in the EBU Latin based character set of DAB; a character without a code becomes a space.
std::vector<uint8_t> encodeEbuLatin(const std::string& utf8);

// CRC-16 of MSC data groups and dynamic label data groups (x^16 + x^12 + x^5 + 1,
// register preset to ones, result inverted).
uint16_t crc16(const uint8_t* data, size_t length);

// How the header of an MSC data group is laid out. The defaults are what the carousel sends;
// tests and benchmarks build the other forms that receivers meet on the air.
struct MscDataGroupLayout {
    bool extensionField = false;  // a 2-byte extension field before the segment field
    bool userAccess = true;       // a user access field with the transport id
    int endUserAddressBytes = 0;  // end user address bytes after the transport id (0 to 13)
};

// One MSC data group with CRC: `type` 3 (MOT header) or 4 (MOT body) as a rule, segment
// field present, `segment` being the segment's bytes after the MOT segmentation header, which
// this adds. Empty for a segment longer than a MOT segment may be (8189 bytes).
std::vector<uint8_t> mscDataGroup(uint8_t type, uint8_t continuityIndex, uint8_t repetitionIndex,
                                  uint16_t segmentNumber, bool lastSegment, uint16_t transportId,
                                  const std::vector<uint8_t>& segment,
                                  const MscDataGroupLayout& layout = MscDataGroupLayout());

// The MOT header of a slideshow picture (EN 301 234): header core with BodySize,
// HeaderSize, ContentType 2 and `contentSubType`, then TriggerTime "Now" and ContentName.
// The name goes out in EBU Latin (character set 0x0) when it is plain ASCII that reads the
// same there, otherwise in UTF-8 (0xF), so receivers can use non-ASCII names as file names.
std::vector<uint8_t> motHeader(size_t bodySize, int contentSubType, const std::string& contentName);

struct Slide {
    std::string contentName;             // e.g. "velmora/slide1.jpg"
    std::vector<uint8_t> bytes;          // the picture file
    int contentSubType = 1;              // 1 JPEG, 3 PNG
};

struct PadService {
    std::vector<std::string> labels;     // UTF-8 dynamic label texts, at most 128 bytes encoded
    // DL Plus tags of each label (index as labels; missing or empty: no tags). A label with
    // tags is followed by a DL Plus command that links to it; at most four tags per label.
    std::vector<std::vector<TextTag>> labelTags;
    std::vector<Slide> slides;
};

// One item as request 119 hands it out: type 1 a dynamic label (prefix byte, then the whole
// label text in EBU Latin), type 2 one MSC data group.
struct PadItem {
    uint8_t type;
    std::vector<uint8_t> payload;
};

// The DL Plus command segment as the tuner hands it out (no CRC): the prefix (toggle, first,
// last, command 2), the link bit (the toggle of the label the tags belong to) with the length
// of the command field, then the tags command: item toggle, item running and the tags (at
// most four; none gives one DUMMY tag).
std::vector<uint8_t> dlPlusCommand(bool toggle, bool linkToggle, bool itemToggle, bool itemRunning,
                                   const std::vector<TextTag>& tags);

// The programme-associated data of one service as an endless carousel: for each slide a
// dynamic label (with its DL Plus command when it is tagged), the MOT header, the body
// segments and the header again (receivers announce a picture when the next header arrives);
// now and then a label command segment.
class PadCarousel
{
public:
    explicit PadCarousel(const PadService& service, size_t bodySegmentSize = 4096);
    // Items in broadcast order; the stream repeats after size() items. A service without
    // labels and pictures gives size() 0, and item() must not be called then.
    size_t size() const { return items.size(); }
    const PadItem& item(size_t index) const { return items[index % items.size()]; }
    // The transport id used for each slide, in slide order.
    const std::vector<uint16_t>& transportIds() const { return slideTransportIds; }

private:
    std::vector<PadItem> items;
    std::vector<uint16_t> slideTransportIds;
};

} // namespace broadcast
