#include "device/capturefile.h"

#include "common/logging.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMutexLocker>

#include <cerrno>
#include <zlib.h>

namespace {

// What is buffered goes to the file at least this often, so that a capture cut short (a
// crash, a power cut) is readable up to its last second.
constexpr qint64 FlushIntervalMs = 1000;
constexpr int Level = 6;
// A line this long is a slideshow picture's bytes as hex, which nothing earlier repeats:
// Huffman coding alone packs it smaller than a search for repeats does, in a fifth of the time.
constexpr int LongLineBytes = 2048;

QString gzipError(gzFile file)
{
    int code = Z_OK;
    const char* text = gzerror(file, &code);
    if (code == Z_ERRNO)
        return qt_error_string(errno);
    return QString::fromLatin1(text);
}

} // namespace

CaptureWriter::~CaptureWriter()
{
    close();
}

bool CaptureWriter::open(const QString& name)
{
    close();
    QMutexLocker lock(&mutex);
    path = name;
    error.clear();
    writeFailed.store(false, std::memory_order_release);
    written.store(0, std::memory_order_relaxed);
    // "e": the descriptor is not handed to programs the radio starts.
    compressed = name.endsWith(QLatin1String(".gz"));
    const QByteArray mode = compressed ? "wb" + QByteArray::number(Level) + 'e' : QByteArray("wbTe");
    errno = 0;
    file = gzopen(QFile::encodeName(name).constData(), mode.constData());
    if (!file) {
        error = errno ? qt_error_string(errno)
                      : QCoreApplication::translate("CaptureWriter", "the file could not be created");
        qCDebug(lcDevice) << "capture not opened:" << error;
        return false;
    }
    opened.store(true, std::memory_order_release);
    sinceFlush.start();
    const QJsonObject header{{QStringLiteral("format"), QLatin1String(FormatName)},
                             {QStringLiteral("version"), FormatVersion}};
    if (!write(QJsonDocument(header).toJson(QJsonDocument::Compact) + '\n'))
        return false;
    flushLocked();
    return !writeFailed.load(std::memory_order_acquire);
}

void CaptureWriter::append(qint64 t, const char* kind, QJsonObject members)
{
    members.insert(QStringLiteral("t"), t);
    members.insert(QStringLiteral("kind"), QLatin1String(kind));
    const QByteArray line = QJsonDocument(members).toJson(QJsonDocument::Compact) + '\n';
    QMutexLocker lock(&mutex);
    if (!file || !write(line))
        return;
    if (sinceFlush.elapsed() >= FlushIntervalMs)
        flushLocked();
}

void CaptureWriter::flush()
{
    QMutexLocker lock(&mutex);
    if (file && unflushed)
        flushLocked();
}

bool CaptureWriter::close()
{
    QMutexLocker lock(&mutex);
    if (!file)
        return !writeFailed.load(std::memory_order_acquire);
    const int result = gzclose(file);
    file = nullptr;
    opened.store(false, std::memory_order_release);
    if (result != Z_OK && !writeFailed.load(std::memory_order_acquire)) {
        error = result == Z_ERRNO ? qt_error_string(errno)
                                  : QCoreApplication::translate("CaptureWriter", "the file could not be completed");
        writeFailed.store(true, std::memory_order_release);
    }
    written.store(QFileInfo(path).size(), std::memory_order_relaxed);
    return !writeFailed.load(std::memory_order_acquire);
}

QString CaptureWriter::errorString() const
{
    QMutexLocker lock(&mutex);
    return error;
}

bool CaptureWriter::write(const QByteArray& line)
{
    const bool huffmanOnly = compressed && line.size() >= LongLineBytes;
    if (huffmanOnly && gzsetparams(file, Level, Z_HUFFMAN_ONLY) != Z_OK) {
        fail(gzipError(file));
        return false;
    }
    if (gzwrite(file, line.constData(), unsigned(line.size())) != line.size()) {
        fail(gzipError(file));
        return false;
    }
    unflushed = true;
    if (huffmanOnly && gzsetparams(file, Level, Z_DEFAULT_STRATEGY) != Z_OK) {
        fail(gzipError(file));
        return false;
    }
    return true;
}

void CaptureWriter::flushLocked()
{
    if (gzflush(file, Z_SYNC_FLUSH) != Z_OK) {
        fail(gzipError(file));
        return;
    }
    written.store(gzoffset(file), std::memory_order_relaxed);
    unflushed = false;
    sinceFlush.restart();
}

// The file stays as far as it was written; nothing more goes into it.
void CaptureWriter::fail(const QString& what)
{
    error = what;
    qCDebug(lcDevice) << "capture write failed:" << error;
    writeFailed.store(true, std::memory_order_release);
    gzclose(file);
    file = nullptr;
    opened.store(false, std::memory_order_release);
}
