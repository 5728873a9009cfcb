// Dynamic label payloads as request 119 hands them out (each after a 16-bit length): text
// segments in EBU Latin and command segments, DL Plus among them, into the DynamicLabel
// decoder. What the decoder says it did must be what it did: a stored text is the segment's
// characters, one for each byte after the prefix (commands and segments of two bytes or
// fewer store none); tags change only when it says so, and a label leaves them as they were.
#include "support/fuzzinput.h"
#include "decoders/dynamiclabel.h"
#include "decoders/nowplaying.h"

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_label: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzInput input(data, size);
    DynamicLabel label;
    while (!input.empty()) {
        const std::vector<uint8_t> payload = input.chunk();
        const int length = int(payload.size());
        const QString textBefore = label.text();
        const ItemTags tagsBefore = label.itemTags();

        const int change = label.handlePayload(payload.data(), length);
        NowPlaying nowPlaying;
        label.writeTo(nowPlaying);
        if (nowPlaying.dynamicLabel != label.text() || nowPlaying.item != label.itemTags())
            fail("writeTo() gave other values than the decoder holds");

        const bool command = length >= 1 && (payload[0] & 0x10);
        if (change & DynamicLabel::TextStored) {
            if (command || length <= 2 || label.text().size() != length - 1)
                fail("a stored text that is not the segment's characters");
            if (change & DynamicLabel::TagsChanged)
                fail("a text segment that changed the tags");
        } else if (label.text() != textBefore) {
            fail("the text changed without being stored");
        }
        if (!(change & DynamicLabel::TagsChanged) && label.itemTags() != tagsBefore)
            fail("the tags changed unannounced");
    }
    return 0;
}
