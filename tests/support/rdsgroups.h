// RDS groups for the tests of their decoding: written as four hex words (blocks A to D, as
// the captures list them) or composed from their fields.
#pragma once

#include <QByteArray>
#include <QVector>

#include <initializer_list>

using Groups = QVector<QByteArray>;

namespace rds {

// "53C5 3558 0000 4BD7" -> the eight block bytes.
inline QByteArray group(const char* words)
{
    return QByteArray::fromHex(QByteArray(words).replace(' ', ""));
}

inline Groups groups(std::initializer_list<const char*> words)
{
    Groups result;
    for (const char* w : words)
        result.append(group(w));
    return result;
}

inline Groups groups(const QVector<const char*>& words)
{
    Groups result;
    for (const char* w : words)
        result.append(group(w));
    return result;
}

// A group of the test station (PI 9E04, PTY 10, TP 0): type, version, the low five bits of
// block B, blocks C and D.
inline QByteArray composed(int type, bool versionB, int lowBits, quint16 c, quint16 d, int pty = 10)
{
    const quint16 b = quint16((type << 12) | (versionB ? 0x0800 : 0) | (pty << 5) | (lowBits & 0x1F));
    QByteArray blocks;
    for (quint16 word : {quint16(0x9E04), b, versionB ? quint16(0x9E04) : c, d}) {
        blocks.append(char(word >> 8));
        blocks.append(char(word & 0xFF));
    }
    return blocks;
}

inline quint16 pair(const QByteArray& two, int at)
{
    return quint16((quint8(two.at(at)) << 8) | quint8(two.at(at + 1)));
}

inline QByteArray ps(int segment, const QByteArray& two, bool versionB = false)
{
    return composed(0, versionB, 0x08 | segment, 0xE10B, pair(two, 0));
}

inline QByteArray textA(int segment, const QByteArray& four, bool flagB = false)
{
    return composed(2, false, (flagB ? 0x10 : 0) | segment, pair(four, 0), pair(four, 2));
}

inline QByteArray textB(int segment, const QByteArray& two, bool flagB = false)
{
    return composed(2, true, (flagB ? 0x10 : 0) | segment, 0, pair(two, 0));
}

// The 2A groups of `text` (RDS bytes) padded with spaces to whole segments, in the order of
// `segments` (all of them in order when empty).
inline Groups textGroupsA(QByteArray text, bool flagB = false, QVector<int> segments = {})
{
    while (text.size() % 4 != 0)
        text.append(' ');
    if (segments.isEmpty()) {
        for (int s = 0; s < text.size() / 4; ++s)
            segments.append(s);
    }
    Groups result;
    for (int s : segments)
        result.append(textA(s, text.mid(4 * s, 4), flagB));
    return result;
}

} // namespace rds
