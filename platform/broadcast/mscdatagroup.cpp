// MSC data groups (EN 300 401) as the MOT slideshow uses them, and their CRC-16, which
// dynamic label data groups share.
#include "broadcast.h"

namespace broadcast {

namespace {
constexpr size_t MaxMotSegmentSize = 8189;  // 13-bit size field, data field of 8191 bytes
}

uint16_t crc16(const uint8_t* data, size_t length)
{
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < length; ++i) {
        crc ^= static_cast<uint16_t>(data[i]) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x1021)
                                 : static_cast<uint16_t>(crc << 1);
    }
    return static_cast<uint16_t>(~crc);
}

// A segment larger than a MOT segment may be (8189 bytes) cannot be framed: the result is
// then empty rather than a data group with a truncated size field.
std::vector<uint8_t> mscDataGroup(uint8_t type, uint8_t continuityIndex, uint8_t repetitionIndex,
                                  uint16_t segmentNumber, bool lastSegment, uint16_t transportId,
                                  const std::vector<uint8_t>& segment, const MscDataGroupLayout& layout)
{
    if (segment.size() > MaxMotSegmentSize || layout.endUserAddressBytes < 0 || layout.endUserAddressBytes > 13)
        return {};

    std::vector<uint8_t> group;
    group.reserve(segment.size() + 13 + size_t(layout.endUserAddressBytes));
    // CRC and segment field present.
    group.push_back(static_cast<uint8_t>((layout.extensionField ? 0x80 : 0) | 0x40 | 0x20
                                         | (layout.userAccess ? 0x10 : 0) | (type & 0x0F)));
    group.push_back(static_cast<uint8_t>(((continuityIndex & 0x0F) << 4) | (repetitionIndex & 0x0F)));
    if (layout.extensionField)
        group.insert(group.end(), 2, 0);
    const uint16_t segmentField = static_cast<uint16_t>((lastSegment ? 0x8000 : 0) | (segmentNumber & 0x7FFF));
    group.push_back(static_cast<uint8_t>(segmentField >> 8));
    group.push_back(static_cast<uint8_t>(segmentField & 0xFF));
    if (layout.userAccess) {
        // Transport id flag, the length of what follows, two bytes of transport id and the
        // end user address.
        group.push_back(static_cast<uint8_t>(0x10 | (2 + layout.endUserAddressBytes)));
        group.push_back(static_cast<uint8_t>(transportId >> 8));
        group.push_back(static_cast<uint8_t>(transportId & 0xFF));
        group.insert(group.end(), size_t(layout.endUserAddressBytes), 0x55);
    }
    // MOT segmentation header: repetition count 0, then the segment size.
    const auto segmentSize = static_cast<uint16_t>(segment.size());
    group.push_back(static_cast<uint8_t>(segmentSize >> 8));
    group.push_back(static_cast<uint8_t>(segmentSize & 0xFF));
    group.insert(group.end(), segment.begin(), segment.end());

    const uint16_t crc = crc16(group.data(), group.size());
    group.push_back(static_cast<uint8_t>(crc >> 8));
    group.push_back(static_cast<uint8_t>(crc & 0xFF));
    return group;
}

} // namespace broadcast
