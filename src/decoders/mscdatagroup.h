// MSC data groups that carry MOT objects (slideshow pictures), read layer by layer: the data
// group header, the session header, the MOT header extension parameters and the ContentName.
// Each layer checks what it reads against the group's length, so a short or damaged group
// from the air is never read past its end.
#pragma once

#include <QtGlobal>

#include <functional>

namespace mot {

constexpr quint8 HeaderGroupType = 3;  // the group carries (part of) a MOT header
constexpr quint8 BodyGroupType = 4;    // the group carries (part of) a MOT body
constexpr quint8 ContentNameParameter = 0x0C;

// A ContentName parameter as found in a header: the length of its data field (character set
// byte and name) and the name itself, which ends at the field's end or at a NUL byte.
struct ContentName {
    int fieldLength = 0;
    const char* text = nullptr;
    int textLength = 0;
};
using ContentNameHandler = std::function<void(const ContentName& name)>;

// How the walk over a header's extension parameters ended.
enum class HeaderWalk {
    Ended,          // no more parameters, or a data field ran into the CRC (the walk stops there)
    NameAbsent,     // a ContentName without a usable data field: the header names nothing
    OutOfBounds,    // a variable-length parameter whose length indicator runs into the CRC
};

struct MotDataGroup {
    bool readable = false;      // false: the group ends inside its own session header
    quint8 type = 0;            // data group type (low 4 bits of the first byte)
    bool headerPhase = false;   // the group belongs to a header (type 3, or an earlier type 3)
    quint16 transportId = 0;    // 0 when the group has no user access field
    int dataField = 0;          // offset of the data field; may lie at or past the end
    // Header groups.
    HeaderWalk walk = HeaderWalk::Ended;
    // Body groups: the body bytes after the segmentation header, up to the CRC.
    const unsigned char* body = nullptr;
    int bodyLength = 0;
};

// Reads one data group of `length` bytes. `headerPhase` is the phase the previous groups left:
// type 3 starts a header, type 4 a body, any other type continues the phase. In a header,
// `onContentName` is called for every ContentName met, in order.
MotDataGroup parseMotDataGroup(const unsigned char* data, int length, bool headerPhase,
                               const ContentNameHandler& onContentName);

} // namespace mot
