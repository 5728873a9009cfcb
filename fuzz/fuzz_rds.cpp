// RDS groups from the air: the input is a run of groups (eight block bytes each), handed to
// both readers of them, Worker::handleRdsGroup and the RdsDecoder. The texts published never
// outgrow what RDS can carry.
#include "support/fakedevicelibrary.h"
#include "support/fuzzinput.h"
#include "support/manualclock.h"
#include "worker/nowplaying.h"
#include "worker/rdsdecoder.h"
#include "worker/worker.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzInput input(data, size);
    FakeDeviceLibrary library;
    ManualClock clock;
    Worker worker(&library, &clock);
    RdsDecoder decoder;
    while (!input.empty()) {
        quint8 blocks[8] = {};
        fuzzsupport::copyField(blocks, sizeof blocks, input.bytes(8));
        worker.handleRdsGroup(blocks);
        decoder.handleGroup(blocks);

        QString name;
        QString text;
        worker.getRDS(name, text);
        if (name.size() > 8 || text.size() > 64 || worker.getCompleteRadioText().size() > 64)
            std::abort();
        NowPlaying nowPlaying;
        decoder.writeTo(nowPlaying);
        if (nowPlaying.programmeServiceName.size() > 8 || nowPlaying.radioText.size() > 64
            || nowPlaying.completeRadioText.size() > 64)
            std::abort();
    }
    return 0;
}
