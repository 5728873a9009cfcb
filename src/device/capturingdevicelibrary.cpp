/*
 * Wraps another device library: each of the five calls and each hot-plug message goes on to it
 * first, and while a capture runs its answer is then written to the capture writer as a timed
 * entry. The mutex guards the writer, the open nodes and the remembered enumeration. The atomic
 * flag lets a call skip the lock when no capture runs, and record() checks the flag again under
 * the lock, so a capture stopped mid-call writes nothing. startCapture writes the remembered
 * enumeration and open nodes as "before" entries at time 0 and only then sets the flag, so they
 * come first in the file.
 */
#include "device/capturingdevicelibrary.h"

#include "common/logging.h"
#include "device/capturefile.h"
#include "device/requests.h"

#include <QDebug>
#include <QJsonValue>
#include <QMutexLocker>

#include <algorithm>
#include <cstring>

namespace {

// Hex text of size raw bytes, empty for null data or a zero size; the bytes are wrapped without
// copying and turned to hex at once, so data need only stay valid for the call.
QString hexOf(const void* data, size_t size)
{
    if (!data || size == 0)
        return QString();
    return QString::fromLatin1(QByteArray::fromRawData(static_cast<const char*>(data), int(size)).toHex());
}

} // namespace

// Without a clock given, the lambda reads sinceCreated, started here; it captures this, so it is
// tied to this object's lifetime.
CapturingDeviceLibrary::CapturingDeviceLibrary(DeviceLibrary& wrapped, std::function<qint64()> monotonicMs)
    : wrapped(wrapped), now(std::move(monotonicMs))
{
    if (!now) {
        sinceCreated.start();
        now = [this] { return sinceCreated.elapsed(); };
    }
}

CapturingDeviceLibrary::~CapturingDeviceLibrary()
{
    // Completes the running capture's file before the writer goes with the object; with no capture
    // running it does nothing.
    stopCapture();
}

bool CapturingDeviceLibrary::startCapture(const QString& path)
{
    // Ends any running capture first, so its file is completed before the writer is replaced.
    stopCapture();
    auto file = std::make_unique<CaptureWriter>();
    const bool opened = file->open(path);
    // The file was opened before the lock was taken, so the worker's calls are not held up by the
    // open.
    QMutexLocker lock(&mutex);
    // The new writer replaces the old one even when opening failed, so captureBytes and
    // captureFailed then answer for this writer.
    writer = std::move(file);
    if (!opened) {
        startError = writer->errorString();
        return false;
    }
    startError.clear();
    // Capture times are milliseconds since this moment.
    startedAt = now();
    nextCaptureHandle = 1;
    // Written under the lock and before the flag turns true, so no call can record between or
    // ahead of the "before" entries.
    recordBefore();
    // Pairs with the acquire loads in the calls: a call that sees true also sees the writer and
    // startedAt set above.
    capturing.store(true, std::memory_order_release);
    qCDebug(lcDevice) << "capture started";
    return true;
}

bool CapturingDeviceLibrary::stopCapture()
{
    QMutexLocker lock(&mutex);
    // Already stopped: there is no file to complete, so this counts as success.
    if (!capturing.load(std::memory_order_acquire))
        return true;
    capturing.store(false, std::memory_order_release);
    // Drops the numbering so a later capture renumbers these nodes in recordBefore; the nodes
    // themselves stay remembered.
    for (Node& node : nodes)
        node.captureHandle = 0;
    qCDebug(lcDevice) << "capture stopped";
    return writer->close();
}

void CapturingDeviceLibrary::flushCapture()
{
    QMutexLocker lock(&mutex);
    if (capturing.load(std::memory_order_acquire) && writer)
        writer->flush();
}

qint64 CapturingDeviceLibrary::captureBytes() const
{
    QMutexLocker lock(&mutex);
    // Keeps answering for the last writer after its capture stopped, and for one whose start
    // failed.
    return writer ? writer->bytesWritten() : 0;
}

