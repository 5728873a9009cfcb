// The station list file: where it lives and its container. The container is what a
// QDataStream writes for a zero-terminated string: a big-endian 32-bit count of the bytes
// that follow, the JSON text, and a zero byte.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace StationFile {

// "<home>/.radio_stations.json", worked out anew at every call.
QString path();

enum class ReadStatus {
    Missing,     // no file: nothing to load
    Empty,       // a file of no bytes: nothing to load, nothing to keep
    Unreadable,  // a file that cannot be opened, or whose container is broken
    Read,        // the container was whole; the text may still be anything
};

// The JSON text of a file, read a part at a time, so that a big list never stands in
// memory whole: the bytes up to the first zero byte.
class TextReader
{
public:
    explicit TextReader(const QString &path);

    // A short or garbled container makes the file unreadable.
    ReadStatus open();
    // Appends the next part of the text to buffer; false once the text has ended. While
    // the stations' debug output is on, the first call reads the whole text and writes it
    // to the debug line "read json: ".
    bool readMore(QByteArray &buffer);
    // The file ended before its container did, or could not be read.
    bool failed() const { return readFailed; }

private:
    bool readPart(QByteArray &buffer);

    QFile file;
    qint64 left = 0;   // bytes of the container still to read
    bool ended = false;
    bool readFailed = false;
};

// Replaces the file with the container for jsonText. The new file is written beside the
// old one and renamed over it, so a failed save leaves the previous file whole. On failure
// *error (when given) says why.
bool write(const QString &path, const QByteArray &jsonText, QString *error = nullptr);

// Moves the file at path aside to "<path>.unreadable" (or, when that exists already,
// "<path>.unreadable-2" and so on) and returns the new path; empty when it could not.
QString moveAside(const QString &path);

} // namespace StationFile
