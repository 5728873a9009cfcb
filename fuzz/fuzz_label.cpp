// Dynamic label payloads as request 119 hands them out (each after a 16-bit length): text
// segments in EBU Latin and command segments, DL Plus among them, into the DynamicLabel
// decoder.
#include "support/fuzzinput.h"
#include "decoders/dynamiclabel.h"
#include "decoders/nowplaying.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzInput input(data, size);
    DynamicLabel label;
    while (!input.empty()) {
        const std::vector<uint8_t> payload = input.chunk();
        label.handlePayload(payload.data(), int(payload.size()));
        NowPlaying nowPlaying;
        label.writeTo(nowPlaying);
    }
    return 0;
}
