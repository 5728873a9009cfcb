// The station list file as the program reads it at start: the input is the whole file. It
// is loaded into the station list and saved; loading that save and saving again must give
// the same bytes (a list does not drift from one start to the next). Its text read with the
// entries taken straight from the text, whole or a few bytes at a time, must give what
// parsing every entry as JSON gives.
#include "stations/stationdocument.h"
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
// saves the list over it; returns the saved bytes. A file that cannot be read is moved
// aside by the save: that copy is not kept from one input to the next.
QByteArray loadAndSave(const QString& path)
{
    {
        StationList list;
        list.load();
        list.save();
    }
    QFile::remove(path + ".unreadable");
    return fileBytes(path);
}

// The JSON text of the file at path, read as the program reads it, in parts of partSize
// bytes (0: as the file reader gives them).
StationDocument::ReadResult readFile(const QString& path, StationDocument::Entries entries, int partSize)
{
    StationFile::TextReader file(path);
    if (file.open() != StationFile::ReadStatus::Read)
        return StationDocument::ReadResult();
    QByteArray text;
    while (file.readMore(text)) {
    }
    if (partSize == 0)
        return StationDocument::read(text, entries);
    int given = 0;
    return StationDocument::read(
        [&](QByteArray& buffer) {
            if (given >= text.size())
                return false;
            buffer.append(text.constData() + given, qMin(partSize, text.size() - given));
            given += partSize;
            return true;
        },
        entries);
}

void checkEntriesReadDirectly(const QString& path)
{
    const StationDocument::ReadResult json = readFile(path, StationDocument::Entries::ParsedAsJson, 0);
    for (int partSize : {0, 7}) {
        const StationDocument::ReadResult direct = readFile(path, StationDocument::Entries::ReadDirectly, partSize);
        if (direct.parsed != json.parsed || direct.list != json.list) {
            std::fprintf(stderr, "read directly in parts of %d bytes (parsed %d):\n%s\n---\nparsed as JSON (parsed %d):\n%s\n",
                         partSize, int(direct.parsed), StationDocument::build(direct.list).constData(),
                         int(json.parsed), StationDocument::build(json.list).constData());
            std::abort();
        }
    }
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
    checkEntriesReadDirectly(path);
    const QByteArray firstSave = loadAndSave(path);
    const QByteArray secondSave = loadAndSave(path);
    if (firstSave != secondSave) {
        std::fprintf(stderr, "the list changed between two saves:\n%s\n---\n%s\n", firstSave.constData() + 4,
                     secondSave.constData() + 4);
        std::abort();
    }
    return 0;
}
