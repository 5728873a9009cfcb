// The DAB data poll (request 119): dynamic label segments become the label text, MSC data
// groups go to the slideshow.
#include "worker/worker.h"

#include <cstring>

namespace {

constexpr int DabDataHeadSize = int(sizeof(quandrel::dab_data_request));

} // namespace

bool Worker::pollDabData()
{
    bool fetched = false;
    auto* fetch = reinterpret_cast<quandrel::dab_data_request*>(dabDataBuffer.get());

    quandrel::dab_data_request query;
    std::memset(&query, 0, sizeof query);
    query.mode = quandrel::DabDataQuery;
    if (library->ioctl(radioFD, quandrel::RequestDabData, &query) == 0 && query.length != 0) {
        // An item longer than the payload area is fetched cut to the area, so that it leaves
        // the tuner's queue instead of blocking every later label and picture, and is then
        // dropped: a cut data group or label would only give a broken picture or text.
        const bool tooLong = query.length > quandrel::DabDataPayloadCapacity;
        fetch->mode = quandrel::DabDataFetch;
        fetch->type = 0;
        const quint16 requested = tooLong ? quint16(quandrel::DabDataPayloadCapacity) : query.length;
        fetch->length = requested;
        const quint8 moreBefore = fetch->more;
        fetched = library->ioctl(radioFD, quandrel::RequestDabData, fetch) == 0;
        if (!fetched)
            fetch->more = moreBefore;  // only a successful fetch tells whether more is waiting
        if (fetched && !tooLong && fetch->length <= requested) {
            const unsigned char* payload = dabDataBuffer.get() + DabDataHeadSize;
            if (fetch->type == quandrel::DabDataGroup) {
                if (parse_msc(payload, fetch->length)) {
                    publishNowPlaying();  // getFinishedContentName() gives the new picture
                    emit finished();
                }
            } else if (fetch->type == quandrel::DabDataLabel) {
                storeDynamicLabel(payload, fetch->length);
            }
        }
    }
    // While the tuner reports more items waiting, the loop polls again at once.
    if (fetch->more == 0)
        labelTimer.restart();
    return fetched;
}

// A text segment is stored (and announced) even when the text is the same; command segments
// with DL Plus tag the label's item.
void Worker::storeDynamicLabel(const unsigned char* payload, int length)
{
    const int change = labelDecoder.handlePayload(payload, length);
    if (change == DynamicLabel::NoChange)
        return;
    decodedChanged = true;
    if (change & DynamicLabel::TextStored) {
        publishNowPlaying();  // getDLS() gives the new text from now on
        emit dlsUpdated();
    }
}
