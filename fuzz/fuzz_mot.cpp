// MSC data groups from the air through the MOT assembler: the input is a run of data groups,
// each after a 16-bit length and handed over in a block of exactly its size, so that a read
// past a group's end shows under the address sanitizer. A group whose repetition index is 15
// (bits the assembler does not read) gets its CRC made right first, so that changed bytes
// behind the CRC reach the layers after it; the other groups keep the CRC the input gives.
//
// What must hold for every group and every object completed:
//  - a readable group's segment lies within the group, before its CRC;
//  - only a readable header or body segment with a transport id completes an object, and the
//    object carries that transport id, a name, and at most 16 MiB of body;
//  - the body is the object's body segments 0 to the last, joined in order, as they came;
//  - and its size is the BodySize of a header of the object put together from its header
//    segments as they came (or that header has no core).
#include "support/fuzzinput.h"
#include "decoders/motassembler.h"
#include "decoders/mscdatagroup.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr int DistinctCopiesKept = 8;   // of one segment; past that the object is not checked
constexpr int JoinsTried = 256;        // ways to join an object's segments

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_mot: %s\n", what);
    std::abort();
}

struct Copy {
    QByteArray bytes;
    bool last;
    bool operator<(const Copy& other) const
    {
        return last != other.last ? last < other.last : bytes < other.bytes;
    }
};

// Every segment of every object as it came: its distinct copies by segment number.
class SegmentsSeen
{
public:
    void add(const mot::DataGroup& group)
    {
        Object& object = objects[key(group.type, group.transportId)];
        std::set<Copy>& copies = object.segments[group.segmentNumber];
        copies.insert({QByteArray(reinterpret_cast<const char*>(group.segment), group.segmentLength), group.lastSegment});
        if (int(copies.size()) > DistinctCopiesKept)
            object.tooVaried = true;
    }

    // Calls `visit` for every way to join copies of the segments 0 to a last one (pruned by
    // `prefix`, which says whether a start may go on); false when there were too many.
    bool joins(quint8 type, quint16 transportId, const std::function<bool(const QByteArray&)>& prefix,
               const std::function<void(const QByteArray&)>& visit, int limit) const
    {
        const auto found = objects.find(key(type, transportId));
        if (found == objects.end())
            return true;
        const Object& object = found->second;
        if (object.tooVaried)
            return false;
        int visits = 0;
        std::set<std::pair<int, int>> deadEnds;  // (segment number, length joined so far)
        std::function<bool(int, const QByteArray&)> walk = [&](int number, const QByteArray& joined) {
            const auto segment = object.segments.find(number);
            if (segment == object.segments.end())
                return false;
            bool any = false;
            for (const Copy& copy : segment->second) {
                const QByteArray next = joined + copy.bytes;
                if (!prefix(next))
                    continue;
                if (copy.last) {
                    visit(next);
                    any = true;
                    if (++visits > limit)
                        return true;
                } else if (deadEnds.count({number + 1, next.size()}) == 0) {
                    if (walk(number + 1, next))
                        any = true;
                    else
                        deadEnds.insert({number + 1, next.size()});
                }
                if (visits > limit)
                    return true;
            }
            return any;
        };
        walk(0, QByteArray());
        return visits <= limit;
    }

private:
    struct Object {
        std::map<int, std::set<Copy>> segments;
        bool tooVaried = false;
    };
    static quint32 key(quint8 type, quint16 transportId) { return (quint32(type) << 16) | transportId; }
    std::map<quint32, Object> objects;
};

void checkObject(const mot::MotObject& object, const SegmentsSeen& seen)
{
    if (object.name.isEmpty())
        fail("a picture without a name");
    if (object.body.size() > mot::MotAssembler::MaxBodySize)
        fail("a body over 16 MiB");

    const QByteArray& body = object.body;
    bool bodyJoined = false;
    const bool bodyChecked = seen.joins(
        mot::BodyGroupType, object.transportId,
        [&body](const QByteArray& start) { return body.startsWith(start); },
        [&](const QByteArray& joined) { bodyJoined = bodyJoined || joined == body; }, JoinsTried);
    if (bodyChecked && !bodyJoined)
        fail("a body that is not the object's segments joined in order");

    bool sizeDeclared = false;
    const bool headersChecked = seen.joins(
        mot::HeaderGroupType, object.transportId, [](const QByteArray&) { return true; },
        [&](const QByteArray& header) {
            const mot::MotHeader read = mot::readMotHeader(header);
            sizeDeclared = sizeDeclared || !read.coreRead || read.bodySize == quint32(body.size());
        },
        JoinsTried);
    if (headersChecked && !sizeDeclared)
        fail("a body whose size no header of the object declared");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzInput input(data, size);
    mot::MotAssembler assembler;
    SegmentsSeen seen;
    while (!input.empty()) {
        std::vector<uint8_t> group = input.chunk();
        const int length = int(group.size());
        if (length >= 4 && (group[0] & 0x40) && (group[1] & 0x0F) == 0x0F) {
            const quint16 crc = mot::dataGroupCrc(group.data(), length - 2);
            group[size_t(length - 2)] = uint8_t(crc >> 8);
            group[size_t(length - 1)] = uint8_t(crc & 0xFF);
        }

        const mot::DataGroup read = mot::readDataGroup(group.data(), length);
        if (read.readable) {
            const int end = length - ((group[0] & 0x40) ? 2 : 0);
            if (read.segmentLength < 0 || read.segment < group.data()
                || read.segment + read.segmentLength > group.data() + end)
                fail("a segment outside its group");
            if (read.segmented && read.hasTransportId)
                seen.add(read);
        }

        const mot::MotAssembler::Outcome outcome = assembler.addDataGroup(group.data(), length);
        if (outcome == mot::MotAssembler::Outcome::Nothing)
            continue;
        if (!read.readable || !read.segmented || !read.hasTransportId
            || (read.type != mot::HeaderGroupType && read.type != mot::BodyGroupType))
            fail("an outcome from a group that is no segment of an object");
        if (outcome == mot::MotAssembler::Outcome::HeaderOutOfBounds && read.type != mot::HeaderGroupType)
            fail("a header out of bounds from a body segment");
        if (outcome != mot::MotAssembler::Outcome::Complete)
            continue;
        const mot::MotObject object = assembler.takeObject();
        if (object.transportId != read.transportId)
            fail("an object completed by a segment of another object");
        checkObject(object, seen);
    }
    return 0;
}
