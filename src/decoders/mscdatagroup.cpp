/*
 * Turns the raw bytes of one MSC data group into a DataGroup and an assembled MOT header into a
 * MotHeader. readDataGroup first checks the optional CRC and narrows the readable range to the
 * bytes before it. readSessionHeader then walks the flag byte, the segment field and the user
 * access field, and the two-byte segmentation header gives the segment's length. readMotHeader
 * unpacks the bit fields of the 7-byte core and walks the extension parameters for the
 * ContentName. Every read is bounded by an end index, so short input shows up in a result flag
 * (readable, coreRead, walk) instead of a read past the buffer.
 */
#include "decoders/mscdatagroup.h"

#include <cstring>

namespace mot {
namespace {

constexpr quint8 ExtensionFlag = 0x80;
constexpr quint8 CrcFlag = 0x40;
constexpr quint8 SegmentFlag = 0x20;
constexpr quint8 UserAccessFlag = 0x10;
constexpr quint8 TypeMask = 0x0F;
constexpr quint8 TransportIdFlag = 0x10;
constexpr quint8 LengthIndicatorMask = 0x0F;
constexpr int ExtensionFieldSize = 2;
constexpr int SegmentFieldSize = 2;
constexpr int SegmentationHeaderSize = 2;
constexpr int HeaderCoreSize = 7;
constexpr int CrcSize = 2;
// A ContentName whose 15-bit long-form length exceeds this is taken as no name at all
// (NameAbsent).
constexpr int LongestContentName = 256;  // in the 15-bit length form

// The data group header and the session header: type, segment field and transport id. Returns
// where the data field starts, or -1 when the group ends before the bytes that say so.
int readSessionHeader(const unsigned char* data, int end, DataGroup& group)
{
    // The walk always starts past the first two bytes (p begins at 2), so a group shorter than
    // that is not read.
    if (end < 2)
        return -1;
    const quint8 flags = data[0];
    group.type = flags & TypeMask;
    // Example: flags 0xA3 (extension, segment flag, type 3) give p = 4, so the segment field
    // occupies bytes 4 and 5.
    int p = 2 + ((flags & ExtensionFlag) ? ExtensionFieldSize : 0);
    if (flags & SegmentFlag) {
        if (end < p + SegmentFieldSize)
            return -1;
        group.segmented = true;
        group.lastSegment = data[p] & 0x80;
        // The segment number is 15 bits under the last-segment flag: bytes 0x80 0x05 mean segment
        // 5, flagged last.
        group.segmentNumber = quint16(((data[p] & 0x7F) << 8) | data[p + 1]);
        p += SegmentFieldSize;
    }
    if (flags & UserAccessFlag) {
        if (end < p + 1)
            return -1;
        const quint8 access = data[p++];
        const int fieldLength = access & LengthIndicatorMask;
        if (end < p + fieldLength)
            return -1;
        // The transport id is taken only when the field holds at least two bytes; the whole field
        // of fieldLength bytes is skipped either way.
        if ((access & TransportIdFlag) && fieldLength >= 2) {
            group.hasTransportId = true;
            group.transportId = quint16((data[p] << 8) | data[p + 1]);
        }
        p += fieldLength;  // the transport id and the end user address
    }
    return p;
}

} // namespace

quint16 dataGroupCrc(const unsigned char* data, int length)
{
    // Starts at 0xFFFF, shifts MSB first with polynomial 0x1021 and inverts the result;
    // readDataGroup runs it over every byte before the two CRC bytes.
    quint16 crc = 0xFFFF;
    for (int i = 0; i < length; ++i) {
        crc ^= quint16(data[i] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return quint16(~crc);
}

DataGroup readDataGroup(const unsigned char* data, int length)
{
    DataGroup group;
    if (!data || length < 1)
        return group;
    int end = length;
    if (data[0] & CrcFlag) {
        // A group with a CRC needs its two header bytes plus the two CRC bytes; from here on `end`
        // excludes the CRC, so no later layer reads it as data.
        if (length < CrcSize + 2)
            return group;
        end = length - CrcSize;
        const quint16 sent = quint16((data[end] << 8) | data[end + 1]);
        if (sent != dataGroupCrc(data, end)) {
            group.crcFailed = true;
            return group;
        }
    }
    const int dataField = readSessionHeader(data, end, group);
    // Any early return leaves readable false; crcFailed is set only when a CRC was present and did
    // not match.
    if (dataField < 0 || end < dataField + SegmentationHeaderSize)
        return group;
    // The size is the low 13 bits of the two bytes: 0x01 0x40 gives 320. The top three bits of the
    // first byte are not read here.
    const int segmentSize = ((data[dataField] & 0x1F) << 8) | data[dataField + 1];
    const int segmentStart = dataField + SegmentationHeaderSize;
    // A segment may end before `end`; any bytes between it and the CRC are ignored.
    if (segmentSize > end - segmentStart)
        return group;  // the segment would run past the group
    group.segment = data + segmentStart;
    group.segmentLength = segmentSize;
    group.readable = true;
    return group;
}

MotHeader readMotHeader(const QByteArray& header)
{
    MotHeader result;
    const auto* data = reinterpret_cast<const unsigned char*>(header.constData());
    if (header.size() < HeaderCoreSize)
        return result;
    result.coreRead = true;
    // Bit-packed core: 28-bit body size, 13-bit header size, 6-bit content type, 9-bit subtype.
    // Example: core bytes 00 00 10 00 give a body size of 0x10 << 4 = 256.
    result.bodySize = (quint32(data[0]) << 20) | (quint32(data[1]) << 12) | (quint32(data[2]) << 4) | (data[3] >> 4);
    result.headerSize = quint16(((data[3] & 0x0F) << 9) | (data[4] << 1) | (data[5] >> 7));
    result.contentType = quint8((data[5] >> 1) & 0x3F);
    result.contentSubType = quint16(((data[5] & 0x01) << 8) | data[6]);

    // The extension parameters end with the header: no length indicator or data field is read
    // past it.
    const int end = result.headerSize >= HeaderCoreSize ? qMin(int(result.headerSize), header.size())
                                                        : header.size();
    int p = HeaderCoreSize;
    while (p < end) {
        // The top two bits give the data field's form: 0 none, 1 one byte, 2 four bytes, 3 a
        // length indicator follows. A ContentName with form 0 means the header names nothing.
        const int pli = data[p] >> 6;
        const quint8 id = data[p] & 0x3F;
        ++p;
        int fieldLength = 0;
        switch (pli) {
        case 0:
            if (id == ContentNameParameter) {
                result.walk = HeaderWalk::NameAbsent;
                return result;
            }
            continue;
        case 1:
            fieldLength = 1;
            break;
        case 2:
            fieldLength = 4;
            break;
        default: {
            if (p >= end) {
                result.walk = HeaderWalk::OutOfBounds;
                return result;
            }
            const quint8 indicator = data[p++];
            // In the long form the indicator's 7 bits and the next byte make 15 bits: 0x81 0x02
            // gives 258.
            const bool longForm = indicator & 0x80;
            fieldLength = indicator & 0x7F;
            if (longForm) {
                if (p >= end) {
                    result.walk = HeaderWalk::OutOfBounds;
                    return result;
                }
                fieldLength = (fieldLength << 8) | data[p++];
            }
            if (id == ContentNameParameter
                && (fieldLength == 0 || (longForm && fieldLength > LongestContentName))) {
                result.walk = HeaderWalk::NameAbsent;
                return result;
            }
            break;
        }
        }
        // This ends the walk with walk still Ended. OutOfBounds is reserved for a length indicator
        // that lies past the header.
        if (fieldLength > end - p)
            return result;  // the data field runs past the header: read no further
        if (id == ContentNameParameter) {
            // The first byte is the character set indicator; the name ends at a NUL byte.
            const auto* text = reinterpret_cast<const char*>(data + p + 1);
            result.hasName = true;
            result.nameFieldLength = fieldLength;
            result.characterSet = quint8(data[p] >> 4);
            // strnlen is bounded by the field, so no NUL is required. A field of length 1 leaves
            // hasName true with an empty name.
            result.name = QByteArray(text, fieldLength > 1 ? int(strnlen(text, size_t(fieldLength - 1))) : 0);
        }
        p += fieldLength;
    }
    return result;
}

} // namespace mot
