// The DAB data poll (request 119) against a tuner that answers anything: each poll step of
// the input says whether the query and the fetch succeed, the lengths, type and "more" flag
// they report and the payload bytes. Labels go through the character conversion, data
// groups through the slideshow reassembly.
#include "support/fuzzinput.h"
#include "support/privatefolders.h"
#include "worker/workerrig.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct PollStep {
    bool queryFails = false;
    uint16_t queriedLength = 0;
    bool fetchFails = false;
    uint8_t type = 0;
    uint16_t answeredLength = 0;
    uint8_t more = 0;
    std::vector<uint8_t> payload;
};

PollStep readStep(fuzzsupport::FuzzInput& input)
{
    PollStep step;
    const uint8_t flags = input.byte();
    step.queryFails = flags & 0x01;
    step.fetchFails = flags & 0x02;
    step.more = (flags & 0x04) ? 1 : 0;
    step.type = uint8_t(flags >> 4);  // mostly 0, 1 and 2: the types that mean something
    step.queriedLength = input.word();
    // Usually the fetch reports the length the query did; bit 3 lets it say another.
    step.answeredLength = (flags & 0x08) ? input.word() : step.queriedLength;
    step.payload = input.chunk();
    return step;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::enterPrivateFolders();
    std::freopen("/dev/null", "w", stdout);  // the slideshow's "out of bounds 1"
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzInput input(data, size);
    {
        WorkerRig rig;
        rig.startInDab();
        WorkerTestAccess::setDabLock(rig.worker, 1);

        PollStep step;
        rig.library.on(quandrel::RequestDabData, [&step](QByteArray& record) {
            auto* head = reinterpret_cast<quandrel::dab_data_request*>(record.data());
            if (head->mode == quandrel::DabDataQuery) {
                if (step.queryFails)
                    return -1;
                head->length = step.queriedLength;
                return 0;
            }
            if (step.fetchFails)
                return -1;
            head->type = step.type;
            head->length = step.answeredLength;
            head->more = step.more;
            fuzzsupport::copyField(record.data() + sizeof(*head), size_t(record.size()) - sizeof(*head), step.payload);
            return 0;
        });

        while (!input.empty()) {
            step = readStep(input);
            rig.worker.pollDabData();
            // The label never holds more characters than a payload area can carry.
            if (rig.worker.getDLS().size() >= quandrel::DabDataPayloadCapacity)
                std::abort();
        }
    }
    fuzzsupport::emptyPrivateFolders();
    return 0;
}
