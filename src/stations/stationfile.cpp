#include "stations/stationfile.h"

#include "common/logging.h"
#include "common/moveaside.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtEndian>

#include <cstring>


namespace StationFile {

QString path()
{
    return QStandardPaths::standardLocations(QStandardPaths::HomeLocation).first()
        + "/.radio_stations.json";
}

namespace {

// The text is read in parts of this size; a part and the entry being read are all of it
// that stands in memory.
constexpr qint64 PartSize = 256 * 1024;

} // namespace

TextReader::TextReader(const QString &path)
    : file(path)
{
}

ReadStatus TextReader::open()
{
    if (!file.exists())
        return ReadStatus::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return ReadStatus::Unreadable;
    if (file.size() == 0)
        return ReadStatus::Empty;

    // The container as QDataStream::readBytes reads it.
    uchar countBytes[4];
    if (file.read(reinterpret_cast<char *>(countBytes), 4) != 4)
        return ReadStatus::Unreadable;
    const quint32 count = qFromBigEndian<quint32>(countBytes);
    // A count of 0xFFFFFFFF or a file shorter than its count gives no bytes.
    if (count == 0 || count == 0xFFFFFFFFu || quint64(file.size()) - 4 < count)
        return ReadStatus::Unreadable;
    left = count;
    return ReadStatus::Read;
}

bool TextReader::readMore(QByteArray &buffer)
{
    if (!lcStations().isDebugEnabled())
        return readPart(buffer);
    // The debug line holds the whole text.
    const int start = buffer.size();
    if (!readPart(buffer))
        return false;
    while (readPart(buffer)) {
    }
    qCDebug(lcStations) << "read json: " << QString::fromUtf8(buffer.constData() + start, buffer.size() - start);
    return true;
}

bool TextReader::readPart(QByteArray &buffer)
{
    if (ended || left == 0)
        return false;
    const int start = buffer.size();
    const int wanted = int(qMin(PartSize, left));
    buffer.resize(start + wanted);
    const qint64 got = file.read(buffer.data() + start, wanted);
    if (got != wanted) {
        buffer.resize(start);
        readFailed = true;
        ended = true;
        return false;
    }
    left -= got;
    // The text ends at the first zero byte. memchr: QByteArray::indexOf goes a byte at a time.
    const void *zero = std::memchr(buffer.constData() + start, 0, size_t(wanted));
    if (zero) {
        buffer.resize(int(static_cast<const char *>(zero) - buffer.constData()));
        ended = true;
    }
    return true;
}

bool write(const QString &path, const QByteArray &jsonText, QString *error)
{
    // What QDataStream writes for a zero-terminated string: the count, the text and its
    // zero byte. Written in three pieces, so that a big list is not copied once more.
    uchar count[4];
    qToBigEndian<quint32>(quint32(jsonText.size() + 1), count);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCDebug(lcStations) << "unable to open file for writing";
        if (error)
            *error = file.errorString();
        return false;
    }
    // A short write can surface only when the buffer is flushed, so flush before the
    // rename; on any failure the temporary file is dropped with QSaveFile.
    if (file.write(reinterpret_cast<const char *>(count), 4) != 4
        || file.write(jsonText.constData(), jsonText.size() + 1) != jsonText.size() + 1
        || !file.flush() || !file.commit()) {
        qCDebug(lcStations) << "unable to write file" << file.errorString();
        if (error)
            *error = file.errorString();
        return false;
    }
    qCDebug(lcStations) << "Saved";
    return true;
}

QString moveAside(const QString &path)
{
    const QString target = moveAsideUnreadable(path);
    if (target.isEmpty())
        qCDebug(lcStations) << "unable to move aside" << path;
    else
        qCDebug(lcStations) << "moved aside to" << target;
    return target;
}

} // namespace StationFile
