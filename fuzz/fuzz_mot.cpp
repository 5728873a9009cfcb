// MSC data groups from the air through the slideshow reassembly, files and all: the input is
// a run of data groups (each after a 16-bit length), handed one by one to Worker::parse_msc.
// Whenever the parser announces a finished picture, the path it gives must name a file.
#include "support/fakedevicelibrary.h"
#include "support/fuzzinput.h"
#include "support/manualclock.h"
#include "support/privatefolders.h"
#include "worker/worker.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::enterPrivateFolders();
    std::freopen("/dev/null", "w", stdout);  // "out of bounds 1"
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzInput input(data, size);
    {
        FakeDeviceLibrary library;
        ManualClock clock;
        Worker worker(&library, &clock);
        while (!input.empty()) {
            std::vector<uint8_t> group = input.chunk();
            const int result = worker.parse_msc(group.data(), static_cast<unsigned short>(group.size()));
            if (result == 1) {
                const QString picture = worker.getFinishedContentName();
                if (picture.isEmpty() || !QFile::exists(picture)) {
                    std::fprintf(stderr, "announced picture \"%s\" is no file\n", qPrintable(picture));
                    std::abort();
                }
            } else if (result != 0 && result != -1) {
                std::abort();
            }
        }
        worker.reset_msc();
    }
    fuzzsupport::emptyPrivateFolders();
    return 0;
}
