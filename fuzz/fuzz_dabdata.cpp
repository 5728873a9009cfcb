// The DAB data poll (request 119) through the worker's loop, against a tuner that answers
// anything: a worker on the library double in DAB with lock runs its passes, and each query
// it makes takes the next step of the input, which says whether the query and the fetch
// succeed, the lengths, type and "more" flag they report and the payload bytes. Labels go
// through the character conversion, data groups through the slideshow into the picture folder.
//
// What must hold after every step: the label never holds more characters than a payload area
// can carry; the picture folder holds the pictures kept (five at most) and nothing else; and
// whenever finished() is emitted, the picture handed out is a file of the folder, private to
// the user, not a link, under a name of at most 34 bytes.
#include "support/fuzzinput.h"
#include "support/privatefolders.h"
#include "support/workerrig.h"
#include "worker/picturefolder.h"

#include <QByteArray>
#include <QFile>
#include <QObject>

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>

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

[[noreturn]] void fail(const char* what, const QByteArray& about = QByteArray())
{
    std::fprintf(stderr, "fuzz_dabdata: %s %s\n", what, about.constData());
    std::abort();
}

int filesIn(const QByteArray& folder)
{
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return 0;
    int count = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            ++count;
    }
    ::closedir(dir);
    return count;
}

void checkPicture(const QString& picture, const QByteArray& folder)
{
    const QByteArray path = QFile::encodeName(picture);
    const int slash = path.lastIndexOf('/');
    if (path.isEmpty() || path.left(slash) != folder)
        fail("a picture outside the picture folder:", path);
    if (path.size() - slash - 1 > 34)
        fail("a picture name over 34 bytes:", path);
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        fail("a picture that is no file:", path);
    if ((info.st_mode & 07777) != 0600)
        fail("a picture that others may read:", path);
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
        PollStep step;
        int queries = 0;
        rig.library.on(quandrel::RequestDabData, [&step, &queries](QByteArray& record) {
            auto* head = reinterpret_cast<quandrel::dab_data_request*>(record.data());
            if (head->mode == quandrel::DabDataQuery) {
                ++queries;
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
        rig.setDabStatus(true, 90);
        rig.startInDab();
        const QByteArray folder = PictureFolder::ofThisRun().path();
        QObject::connect(&rig.worker, &Worker::finished, [&rig, &folder]() {
            checkPicture(rig.worker.getFinishedContentName(), folder);
        });

        while (!input.empty()) {
            step = readStep(input);
            const int before = queries;
            if (!rig.runUntil([&] { return queries > before; }, 50))
                fail("the loop stopped polling");
            if (rig.worker.getDLS().size() >= quandrel::DabDataPayloadCapacity)
                fail("a label longer than a payload area");
            if (filesIn(folder) > 5)
                fail("more than five files in the picture folder");
        }
    }
    fuzzsupport::emptyPrivateFolders();
    return 0;
}
