// The station list file as the program reads it at start: the input is the whole file. Its
// records are listed as the channel list lists them and saved; loading that save and saving
// again must give the same bytes (a list does not drift from one start to the next).
#include "stations/radiotreeitem.h"
#include "stations/stationdocument.h"
#include "stations/stationfile.h"
#include "support/privatefolders.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <memory>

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

// The tree rows of the records, one row per record, as the channel list makes them.
struct StationTree {
    radioTreeItem dabHeader { nullptr };
    radioTreeItem fmHeader { nullptr };

    explicit StationTree(const StationRecords& records)
    {
        for (const auto& ensemble : records.ensembles) {
            auto* ensembleRow = new radioTreeItem(&dabHeader);
            ensembleRow->dabEnsemble = true;
            ensembleRow->transponder = ensemble.get();
            ensembleRow->ensembleName = ensemble->label;
            for (dab_service* service : ensemble->services) {
                auto* serviceRow = new radioTreeItem(ensembleRow);
                serviceRow->dabData = true;
                serviceRow->service = service;
                serviceRow->transponder = ensemble.get();
                ensembleRow->appendChild(serviceRow);
            }
            dabHeader.appendChild(ensembleRow);
        }
        for (const auto& station : records.stations) {
            auto* stationRow = new radioTreeItem(&fmHeader);
            stationRow->fmData = true;
            stationRow->fmStation = station.get();
            fmHeader.appendChild(stationRow);
        }
    }
};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Loads the file at `path` and saves what it held over it; returns the saved bytes.
QByteArray loadAndSave(const QString& path)
{
    QByteArray text;
    StationFile::read(path, &text);
    const StationRecords records = StationDocument::read(text);
    const StationTree tree(records);
    StationFile::write(path, StationDocument::build(&tree.dabHeader, &tree.fmHeader).toJson());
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
    const QByteArray firstSave = loadAndSave(path);
    const QByteArray secondSave = loadAndSave(path);
    if (firstSave != secondSave) {
        std::fprintf(stderr, "the list changed between two saves:\n%s\n---\n%s\n", firstSave.constData() + 4,
                     secondSave.constData() + 4);
        std::abort();
    }
    return 0;
}
