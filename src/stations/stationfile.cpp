#include "stations/stationfile.h"

#include "common/logging.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <memory>

namespace StationFile {

QString path()
{
    return QStandardPaths::standardLocations(QStandardPaths::HomeLocation).first()
        + "/.radio_stations.json";
}

bool read(const QString &path, QByteArray *jsonText)
{
    jsonText->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;

    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_4_5);
    char *bytes = nullptr;
    uint length = 0;
    // A count of 0xFFFFFFFF or a file shorter than its count gives no bytes.
    in.readBytes(bytes, length);
    std::unique_ptr<char[]> owned(bytes);
    if (bytes) {
        const QByteArray content(bytes, int(length));
        const int end = content.indexOf('\0');
        *jsonText = end < 0 ? content : content.left(end);
    }
    file.close();
    return true;
}

bool write(const QString &path, const QByteArray &jsonText)
{
    QByteArray container;
    QDataStream out(&container, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_5);
    out << jsonText.constData();   // count, text and its terminating zero byte

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCDebug(lcStations) << "unable to open file for writing";
        return false;
    }
    // A short write can surface only when the buffer is flushed, so flush before the
    // rename; on any failure the temporary file is dropped with QSaveFile.
    if (file.write(container) != container.size() || !file.flush() || !file.commit()) {
        qCDebug(lcStations) << "unable to write file" << file.errorString();
        return false;
    }
    qCDebug(lcStations) << "Saved";
    return true;
}

} // namespace StationFile
