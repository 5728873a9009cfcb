#include "decoders/motassembler.h"

#include "common/logging.h"

#include <QDebug>

namespace mot {

QByteArray MotAssembler::Segments::joined() const
{
    QByteArray bytes;
    bytes.reserve(int(size));
    for (const QByteArray& part : parts)
        bytes.append(part);
    return bytes;
}

void MotAssembler::reset()
{
    *this = MotAssembler();
}

MotAssembler::Outcome MotAssembler::addDataGroup(const unsigned char* data, int length)
{
    const DataGroup group = readDataGroup(data, length);
    // Without a transport id a segment cannot be told to belong to an object.
    if (!group.readable || !group.segmented || !group.hasTransportId)
        return Outcome::Nothing;
    if (group.type == HeaderGroupType)
        return addHeaderSegment(group);
    if (group.type == BodyGroupType)
        return addBodySegment(group);
    return Outcome::Nothing;
}

MotObject MotAssembler::takeObject()
{
    return std::move(completed);
}

void MotAssembler::startObject(quint16 id)
{
    objectStarted = true;
    transportId = id;
    headerSegments.clear();
    bodySegments.clear();
    headerRead = false;
    header = MotHeader();
}

// Adds a segment; false when it adds nothing (a repetition, or more than a body may hold).
bool MotAssembler::addTo(Segments& segments, const DataGroup& group)
{
    if (segments.parts.contains(group.segmentNumber))
        return false;
    if (segments.last >= 0 && group.segmentNumber > segments.last)
        return false;  // past the segment that said it was the last
    // A last segment below one already received contradicts it: the segments start over.
    if (group.lastSegment && !segments.parts.isEmpty() && segments.parts.lastKey() > group.segmentNumber)
        segments.clear();
    if (segments.size + group.segmentLength > MaxBodySize)
        return false;
    if (group.lastSegment)
        segments.last = group.segmentNumber;
    segments.parts.insert(group.segmentNumber,
                          QByteArray(reinterpret_cast<const char*>(group.segment), group.segmentLength));
    segments.size += group.segmentLength;
    return true;
}

MotAssembler::Outcome MotAssembler::addHeaderSegment(const DataGroup& group)
{
    if (completedKnown && group.transportId == completedTransportId)
        return Outcome::Nothing;  // the picture just completed, sent again
    if (!objectStarted || group.transportId != transportId)
        startObject(group.transportId);  // the object before, if unfinished, is dropped
    if (headerRead || !addTo(headerSegments, group) || !headerSegments.complete())
        return Outcome::Nothing;

    headerRead = true;
    header = readMotHeader(headerSegments.joined());
    if (header.hasName) {
        qCDebug(lcDecoders) << "contentName" << header.nameFieldLength;
        name = header.name;
        nameCharacterSet = header.characterSet;
    }
    if (header.walk == HeaderWalk::OutOfBounds)
        return Outcome::HeaderOutOfBounds;
    return addBodySegment(DataGroup());  // the body may be complete already
}

MotAssembler::Outcome MotAssembler::addBodySegment(const DataGroup& group)
{
    if (group.readable) {
        if (!objectStarted || group.transportId != transportId)
            return Outcome::Nothing;  // a body without its header
        if (!addTo(bodySegments, group))
            return Outcome::Nothing;
    }
    if (!headerRead || !bodySegments.complete())
        return Outcome::Nothing;

    // An object is a picture only with a name to keep it under and the body its header
    // declared; an empty body is none.
    const bool named = header.walk == HeaderWalk::Ended && !name.isEmpty();
    const bool bodyRight = bodySegments.size > 0 && (!header.coreRead || header.bodySize == quint32(bodySegments.size));
    const QByteArray body = named && bodyRight ? bodySegments.joined() : QByteArray();
    objectStarted = false;
    headerSegments.clear();
    bodySegments.clear();
    completedKnown = true;
    completedTransportId = transportId;
    if (body.isEmpty())
        return Outcome::Nothing;
    completed = MotObject{transportId, name, nameCharacterSet, header.contentType, header.contentSubType, body};
    return Outcome::Complete;
}

} // namespace mot
