// RDS groups from the air: the input is a run of groups (eight block bytes each) handed to
// Worker::handleRdsGroup. The texts published never outgrow what RDS can carry.
#include "support/fakedevicelibrary.h"
#include "support/fuzzinput.h"
#include "support/manualclock.h"
#include "worker/worker.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzInput input(data, size);
    FakeDeviceLibrary library;
    ManualClock clock;
    Worker worker(&library, &clock);
    while (!input.empty()) {
        const std::vector<uint8_t> group = input.bytes(8);
        quint8 blocks[8] = {};
        std::copy(group.begin(), group.end(), blocks);
        worker.handleRdsGroup(blocks);
        QString name;
        QString text;
        worker.getRDS(name, text);
        if (name.size() > 8 || text.size() > 64)
            std::abort();
    }
    return 0;
}
