// What the DAB data tests share: access to the worker's private state, MSC data groups
// carrying MOT headers and bodies (built by the stand-in's encoder), scratch picture names
// in the picture folder, and captures of the debug lines and of standard output.
#pragma once

#include "broadcast.h"
#include "support/fakedevicelibrary.h"
#include "support/logcapture.h"
#include "support/manualclock.h"
#include "worker/picturefolder.h"
#include "worker/worker.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <sys/stat.h>

#include <cstdio>
#include <unistd.h>

// Reaches the worker's private state; the worker befriends this class.
class WorkerTestAccess
{
public:
    static void openNode(Worker& worker, FakeDeviceLibrary& library)
    {
        worker.radioFD = library.open("/dev/velmora-dab", quandrel::OpenReadWrite);
    }
    static const unsigned char* dabDataBuffer(const Worker& worker) { return worker.dabDataBuffer.get(); }
    static qint64 labelTimerElapsed(const Worker& worker) { return worker.labelTimer.elapsed(); }
    static int pictureFile(const Worker& worker) { return worker.mscFile; }
    static quint16 transportId(const Worker& worker) { return worker.transportId; }
    static quint8 headerPhase(const Worker& worker) { return worker.mscHeaderPhase; }
};

// --- MSC data groups --------------------------------------------------------------------

namespace groups {

// How the session header is laid out: extension field, user access field, end user address.
using Layout = broadcast::MscDataGroupLayout;

// A data group of `type` (the stand-in's builder) carrying `segment` after its segmentation
// header, ending in the two CRC bytes that the parser never checks.
inline QByteArray dataGroup(quint8 type, quint16 transportId, const QByteArray& segment,
                            Layout layout = Layout())
{
    const std::vector<uint8_t> group = broadcast::mscDataGroup(
        type, 0, 0, 0, true, transportId, std::vector<uint8_t>(segment.begin(), segment.end()), layout);
    return QByteArray(reinterpret_cast<const char*>(group.data()), int(group.size()));
}

// A header data group: the 7-byte header core, then the parameters.
inline QByteArray header(quint16 transportId, const QByteArray& parameters, Layout layout = Layout())
{
    const QByteArray core("\x00\x00\x30\x00\x0C\x84\x01", 7);
    return dataGroup(3, transportId, core + parameters, layout);
}

inline QByteArray body(quint16 transportId, const QByteArray& bytes, Layout layout = Layout(),
                       quint8 type = 4)
{
    return dataGroup(type, transportId, bytes, layout);
}

// A parameter with PLI 0, 1 or 2 (data field of 0, 1 or 4 bytes).
inline QByteArray parameter(int pli, quint8 id, const QByteArray& field = QByteArray())
{
    return QByteArray(1, char((pli << 6) | id)) + field;
}

// A parameter with PLI 3, in the short (up to 127 bytes) or the 15-bit length form.
inline QByteArray variableParameter(quint8 id, const QByteArray& field, bool longForm = false)
{
    QByteArray p(1, char(0xC0 | id));
    if (longForm) {
        p.append(char(0x80 | ((field.size() >> 8) & 0x7F)));
        p.append(char(field.size() & 0xFF));
    } else {
        p.append(char(field.size()));
    }
    return p + field;
}

// A ContentName parameter: character set byte (EBU Latin) and the name.
inline QByteArray contentName(const QByteArray& name, bool longForm = false)
{
    return variableParameter(0x0C, QByteArray(1, '\0') + name, longForm);
}

} // namespace groups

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

inline void removeScratchFiles()
{
    QDir folder(pictureFolder());
    const QStringList found = folder.entryList({QString::fromUtf8(scratchPrefix()) + "*"},
                                               QDir::Files | QDir::System | QDir::Hidden);
    for (const QString& name : found)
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

// --- captures ------------------------------------------------------------------------------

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
