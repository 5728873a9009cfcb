// The station list file as the program reads it at start: the input is the whole file. It
// is loaded into the station list and saved; loading that save and saving again must give
// the same bytes (a list does not drift from one start to the next), and the second load
// must find nothing to write back (a file that holds the list as it is stays untouched).
#include "stations/stationfile.h"
#include "stations/stationlist.h"
#include "support/privatefolders.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

// Qt 5.15's QJsonDocument::fromJson leaks what it parsed so far when an unterminated object
// repeats a key ({"a":[1],"a":[2]): Qt's own bookkeeping, not ours, and a file can hold such
// text. Leaks allocated under fromJson are let through. Qt is built without frame pointers,
// so the allocation stacks are taken the slow way: the fast one stops inside Qt, before the
// fromJson frame that the suppression looks for.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:QJsonDocument::fromJson\n";
}

extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Loads the file at the list's place as the program does at start (repeats merged) and
// saves the list over it; returns the saved bytes, and in *writeBack whether the load found
// the file in need of writing back. A file that cannot be read is moved aside by the save:
// that copy is not kept from one input to the next.
QByteArray loadAndSave(const QString& path, bool* writeBack)
{
    {
        StationList list;
        *writeBack = list.load();
        list.save();
    }
    QFile::remove(path + ".unreadable");
    return fileBytes(path);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::enterPrivateFolders();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = StationFile::path();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    bool writeBack = false;
    const QByteArray firstSave = loadAndSave(path, &writeBack);
    const QByteArray secondSave = loadAndSave(path, &writeBack);
    if (firstSave != secondSave) {
        std::fprintf(stderr, "the list changed between two saves:\n%s\n---\n%s\n", firstSave.constData() + 4,
                     secondSave.constData() + 4);
        std::abort();
    }
    if (writeBack) {
        std::fprintf(stderr, "loading a saved list asked for writing it back:\n%s\n", firstSave.constData() + 4);
        std::abort();
    }
    return 0;
}