bool CapturingDeviceLibrary::captureFailed() const
{
    QMutexLocker lock(&mutex);
    return writer && writer->failed();
}

QString CapturingDeviceLibrary::captureError() const
{
    QMutexLocker lock(&mutex);
    // A failed start is reported first; startCapture clears it on success.
    if (!startError.isEmpty())
        return startError;
    return writer && writer->failed() ? writer->errorString() : QString();
}

// ---- the five calls, and the hot-plug messages

int CapturingDeviceLibrary::connect(int reserved)
{
    // The call goes on first, so the recorded ok is the wrapped library's answer (a non-negative
    // connection).
    const int connection = wrapped.connect(reserved);
    if (capturing.load(std::memory_order_acquire)) {
        QMutexLocker lock(&mutex);
        record("connect", {{QStringLiteral("ok"), connection >= 0}});
    }
    return connection;
}

void* CapturingDeviceLibrary::deviceEnum(int connection, int* group, int index)
{
    // Read before the call, which may change *group through the pointer; the capture records the
    // group asked for.
    const int groupAsked = group ? *group : 0;
    void* entry = wrapped.deviceEnum(connection, group, index);
    // Copies the whole enumeration record (1200 bytes); a null entry becomes a null QByteArray,
    // which recordBefore writes as JSON null.
    const QByteArray bytes = entry ? QByteArray(static_cast<const char*>(entry), sizeof(quandrel::device_enum_record))
                                   : QByteArray();
    QMutexLocker lock(&mutex);
    // Each enumeration pass begins at group 0, index 0, so that answer drops the remembered ones
    // and lastEnumeration holds only the latest pass, kept also while no capture runs.
    if (groupAsked == 0 && index == 0)
        lastEnumeration.clear();
    lastEnumeration.append({groupAsked, index, bytes});
    if (capturing.load(std::memory_order_acquire))
        record("enum", {{QStringLiteral("group"), groupAsked},
                        {QStringLiteral("index"), index},
                        {QStringLiteral("record"), entry ? QJsonValue(QString::fromLatin1(bytes.toHex()))
                                                         : QJsonValue(QJsonValue::Null)}});
    return entry;
}

// Every open node is remembered, also while no capture runs: a capture started later numbers
// it and writes down what the tuner answers on it.
int CapturingDeviceLibrary::open(const char* path, int flags)
{
    const int handle = wrapped.open(path, flags);
    // A null path is kept as an empty one.
    const QByteArray node(path ? path : "");
    QMutexLocker lock(&mutex);
    const bool recording = capturing.load(std::memory_order_acquire);
    int captureHandle = 0;
    if (handle >= 0) {
        // A handle number the library hands out again replaces the stale node left under it.
        nodes.erase(std::remove_if(nodes.begin(), nodes.end(), [handle](const Node& n) { return n.handle == handle; }),
                    nodes.end());
        // Numbers are given only while recording; a node opened outside a capture keeps 0 until
        // recordBefore numbers it. Example: after recordBefore numbered two nodes 1 and 2, the
        // next open gets 3.
        captureHandle = recording ? nextCaptureHandle++ : 0;
        nodes.append({handle, captureHandle, node});
    }
    // A failed open is recorded too, with handle 0, but not remembered.
    if (recording)
        record("open", {{QStringLiteral("path"), QString::fromUtf8(node)},
                        {QStringLiteral("handle"), captureHandle},
                        {QStringLiteral("ok"), handle >= 0}});
    return handle;
}

// Connections are closed here too; only the nodes' closing is recorded.
void CapturingDeviceLibrary::close(int handle)
{
    wrapped.close(handle);
    QMutexLocker lock(&mutex);
    const auto node = std::find_if(nodes.begin(), nodes.end(), [handle](const Node& n) { return n.handle == handle; });
    // Handles not in the list, such as connections, are passed on but not recorded.
    if (node == nodes.end())
        return;
    const int captureHandle = node->captureHandle;
    nodes.erase(node);
    // Only a node that has a number in this capture goes into it.
    if (capturing.load(std::memory_order_acquire) && captureHandle > 0)
        record("close", {{QStringLiteral("handle"), captureHandle}});
}

