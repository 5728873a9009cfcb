// MOT slideshow reassembly: the body of each picture goes into a file in /tmp named after the
// object's ContentName; the next header closes the file and announces the picture.
#include "common/logging.h"
#include "common/utf8cut.h"
#include "worker/annotatedmutexlocker.h"
#include "worker/mscdatagroup.h"
#include "worker/worker.h"

#include <QDebug>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int PicturePathLimit = 39;                     // characters of "/tmp/<name>"
constexpr qint64 PictureSizeLimit = 16 * 1024 * 1024;    // pictures are tens of kilobytes

// The path of the picture file for a ContentName: only the part after the last '/' is used,
// so that a name from the air never reaches outside /tmp. The name is made valid UTF-8 and
// the path is cut to the limit on a character boundary, so that the path handed to the
// window names the file that was written. Empty when no usable file name is left.
QByteArray picturePath(const QByteArray& contentName)
{
    const QByteArray fileName = contentName.mid(contentName.lastIndexOf('/') + 1);
    QByteArray path = "/tmp/" + QString::fromUtf8(fileName).toUtf8();
    path.truncate(utf8CutLength(path, PicturePathLimit));
    const QByteArray kept = path.mid(5);
    if (kept.isEmpty() || kept == "." || kept == "..")
        return QByteArray();
    return path;
}

} // namespace

int Worker::parse_msc(unsigned char* data, unsigned short length)
{
    const mot::MotDataGroup group = mot::parseMotDataGroup(
        data, length, mscHeaderPhase != 0, [this](const mot::ContentName& name) {
            qCDebug(lcWorker) << "contentName" << name.fieldLength;
            if (quint32(name.fieldLength) > contentNameCapacity)
                contentNameCapacity = quint32(name.fieldLength);
            contentName = QByteArray(name.text, name.textLength);
        });
    if (!group.readable)
        return 0;  // too short to tell which object it belongs to
    mscHeaderPhase = group.headerPhase ? 1 : 0;

    if (!mscHeaderPhase) {
        if (mscFile >= 0 && group.transportId == transportId && group.bodyLength > 0
            && mscFileBytes < PictureSizeLimit) {
            const qint64 room = PictureSizeLimit - mscFileBytes;
            const size_t count = size_t(qMin<qint64>(group.bodyLength, room));
            const ssize_t written = ::write(mscFile, group.body, count);
            if (written > 0)
                mscFileBytes += written;
        }
        return 0;
    }

    transportId = group.transportId;
    if (group.walk == mot::HeaderWalk::OutOfBounds) {
        std::fputs("out of bounds 1\n", stdout);
        std::fflush(stdout);
        return -1;
    }
    if (group.walk == mot::HeaderWalk::NameAbsent || contentNameCapacity == 0)
        return 0;

    const QByteArray path = picturePath(contentName);
    int result = 0;
    if (mscFile >= 0) {
        ::close(mscFile);
        qCDebug(lcWorker) << "fd >= 0" << mscFile;
        mscFile = -1;
        // A file that received no body (a header repeated before its body, or the header of
        // an object whose body went by before the tuning) is no picture: it is not announced,
        // so the object's body is still taken when it comes.
        if (mscFileBytes > 0) {
            AnnotatedMutexLocker lock(&dataMutex);
            finishedPath = currentPath;
            result = 1;
        }
    }
    currentPath = path;
    // A header repeating the picture just announced opens nothing: its body is not written again.
    if (!path.isEmpty() && (finishedPath.isEmpty() || path != finishedPath)) {
        qCDebug(lcWorker) << "opening" << QString::fromUtf8(path);
        // No symbolic link is followed: a link planted in /tmp makes the open fail.
        mscFile = ::open(path.constData(), O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                         0666);
        mscFileBytes = 0;
    }
    return result;
}

long Worker::reset_msc()
{
    if (mscFile >= 0)
        ::close(mscFile);  // the partial file stays on disk
    mscFile = -1;
    mscHeaderPhase = 0;
    contentName.clear();
    contentNameCapacity = 0;
    currentPath.clear();
    transportId = 0;
    mscFileBytes = 0;
    AnnotatedMutexLocker lock(&dataMutex);
    finishedPath.clear();
    return 0;
}

QString Worker::getFinishedContentName()
{
    AnnotatedMutexLocker lock(&dataMutex);
    if (finishedPath.isEmpty())
        return QString();
    return QString::fromUtf8(finishedPath);
}
