// MSC data groups that carry MOT objects (slideshow pictures), read layer by layer: the data
// group header with its CRC, the session header (segment number, last flag, transport id),
// the MOT segmentation header, and in a reassembled MOT header the header core and the
// extension parameters with the ContentName. Each layer checks what it reads against the
// bytes it was given, so a short or damaged group from the air is never read past its end.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace mot {

constexpr quint8 HeaderGroupType = 3;  // the group carries (a segment of) a MOT header
constexpr quint8 BodyGroupType = 4;    // the group carries (a segment of) a MOT body
constexpr quint8 ContentNameParameter = 0x0C;

// The CRC of MSC data groups (CRC-16 CCITT, the one's complement of the remainder).
quint16 dataGroupCrc(const unsigned char* data, int length);

// One MSC data group.
struct DataGroup {
    bool readable = false;       // its headers lie within its bytes (and its CRC, if any, is right)
    bool crcFailed = false;      // it carries a CRC that does not match: not readable
    quint8 type = 0;             // data group type (low 4 bits of the first byte)
    bool segmented = false;      // it has a segment field
    quint16 segmentNumber = 0;
    bool lastSegment = false;
    bool hasTransportId = false;
    quint16 transportId = 0;
    // The segment's bytes: after the MOT segmentation header, up to the CRC (or the end).
    const unsigned char* segment = nullptr;
    int segmentLength = 0;
};

DataGroup readDataGroup(const unsigned char* data, int length);

// How the walk over a header's extension parameters ended.
enum class HeaderWalk {
    Ended,          // no more parameters, or a data field ran past the header (the walk stops there)
    NameAbsent,     // a ContentName without a usable data field: the header names nothing
    OutOfBounds,    // a variable-length parameter whose length indicator lies past the header
};

// A reassembled MOT header: the header core and the ContentName, if it has one.
struct MotHeader {
    bool coreRead = false;       // the 7-byte header core was there
    quint32 bodySize = 0;
    quint16 headerSize = 0;
    quint8 contentType = 0;
    quint16 contentSubType = 0;
    HeaderWalk walk = HeaderWalk::Ended;
    bool hasName = false;
    int nameFieldLength = 0;     // the ContentName's data field: character set byte and name
    quint8 characterSet = 0;
    QByteArray name;             // up to the field's end or its first NUL byte
};

MotHeader readMotHeader(const QByteArray& header);

} // namespace mot