int CapturingDeviceLibrary::ioctl(int handle, unsigned long request, void* record)
{
    // Without a capture the call passes straight on without touching the mutex.
    if (!capturing.load(std::memory_order_acquire))
        return wrapped.ioctl(handle, request, record);

    // The record the caller handed in bounds what can be read back: a DAB data fetch that
    // answers a longer item than asked for is recorded as far as the caller's record goes.
    const size_t before = quandrel::requestRecordSize(request, record);
    const int rc = wrapped.ioctl(handle, request, record);
    // Example: a fetch asking for 200 payload bytes gives before = 205; if the library writes a
    // length of 300 into the head, min keeps 205. A query stays at 5 bytes; an unknown request
    // gives 0 and an empty record string.
    const size_t after = std::min(before, quandrel::requestRecordSize(request, record));
    // Converted to hex before the lock is taken, so a copy of up to 10005 bytes does not hold up
    // other threads.
    const QString bytes = hexOf(record, after);
    QMutexLocker lock(&mutex);
    // The parameter named record hides the member function, hence this->.
    this->record("ioctl", {{QStringLiteral("handle"), captureHandleOf(handle)},
                           {QStringLiteral("request"), qint64(request)},
                           {QStringLiteral("rc"), rc},
                           {QStringLiteral("record"), bytes}});
    return rc;
}

void CapturingDeviceLibrary::notified(const void* data, size_t size)
{
    // Passed on whether or not a capture runs; only the recording depends on the flag.
    wrapped.notified(data, size);
    if (!capturing.load(std::memory_order_acquire))
        return;
    const QString bytes = hexOf(data, size);
    QMutexLocker lock(&mutex);
    record("notify", {{QStringLiteral("data"), bytes}});
}

// ---- writing

void CapturingDeviceLibrary::record(const char* kind, QJsonObject members)
{
    // A capture stopped while the call was on its way records nothing more.
    if (!capturing.load(std::memory_order_acquire) || !writer)
        return;
    // A time before startedAt is written as 0.
    writer->append(std::max<qint64>(0, now() - startedAt), kind, std::move(members));
}

// A capture started while the radio runs begins with what a replay needs of the time before
// it: the tuners the service listed last and the nodes open now, at t 0 and marked "before".
void CapturingDeviceLibrary::recordBefore()
{
    // Each entry written here carries before: true, which tells it apart from the calls made
    // during the capture.
    const QJsonValue before(true);
    // A connect is written, as successful, only when an enumeration was remembered, since the
    // enumeration ran on a connection.
    if (!lastEnumeration.isEmpty())
        writer->append(0, "connect", {{QStringLiteral("ok"), true}, {QStringLiteral("before"), before}});
    for (const Enumerated& answer : qAsConst(lastEnumeration))
        writer->append(0, "enum", {{QStringLiteral("group"), answer.group},
                                   {QStringLiteral("index"), answer.index},
                                   {QStringLiteral("record"), answer.record.isNull()
                                        ? QJsonValue(QJsonValue::Null)
                                        : QJsonValue(QString::fromLatin1(answer.record.toHex()))},
                                   {QStringLiteral("before"), before}});
    // Numbering starts at 1 (startCapture reset it), in the order the nodes were opened; later
    // opens continue after them.
    for (Node& node : nodes) {
        node.captureHandle = nextCaptureHandle++;
        writer->append(0, "open", {{QStringLiteral("path"), QString::fromUtf8(node.path)},
                                   {QStringLiteral("handle"), node.captureHandle},
                                   {QStringLiteral("ok"), true},
                                   {QStringLiteral("before"), before}});
    }
}

// 0 for a handle the library never opened (a capture never holds the process's numbers).
int CapturingDeviceLibrary::captureHandleOf(int handle) const
{
    // Linear search over the nodes open now.
    for (const Node& node : nodes)
        if (node.handle == handle)
            return node.captureHandle;
    return 0;
}
