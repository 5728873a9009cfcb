// What the DAB data tests of the worker share: a worker in DAB with lock whose request 119
// hands out scripted items (labels, and the MSC data groups of motgroups.h), scratch picture
// names in the picture folder, and a capture of standard output.
#pragma once

#include "motgroups.h"
#include "support/workerrig.h"
#include "worker/picturefolder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QVector>

#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

// --- a worker whose request 119 hands out scripted items --------------------------------------

// What one query of request 119 meets.
struct PendingItem {
    enum Kind { Item, QueryFails, Nothing };
    Kind kind = Item;
    quint8 type = quandrel::DabDataLabel;
    QByteArray payload;
    quint8 more = 0;
    int queriedLength = -1;  // what the query reports; -1: the payload's length
    int fetchedLength = -1;  // what the fetch leaves in `length`; -1: the bytes copied
    bool fetchFails = false;

    // A label segment (from a literal that may hold NUL bytes: the prefix byte often is one).
    template <int N>
    static PendingItem label(const char (&payload)[N], quint8 more = 0)
    {
        return label(QByteArray(payload, N - 1), more);
    }
    static PendingItem label(const QByteArray& payload, quint8 more = 0)
    {
        PendingItem item;
        item.payload = payload;
        item.more = more;
        return item;
    }
    static PendingItem dataGroup(const QByteArray& group, quint8 more = 0)
    {
        PendingItem item;
        item.type = quandrel::DabDataGroup;
        item.payload = group;
        item.more = more;
        return item;
    }
    static PendingItem failingQuery()
    {
        PendingItem item;
        item.kind = QueryFails;
        return item;
    }
    // A query that finds the queue empty.
    static PendingItem nothing()
    {
        PendingItem item;
        item.kind = Nothing;
        return item;
    }
};

// A tuner in DAB mode, tuned and (unless told otherwise) locked, whose request 119 serves
// `pending` one query at a time: an item is fetched by the fetch after its query.
struct DabDataRig {
    WorkerRig rig;
    QVector<PendingItem> pending;
    QVector<qint64> queryTimes;  // the clock at each query

    explicit DabDataRig(bool locked = true)
    {
        rig.library.on(quandrel::RequestDabData, [this](QByteArray& record) { return serve(record); });
        rig.setDabStatus(locked, 90);
        rig.startInDab();
    }

    Worker& worker() { return rig.worker; }

    void addGroups(const QVector<QByteArray>& groups)
    {
        for (const QByteArray& group : groups)
            pending.append(PendingItem::dataGroup(group));
    }

    // Runs passes until every item was queried (at most `maxPasses`); false if some were not.
    bool deliver(int maxPasses = 20000) { return rig.runUntil([this] { return pending.isEmpty(); }, maxPasses); }

    QVector<RecordedRequest> dataRequests() const { return rig.library.requestsOf(quandrel::RequestDabData); }

private:
    int serve(QByteArray& record)
    {
        auto* head = reinterpret_cast<quandrel::dab_data_request*>(record.data());
        if (head->mode == quandrel::DabDataQuery) {
            queryTimes.append(rig.clock.now);
            if (pending.isEmpty()) {
                head->length = 0;
                return 0;
            }
            const PendingItem& next = pending.first();
            if (next.kind != PendingItem::Item) {
                const bool fails = next.kind == PendingItem::QueryFails;
                pending.removeFirst();
                head->length = 0;
                return fails ? -1 : 0;
            }
            head->length = quint16(next.queriedLength >= 0 ? next.queriedLength : next.payload.size());
            return 0;
        }
        if (pending.isEmpty())
            return -1;
        const PendingItem item = pending.takeFirst();
        if (item.fetchFails)
            return -1;
        // The double's record is sized from the head the worker sent: never more.
        const int room = record.size() - int(sizeof(quandrel::dab_data_request));
        const int copied = qMin(item.payload.size(), room);
        std::memcpy(record.data() + sizeof(quandrel::dab_data_request), item.payload.constData(), size_t(copied));
        head->type = item.type;
        head->more = item.more;
        head->length = quint16(item.fetchedLength >= 0 ? item.fetchedLength : copied);
        return 0;
    }
};

// --- scratch pictures in the picture folder ---------------------------------------------------

// The picture folder of this test run, made under a temporary $XDG_RUNTIME_DIR of its own
// (call it before the worker writes its first picture, e.g. in initTestCase).
inline QString pictureFolder()
{
    static QTemporaryDir runtime;
    static const bool placed = qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    Q_UNUSED(placed);
    return QFile::decodeName(PictureFolder::ofThisRun().path());
}

// Names that mark a test's pictures; removeScratchFiles() deletes every file in the folder
// that carries this prefix (pictures, planted links and their targets).
inline QByteArray scratchPrefix()
{
    return "vdd" + QByteArray::number(qint64(QCoreApplication::applicationPid())) + "-";
}
inline QByteArray scratchName(const QByteArray& tag) { return scratchPrefix() + tag; }
inline QString scratchPath(const QByteArray& tag) { return pictureFolder() + '/' + QString::fromUtf8(scratchName(tag)); }

inline QStringList picturesInFolder()
{
    return QDir(pictureFolder()).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
}

inline void removeScratchFiles()
{
    QDir folder(pictureFolder());
    for (const QString& name : picturesInFolder())
        QFile::remove(folder.filePath(name));
}

// The permission bits of a file or folder, -1 when there is none.
inline int modeOf(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

inline QByteArray fileContents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// --- standard output ---------------------------------------------------------------------------

// Sends standard output into a file while it exists; text() returns what was written.
class StdoutCapture
{
public:
    StdoutCapture()
    {
        file.open();
        std::fflush(stdout);
        saved = ::dup(1);
        ::dup2(file.handle(), 1);
    }
    ~StdoutCapture() { restore(); }
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    QByteArray text()
    {
        restore();
        file.seek(0);
        return file.readAll();
    }

private:
    void restore()
    {
        if (saved < 0)
            return;
        std::fflush(stdout);
        ::dup2(saved, 1);
        ::close(saved);
        saved = -1;
    }
    QTemporaryFile file;
    int saved = -1;
};
