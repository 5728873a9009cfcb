// MOT slideshow reassembly: the body of each picture goes into a file named after the object's
// ContentName, in the private picture folder of this run; the next header closes the file and
// announces the picture. A picture that is not finished is removed, and of the finished ones
// only the last few are kept.
#include "common/logging.h"
#include "decoders/utf8cut.h"
#include "worker/annotatedmutexlocker.h"
#include "decoders/mscdatagroup.h"
#include "worker/picturefolder.h"
#include "worker/worker.h"

#include <QDebug>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int PictureNameLimit = 34;                     // bytes of a picture's file name
constexpr qint64 PictureSizeLimit = 16 * 1024 * 1024;    // pictures are tens of kilobytes
// Finished pictures kept on disk: the one shown and a few before it.
constexpr int KeptPictures = 5;

// The path of the picture file for a ContentName: only the part after the last '/' is used,
// so that a name from the air never reaches outside the folder. The name is made valid UTF-8
// and cut to the limit on a character boundary, so that the path handed to the window names
// the file that was written. Empty when no usable file name is left.
QByteArray picturePath(const QByteArray& folder, const QByteArray& contentName)
{
    QByteArray fileName = QString::fromUtf8(contentName.mid(contentName.lastIndexOf('/') + 1)).toUtf8();
    fileName.truncate(utf8CutLength(fileName, PictureNameLimit));
    if (folder.isEmpty() || fileName.isEmpty() || fileName == "." || fileName == "..")
        return QByteArray();
    return folder + '/' + fileName;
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

    const QByteArray path = picturePath(PictureFolder::ofThisRun().path(), contentName);
    int result = 0;
    if (mscFile >= 0) {
        qCDebug(lcWorker) << "fd >= 0" << mscFile;
        // A file that received no body (a header repeated before its body, or the header of
        // an object whose body went by before the tuning) is no picture: it is not announced,
        // so the object's body is still taken when it comes.
        if (mscFileBytes > 0) {
            ::close(mscFile);
            mscFile = -1;
            {
                AnnotatedMutexLocker lock(&dataMutex);
                finishedPath = currentPath;
            }
            keepFinishedPicture(currentPath);
            result = 1;
        } else {
            discardUnfinishedPicture();
        }
    }
    currentPath = path;
    // A header repeating the picture just announced opens nothing: its body is not written again.
    if (!path.isEmpty() && (finishedPath.isEmpty() || path != finishedPath)) {
        qCDebug(lcWorker) << "opening" << QString::fromUtf8(path);
        keptPictures.removeAll(path);  // written anew: not to be cleaned up meanwhile
        // No symbolic link is followed: a link planted under a picture's name makes the open fail.
        mscFile = ::open(path.constData(), O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                         0600);
        mscFileBytes = 0;
    }
    return result;
}

// The newest finished pictures stay on disk, the older ones go.
void Worker::keepFinishedPicture(const QByteArray& path)
{
    keptPictures.removeAll(path);
    keptPictures.append(path);
    while (keptPictures.size() > KeptPictures)
        ::unlink(keptPictures.takeFirst().constData());
}

// The picture being written is dropped with its file (a tune, an unplugged tuner, the end).
void Worker::discardUnfinishedPicture()
{
    if (mscFile < 0)
        return;
    ::close(mscFile);
    ::unlink(currentPath.constData());
    mscFile = -1;
    mscFileBytes = 0;
}

long Worker::reset_msc()
{
    discardUnfinishedPicture();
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
