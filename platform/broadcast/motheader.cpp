// MOT header of one slideshow picture in header mode (EN 301 234).
#include "broadcast.h"

namespace broadcast {

namespace {

constexpr uint8_t ContentTypeImage = 2;
constexpr uint8_t ParamTriggerTime = 0x05;
constexpr uint8_t ParamContentName = 0x0C;
constexpr uint8_t CharsetEbuLatin = 0x00;
constexpr uint8_t CharsetUtf8 = 0xF0;
// The whole header travels in one MOT segment (at most 8189 bytes): core 7, TriggerTime 5,
// ContentName parameter byte, two length bytes and the character set byte leave this much.
constexpr size_t MaxNameLength = 8189 - 7 - 5 - 4;

// Printable ASCII except the positions where EBU Latin has other characters ($ \ ^ ` { | } ~).
bool readsSameInEbuLatin(const std::string& text)
{
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7A || byte == 0x24 || byte == 0x5C || byte == 0x5E || byte == 0x60)
            return false;
    }
    return true;
}

void appendContentName(std::vector<uint8_t>& header, const std::string& name)
{
    const std::string usable = name.substr(0, MaxNameLength);
    const size_t dataFieldLength = usable.size() + 1;  // character set byte + name
    header.push_back(0xC0 | ParamContentName);           // PLI 3: length indicator follows
    if (dataFieldLength <= 127) {
        header.push_back(static_cast<uint8_t>(dataFieldLength));
    } else {
        header.push_back(static_cast<uint8_t>(0x80 | (dataFieldLength >> 8)));
        header.push_back(static_cast<uint8_t>(dataFieldLength & 0xFF));
    }
    header.push_back(readsSameInEbuLatin(usable) ? CharsetEbuLatin : CharsetUtf8);
    header.insert(header.end(), usable.begin(), usable.end());
}

} // namespace

std::vector<uint8_t> motHeader(size_t bodySize, int contentSubType, const std::string& contentName)
{
    std::vector<uint8_t> header(7, 0);  // the core, filled in once the size is known
    header.push_back(0x80 | ParamTriggerTime);  // PLI 2: four bytes, all zero = "Now"
    header.insert(header.end(), 4, 0);
    appendContentName(header, contentName);

    const auto body = static_cast<uint32_t>(bodySize & 0x0FFFFFFF);
    const auto headerSize = static_cast<uint32_t>(header.size() & 0x1FFF);
    const auto subType = static_cast<uint32_t>(contentSubType & 0x1FF);
    header[0] = static_cast<uint8_t>(body >> 20);
    header[1] = static_cast<uint8_t>(body >> 12);
    header[2] = static_cast<uint8_t>(body >> 4);
    header[3] = static_cast<uint8_t>(((body & 0x0F) << 4) | (headerSize >> 9));
    header[4] = static_cast<uint8_t>(headerSize >> 1);
    header[5] = static_cast<uint8_t>(((headerSize & 1) << 7) | (ContentTypeImage << 1) | (subType >> 8));
    header[6] = static_cast<uint8_t>(subType & 0xFF);
    return header;
}

} // namespace broadcast
