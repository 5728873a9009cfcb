// The station list file: where it lives and its container. The container is what a
// QDataStream writes for a zero-terminated string: a big-endian 32-bit count of the bytes
// that follow, the JSON text, and a zero byte.
#pragma once

#include <QByteArray>
#include <QString>

namespace StationFile {

// "<home>/.radio_stations.json", worked out anew at every call.
QString path();

// A file larger than this is not read: the largest list the program writes (every DAB
// ensemble of Band III with its services, every FM station and the favourites) takes
// well under 1 MB.
constexpr qint64 MaxBytes = 16 * 1024 * 1024;

enum class ReadStatus {
    Missing,     // no file: nothing to load
    Empty,       // a file of no bytes: nothing to load, nothing to keep
    Unreadable,  // a file that cannot be opened or read, or whose container is broken
    TooLarge,    // a file of more than MaxBytes, left unread
    Read,        // the container was whole; the text may still be anything
};

// The JSON text of the file at path, read whole: the bytes of its container up to the
// first zero byte. *text is empty unless the status is Read.
ReadStatus readText(const QString &path, QByteArray *text);

// Replaces the file with the container for jsonText. The new file is written beside the
// old one and renamed over it, so a failed save leaves the previous file whole. On failure
// *error (when given) says why.
bool write(const QString &path, const QByteArray &jsonText, QString *error = nullptr);

// Moves the file at path aside to "<path>.unreadable" (or, when that exists already,
// "<path>.unreadable-2" and so on) and returns the new path; empty when it could not.
QString moveAside(const QString &path);

} // namespace StationFile
