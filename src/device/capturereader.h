// Reads a capture (docs/capture-format.md): what a tuner handed the radio, one event a line,
// plain or gzip-compressed. Every line is checked before any is used, so a damaged capture
// is refused whole, with the number of the line at fault ("capture line 17: ..."). What it
// reads is bounded: the file's size, a line's length, the bytes of a record.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

struct CaptureEvent {
    enum class Kind { Connect, Enum, Notify, Open, Close, Ioctl };

    Kind kind = Kind::Connect;
    int64_t t = 0;          // milliseconds since the capture began
    int line = 0;           // where it stood in the file
    bool ok = false;        // connect, open
    int group = 0;          // enum
    int index = 0;          // enum
    bool hasBytes = false;  // enum: false when the record was null
    QString path;           // open
    int handle = 0;         // open, close, ioctl
    uint64_t request = 0;   // ioctl
    int rc = 0;             // ioctl
    QByteArray bytes;       // enum record, notify data, ioctl record
};

class CaptureReader
{
public:
    static constexpr const char* FormatName = "velmora-capture";
    static constexpr int FormatVersion = 1;
    // A capture of a day's listening is far smaller; anything larger is no capture of ours.
    static constexpr int64_t MaxCaptureBytes = 256LL * 1024 * 1024;
    // The largest record is a DAB data item, 5 + 10000 bytes; notifications are 81.
    static constexpr int MaxRecordBytes = 32 * 1024;
    static constexpr int MaxLineBytes = 2 * MaxRecordBytes + 4096;

    // Reads the file at `path`, gzip-compressed or not (told by its first bytes). False with
    // errorString() when it cannot be read or is not a valid capture; events() is then empty.
    bool readFile(const QString& path);
    // Reads a capture's (uncompressed) text.
    bool parse(const QByteArray& text);

    const std::vector<CaptureEvent>& events() const { return parsed; }
    QString errorString() const { return error; }

private:
    bool fail(const QString& message);

    std::vector<CaptureEvent> parsed;
    QString error;
};
