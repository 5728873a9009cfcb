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

ReadStatus read(const QString &path, QByteArray *jsonText)
{
    jsonText->clear();
    QFile file(path);
    if (!file.exists())
        return ReadStatus::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return ReadStatus::Unreadable;
    if (file.size() == 0)
        return ReadStatus::Empty;

    // The container as QDataStream::readBytes reads it, without its copying in steps of
    // a megabyte, which makes a big list slow to read.
    uchar countBytes[4];
    if (file.read(reinterpret_cast<char *>(countBytes), 4) != 4)
        return ReadStatus::Unreadable;
    const quint32 count = qFromBigEndian<quint32>(countBytes);
    // A count of 0xFFFFFFFF or a file shorter than its count gives no bytes.
    if (count == 0 || count == 0xFFFFFFFFu || quint64(file.size()) - 4 < count)
        return ReadStatus::Unreadable;
    QByteArray content = file.read(qint64(count));
    if (content.size() != int(count))
        return ReadStatus::Unreadable;
    // memchr: QByteArray::indexOf goes a byte at a time.
    const void *zero = std::memchr(content.constData(), 0, size_t(content.size()));
    if (zero)
        content.truncate(int(static_cast<const char *>(zero) - content.constData()));
    *jsonText = content;
    return ReadStatus::Read;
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
