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

ReadStatus readText(const QString &path, QByteArray *text)
{
    text->clear();
    QFile file(path);
    if (!file.exists())
        return ReadStatus::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return ReadStatus::Unreadable;
    const qint64 size = file.size();
    if (size == 0)
        return ReadStatus::Empty;
    if (size > MaxBytes) {
        qCDebug(lcStations) << "station list file too large:" << size << "bytes";
        return ReadStatus::TooLarge;
    }
    const QByteArray bytes = file.read(size);
    if (bytes.size() != size)
        return ReadStatus::Unreadable;

    // The container as QDataStream::readBytes reads it: a count of 0xFFFFFFFF, or a file
    // shorter than its count, gives no bytes; what follows the counted bytes is not read.
    if (bytes.size() < 4)
        return ReadStatus::Unreadable;
    const quint32 count = qFromBigEndian<quint32>(bytes.constData());
    if (count == 0 || count == 0xFFFFFFFFu || quint32(bytes.size() - 4) < count)
        return ReadStatus::Unreadable;
    // The text ends at the first zero byte.
    const char *begin = bytes.constData() + 4;
    const void *zero = std::memchr(begin, 0, count);
    *text = bytes.mid(4, zero ? int(static_cast<const char *>(zero) - begin) : int(count));
    return ReadStatus::Read;
}

bool write(const QString &path, const QByteArray &jsonText, QString *error)
{
    // What QDataStream writes for a zero-terminated string: the count, the text and its
    // zero byte. Written in pieces, so that the text is not copied once more.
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
