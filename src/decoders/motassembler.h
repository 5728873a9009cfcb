// Puts MOT objects (slideshow pictures) together from their MSC data groups: the segments of
// an object's header (type 3) and of its body (type 4), each numbered, the last one flagged.
// An object is complete once every segment of its header and body has come, whatever their
// order and however often they are repeated; a group whose CRC is wrong is dropped, and a body
// whose size differs from what its header declares is no picture. The header must come
// first: a body that goes by before its header (the service was tuned in the middle of it) is
// taken when the carousel sends the object again.
#pragma once

#include "decoders/mscdatagroup.h"

#include <QByteArray>
#include <QMap>

namespace mot {

struct MotObject {
    quint16 transportId = 0;
    QByteArray name;          // the ContentName as sent (or, without one, the last name seen)
    quint8 characterSet = 0;
    quint8 contentType = 0;
    quint16 contentSubType = 0;
    QByteArray body;
};

class MotAssembler
{
public:
    // A body larger than this is no slideshow picture (they are tens of kilobytes).
    static constexpr int MaxBodySize = 16 * 1024 * 1024;

    enum class Outcome {
        Nothing,
        Complete,           // an object is complete: takeObject()
        HeaderOutOfBounds,  // a header parameter's length indicator lies past the header
    };

    Outcome addDataGroup(const unsigned char* data, int length);
    MotObject takeObject();
    // Forgets everything (a new service is tuned).
    void reset();

    // The ContentName of the last header read that had one; empty when none has yet.
    const QByteArray& lastName() const { return name; }

private:
    // The segments of one header or body as they come in.
    struct Segments {
        QMap<int, QByteArray> parts;
        int last = -1;      // the number of the last segment, once it came
        qint64 size = 0;
        bool complete() const { return last >= 0 && parts.size() == last + 1; }
        QByteArray joined() const;
        void clear() { *this = Segments(); }
    };

    Outcome addHeaderSegment(const DataGroup& group);
    Outcome addBodySegment(const DataGroup& group);
    bool addTo(Segments& segments, const DataGroup& group);
    void startObject(quint16 transportId);

    bool objectStarted = false;
    quint16 transportId = 0;
    Segments headerSegments;
    Segments bodySegments;
    bool headerRead = false;
    MotHeader header;
    // The object completed last; its repetitions are not completed again.
    bool completedKnown = false;
    quint16 completedTransportId = 0;
    MotObject completed;
    QByteArray name;
    quint8 nameCharacterSet = 0;
};

} // namespace mot
