// A capture file as the driver service plays it back (quandreld --replay): the input is the
// whole file, plain or gzip-compressed. The reader either refuses it with a message naming
// the line at fault, or hands out events in time order with their line numbers rising and
// their bytes within bounds; reading the same text from memory gives the same. The replay
// arrangement of an accepted capture keeps every answer and item in time order, which its
// look-ups rely on. Played as a tuner, it passes on hot-plug messages only (the service's mark
// first, never a reply's), and nothing of it falls due before the replay began, however far
// its times reach.
#include "capturereplay.h"
#include "replaydevice.h"
#include "device/capturereader.h"
#include "../library/wireprotocol.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

// Qt 5.15's QJsonDocument::fromJson leaks what it parsed so far when an unterminated object
// repeats a key: Qt's own bookkeeping, and a capture can hold such a line (see fuzz_stations).
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:QJsonDocument::fromJson\n";
}

extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_capture: %s\n", what);
    std::abort();
}

template <typename List, typename Time>
bool inTimeOrder(const List& list, Time time)
{
    for (size_t index = 1; index < list.size(); ++index) {
        if (time(list[index]) < time(list[index - 1]))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A file in memory: the reader opens it by name, as it opens a capture.
    const int fd = memfd_create("capture", MFD_CLOEXEC);
    if (fd < 0 || write(fd, data, size) != ssize_t(size))
        fail("cannot write the input to a memory file");
    const std::string path = "/proc/self/fd/" + std::to_string(fd);

    CaptureReader reader;
    const bool read = reader.readFile(QString::fromStdString(path));
    if (read) {
        int line = 1;
        for (const CaptureEvent& event : reader.events()) {
            if (event.line <= line || event.bytes.size() > CaptureReader::MaxRecordBytes)
                fail("an event out of line or over the record bound");
            line = event.line;
        }
        if (!inTimeOrder(reader.events(), [](const CaptureEvent& event) { return event.t; }))
            fail("events out of time order");
    } else if (!reader.errorString().startsWith(QLatin1String("capture line "))
               && !reader.errorString().contains(QString::fromStdString(path))) {
        fail("a refusal that names neither the line nor the file");
    }
    const bool compressed = size >= 2 && data[0] == 0x1F && data[1] == 0x8B;
    if (!compressed) {
        CaptureReader fromMemory;
        const bool parsed = fromMemory.parse(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)));
        if (parsed != read || (!read && fromMemory.errorString() != reader.errorString()))
            fail("the file and the same text in memory read differently");
    }

    std::string error;
    const std::shared_ptr<const ReplayScript> script = ReplayScript::load(path, error);
    if (script && !read)
        fail("a refused capture was arranged for replay");
    if (!script && error.empty())
        fail("a capture refused for replay without a reason");
    if (script) {
        for (const auto& [key, part] : script->allParts()) {
            if (!inTimeOrder(part.items, [](const ReplayItem& item) { return item.due; }))
                fail("stream items out of time order");
            for (const auto& entry : part.answers) {
                if (!inTimeOrder(entry.second, [](const ReplayAnswer& answer) { return answer.t; }))
                    fail("answers out of time order");
            }
        }
    }
    if (script) {
        ScenarioReplay replay;
        replay.path = path;
        replay.script = script;
        const TimePoint start = TimePoint(std::chrono::hours(1));
        ReplayDevice device(replay, Scenario(), start);
        // Every change as it falls due; a capture holds a bounded number of them.
        for (int change = 0; change < 256; ++change) {
            const std::optional<TimePoint> due = device.nextChangeAt();
            if (!due)
                break;
            if (*due < start)
                fail("a change due before the replay began");
            for (const auto& message : device.changesDue(*due)) {
                if (message[0] != wire::HotplugMarker)
                    fail("a hot-plug message passed on without the service's mark");
            }
        }
    }
    close(fd);
    return 0;
}
