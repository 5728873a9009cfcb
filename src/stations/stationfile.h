// The station list file: where it lives and its container. The container is what a
// QDataStream writes for a zero-terminated string: a big-endian 32-bit count of the bytes
// that follow, the JSON text, and a zero byte.
#pragma once

#include <QByteArray>
#include <QString>

namespace StationFile {

// "<home>/.radio_stations.json", worked out anew at every call.
QString path();

// The JSON text of the file: the bytes up to the first zero byte. False only when the
// file cannot be opened; a short or garbled file gives an empty text.
bool read(const QString &path, QByteArray *jsonText);

// Replaces the file with the container for jsonText. The new file is written beside the
// old one and renamed over it, so a failed save leaves the previous file whole.
bool write(const QString &path, const QByteArray &jsonText);

} // namespace StationFile
