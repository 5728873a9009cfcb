#include "decoders/mscdatagroup.h"

#include <cstring>

namespace mot {
namespace {

constexpr quint8 ExtensionFlag = 0x80;
constexpr quint8 UserAccessFlag = 0x10;
constexpr quint8 TypeMask = 0x0F;
constexpr quint8 LengthIndicatorMask = 0x0F;
constexpr int SegmentFieldSize = 2;
constexpr int SegmentationHeaderSize = 2;
constexpr int HeaderCoreSize = 7;
constexpr int CrcSize = 2;
constexpr int LongestContentName = 256;  // in the 15-bit length form

// Data group header and session header: type, transport id and where the data field starts.
// False when the group ends before the bytes that say so.
bool readSessionHeader(const unsigned char* data, int length, MotDataGroup& group)
{
    if (length < 1)
        return false;
    const quint8 flags = data[0];
    // The segment field is always taken as present, after the optional extension field.
    const int segmentField = (flags & ExtensionFlag) ? 4 : 2;
    const int userAccess = segmentField + SegmentFieldSize;
    if (flags & UserAccessFlag) {
        if (length < userAccess + 3)
            return false;
        group.transportId = quint16((data[userAccess + 1] << 8) | data[userAccess + 2]);
        group.dataField = userAccess + 1 + (data[userAccess] & LengthIndicatorMask);
    } else {
        group.transportId = 0;
        group.dataField = userAccess;
    }
    group.type = flags & TypeMask;
    return true;
}

ContentName readContentName(const unsigned char* field, int fieldLength)
{
    ContentName name;
    name.fieldLength = fieldLength;
    // The first byte is the character set indicator.
    name.text = reinterpret_cast<const char*>(field + 1);
    name.textLength = fieldLength > 1 ? int(strnlen(name.text, size_t(fieldLength - 1))) : 0;
    return name;
}

// The extension parameters after the segmentation header and the header core. They end
// where the CRC starts: no length indicator or data field is read from the CRC or beyond.
HeaderWalk walkHeaderParameters(const unsigned char* data, int length, int dataField,
                                const ContentNameHandler& onContentName)
{
    const int end = length - CrcSize;
    int p = dataField + SegmentationHeaderSize + HeaderCoreSize;
    while (p < end) {
        const int pli = data[p] >> 6;
        const quint8 id = data[p] & 0x3F;
        ++p;
        int fieldLength = 0;
        switch (pli) {
        case 0:
            if (id == ContentNameParameter)
                return HeaderWalk::NameAbsent;
            continue;
        case 1:
            fieldLength = 1;
            break;
        case 2:
            fieldLength = 4;
            break;
        default: {
            if (p >= end)
                return HeaderWalk::OutOfBounds;
            const quint8 indicator = data[p++];
            const bool longForm = indicator & 0x80;
            fieldLength = indicator & 0x7F;
            if (longForm) {
                if (p >= end)
                    return HeaderWalk::OutOfBounds;
                fieldLength = (fieldLength << 8) | data[p++];
            }
            if (id == ContentNameParameter
                && (fieldLength == 0 || (longForm && fieldLength > LongestContentName)))
                return HeaderWalk::NameAbsent;
            break;
        }
        }
        if (fieldLength > end - p)
            return HeaderWalk::Ended;  // the data field runs past the parameters: read no further
        if (id == ContentNameParameter)
            onContentName(readContentName(data + p, fieldLength));
        p += fieldLength;
    }
    return HeaderWalk::Ended;
}

} // namespace

MotDataGroup parseMotDataGroup(const unsigned char* data, int length, bool headerPhase,
                               const ContentNameHandler& onContentName)
{
    MotDataGroup group;
    if (!data || !readSessionHeader(data, length, group))
        return group;
    group.readable = true;
    if (group.type == HeaderGroupType)
        headerPhase = true;
    else if (group.type == BodyGroupType)
        headerPhase = false;
    group.headerPhase = headerPhase;

    if (headerPhase) {
        group.walk = walkHeaderParameters(data, length, group.dataField, onContentName);
    } else {
        const int bodyStart = group.dataField + SegmentationHeaderSize;
        if (length - bodyStart > CrcSize) {
            group.body = data + bodyStart;
            group.bodyLength = length - bodyStart - CrcSize;
        }
    }
    return group;
}

} // namespace mot
