// MSC data groups carrying MOT headers and bodies, built with the stand-in's encoder, for the
// tests of the MOT assembler and of the worker's slideshow: whole objects cut into segments,
// headers with the ContentName in its every form, damaged groups.
#pragma once

#include "broadcast.h"

#include <QByteArray>
#include <QVector>

#include <vector>

// --- MSC data groups --------------------------------------------------------------------

namespace groups {

// How the session header is laid out: extension field, user access field, end user address.
using Layout = broadcast::MscDataGroupLayout;

inline QByteArray bytesOf(const std::vector<uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
}

inline std::vector<uint8_t> vectorOf(const QByteArray& bytes)
{
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

constexpr quint8 HeaderType = 3;
constexpr quint8 BodyType = 4;

// One data group with its CRC, as the carousel sends it.
inline QByteArray dataGroup(quint8 type, quint16 transportId, quint16 segmentNumber, bool last,
                            const QByteArray& segment, Layout layout = Layout())
{
    return bytesOf(broadcast::mscDataGroup(type, 0, 0, segmentNumber, last, transportId, vectorOf(segment), layout));
}

// The same group with one byte of its segment changed and the CRC left as it was.
inline QByteArray damaged(QByteArray group)
{
    group[group.size() - 3] = char(group.at(group.size() - 3) ^ 0x5A);
    return group;
}

// The same group without its CRC: the flag cleared and the two bytes gone.
inline QByteArray withoutCrc(QByteArray group)
{
    group[0] = char(group.at(0) & ~0x40);
    group.chop(2);
    return group;
}

// A MOT header core: BodySize, HeaderSize, ContentType 2 (image), ContentSubType 1 (JPEG).
inline QByteArray headerCore(quint32 bodySize, int headerSize)
{
    const int contentType = 2;
    const int subType = 1;
    QByteArray core(7, '\0');
    core[0] = char(bodySize >> 20);
    core[1] = char(bodySize >> 12);
    core[2] = char(bodySize >> 4);
    core[3] = char(((bodySize & 0x0F) << 4) | ((headerSize >> 9) & 0x0F));
    core[4] = char(headerSize >> 1);
    core[5] = char(((headerSize & 1) << 7) | (contentType << 1) | (subType >> 8));
    core[6] = char(subType & 0xFF);
    return core;
}

// A MOT header of the core and `parameters`, declaring `bodySize` and its own size.
inline QByteArray motHeader(quint32 bodySize, const QByteArray& parameters)
{
    return headerCore(bodySize, 7 + parameters.size()) + parameters;
}

// The stand-in's header of a slideshow picture: TriggerTime "Now" and the ContentName.
inline QByteArray pictureHeader(int bodySize, const QByteArray& name)
{
    return bytesOf(broadcast::motHeader(size_t(bodySize), 1, name.toStdString()));
}

// A parameter with PLI 0, 1 or 2 (data field of 0, 1 or 4 bytes).
inline QByteArray parameter(int pli, quint8 id, const QByteArray& field = QByteArray())
{
    return QByteArray(1, char((pli << 6) | id)) + field;
}

// A parameter with PLI 3, in the short (up to 127 bytes) or the 15-bit length form.
inline QByteArray variableParameter(quint8 id, const QByteArray& field, bool longForm = false)
{
    QByteArray p(1, char(0xC0 | id));
    if (longForm) {
        p.append(char(0x80 | ((field.size() >> 8) & 0x7F)));
        p.append(char(field.size() & 0xFF));
    } else {
        p.append(char(field.size()));
    }
    return p + field;
}

// A ContentName parameter: character set byte (EBU Latin) and the name.
inline QByteArray contentName(const QByteArray& name, bool longForm = false)
{
    return variableParameter(0x0C, QByteArray(1, '\0') + name, longForm);
}

// TriggerTime "Now": the parameter slideshow headers carry besides the name.
inline QByteArray triggerNow() { return parameter(2, 0x05, QByteArray(4, '\0')); }

// `bytes` cut into segments of `size` (one empty segment for no bytes).
inline QVector<QByteArray> cut(const QByteArray& bytes, int size)
{
    QVector<QByteArray> segments;
    for (int at = 0; at < bytes.size(); at += size)
        segments.append(bytes.mid(at, size));
    if (segments.isEmpty())
        segments.append(QByteArray());
    return segments;
}

// The data groups of one MOT object: its header's segments, then its body's, in order.
struct ObjectGroups {
    QVector<QByteArray> header;
    QVector<QByteArray> body;
    QVector<QByteArray> all() const { return header + body; }
};

inline ObjectGroups object(quint16 transportId, const QByteArray& header, const QByteArray& body,
                           int bodySegmentSize = 8189, int headerSegmentSize = 8189, Layout layout = Layout())
{
    ObjectGroups groups;
    const QVector<QByteArray> headerSegments = cut(header, headerSegmentSize);
    for (int i = 0; i < headerSegments.size(); ++i)
        groups.header.append(dataGroup(HeaderType, transportId, quint16(i), i + 1 == headerSegments.size(),
                                       headerSegments[i], layout));
    const QVector<QByteArray> bodySegments = cut(body, bodySegmentSize);
    for (int i = 0; i < bodySegments.size(); ++i)
        groups.body.append(dataGroup(BodyType, transportId, quint16(i), i + 1 == bodySegments.size(),
                                     bodySegments[i], layout));
    return groups;
}

// A slideshow picture named `name` with `body`, in body segments of `segmentSize`.
inline ObjectGroups picture(quint16 transportId, const QByteArray& name, const QByteArray& body,
                            int segmentSize = 8189)
{
    return object(transportId, pictureHeader(body.size(), name), body, segmentSize);
}

} // namespace groups
