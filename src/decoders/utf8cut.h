// Cutting UTF-8 text to a number of bytes without splitting a character: labels are stored in
// fixed fields and picture paths have a length limit.
#pragma once

#include <QByteArray>

// The length of the longest start of `utf8` that holds at most `maxBytes` bytes and does not
// end inside a character (a cut never keeps a lead byte without its continuation bytes).
inline int utf8CutLength(const QByteArray &utf8, int maxBytes)
{
    if (utf8.size() <= maxBytes)
        return utf8.size();
    int cut = maxBytes;
    while (cut > 0 && (uchar(utf8.at(cut)) & 0xC0) == 0x80)
        --cut;  // utf8[cut] continues a character: cut before that character
    return cut;
}
