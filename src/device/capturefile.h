// Writes a capture file (docs/capture-format.md): the header line, then one JSON object a
// line for each event, gzip-compressed when the name ends in ".gz". The worker thread appends
// while the window's thread asks for the size, so every member may be called from any thread.
// A failed write ends the capture with a message; it never ends the program.
#pragma once

#include <QJsonObject>
#include <QMutex>
#include <QString>

#include <QElapsedTimer>

#include <atomic>

struct gzFile_s;

class CaptureWriter
{
public:
    static constexpr const char* FormatName = "velmora-capture";
    static constexpr int FormatVersion = 1;

    CaptureWriter() = default;
    ~CaptureWriter();
    CaptureWriter(const CaptureWriter&) = delete;
    CaptureWriter& operator=(const CaptureWriter&) = delete;

    // Creates the file anew (replacing one of that name) and writes the header line. False,
    // with errorString(), when it cannot be written.
    bool open(const QString& path);
    // Appends one event line: `t` (ms since the capture began) and `kind` with the members.
    // Does nothing once a write has failed or the file is closed.
    void append(qint64 t, const char* kind, QJsonObject members);
    // Writes what is buffered to the file, so that the file is readable up to here even if
    // the program ends without closing it. Appends do so on their own once a second at most.
    void flush();
    // Writes the rest and closes the file; false when that failed (errorString() says why).
    bool close();

    bool isOpen() const { return opened.load(std::memory_order_acquire); }
    bool failed() const { return writeFailed.load(std::memory_order_acquire); }
    // Bytes in the file so far (compressed bytes for ".gz"), as of the last flush or more.
    qint64 bytesWritten() const { return written.load(std::memory_order_relaxed); }
    QString errorString() const;

private:
    bool write(const QByteArray& line);
    void flushLocked();
    void fail(const QString& what);

    mutable QMutex mutex;
    // zlib writes the plain files too (mode "T"): one way of writing for both.
    gzFile_s* file = nullptr;
    bool compressed = false;
    bool unflushed = false;  // lines written since the last flush
    QElapsedTimer sinceFlush;
    QString path;
    QString error;
    std::atomic<bool> opened{false};
    std::atomic<bool> writeFailed{false};
    std::atomic<qint64> written{0};
};
