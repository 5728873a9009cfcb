/*
 * An in-process double of the device library. Each connection is a real AF_UNIX socket pair: the
 * program's end is the returned handle, and the service end is kept in `connections` so tests can
 * write hot-plug packets into it and read what the program sent. Node handles come from a counter
 * starting at 1000 and live in `openHandles`. ioctl() records each request's bytes, answers from
 * `handlers`, and every call is appended to `calls`.
 */
#include "support/fakedevicelibrary.h"

#include <QtGlobal>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

FakeDeviceLibrary::FakeDeviceLibrary() = default;

FakeDeviceLibrary::~FakeDeviceLibrary()
{
    // Closes both ends of every remaining connection; a service end of -1 was already closed by
    // dropConnections().
    for (const auto& pair : connections) {
        ::close(pair.first);
        if (pair.second >= 0)
            ::close(pair.second);
    }
}

quandrel::device_enum_record FakeDeviceLibrary::makeDevice(const QString& id, const QString& name,
                                                           const QString& fmNode,
                                                           const QString& dabNode,
                                                           quint32 capabilities)
{
    quandrel::device_enum_record record;
    std::memset(&record, 0, sizeof record);
    // 0xFFFFFFFF means derive the capabilities from which nodes are given. For example, fmNode
    // "/dev/radio0" with an empty dabNode yields just CapabilityFmNode. Any other value, including
    // 0, is used as passed.
    if (capabilities == 0xFFFFFFFF) {
        capabilities = 0;
        if (!fmNode.isEmpty())
            capabilities |= quandrel::CapabilityFmNode;
        if (!dabNode.isEmpty())
            capabilities |= quandrel::CapabilityDabNode;
    }
    record.capabilities = capabilities;
    // The record was zeroed first and qstrncpy truncates and terminates, so long ids are cut and
    // unused bytes stay zero.
    qstrncpy(record.deviceId, id.toUtf8().constData(), sizeof record.deviceId);
    qstrncpy(record.deviceName, name.toUtf8().constData(), sizeof record.deviceName);
    qstrncpy(record.radioNode, fmNode.toUtf8().constData(), sizeof record.radioNode);
    qstrncpy(record.dabNode, dabNode.toUtf8().constData(), sizeof record.dabNode);
    return record;
}

bool FakeDeviceLibrary::sendRaw(const QByteArray& bytes)
{
    auto it = connections.find(newestConnection);
    // Fails when there is no connection or its service end was dropped.
    if (it == connections.end() || it->second < 0)
        return false;
    // MSG_NOSIGNAL turns a closed peer into an error return instead of SIGPIPE. The call succeeds
    // only if the whole buffer went out as one packet.
    return ::send(it->second, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
}

bool FakeDeviceLibrary::sendHotplug(quint8 event, const QString& deviceId)
{
    quandrel::hotplug_message message;
    std::memset(&message, 0, sizeof message);
    message.event = event;
    qstrncpy(message.deviceId, deviceId.toUtf8().constData(), sizeof message.deviceId);
    return sendRaw(QByteArray(reinterpret_cast<const char*>(&message), sizeof message));
}

void FakeDeviceLibrary::dropConnections()
{
    for (auto& pair : connections) {
        if (pair.second >= 0) {
            ::close(pair.second);
            // The program's end stays open and mapped; -1 makes sendRaw and bytesFromProgram skip
            // it.
            pair.second = -1;
        }
    }
}

QVector<RecordedRequest> FakeDeviceLibrary::requestsOf(unsigned long request) const
{
    QVector<RecordedRequest> matching;
    for (const RecordedRequest& r : requests)
        if (r.request == request)
            matching.append(r);
    return matching;
}

QByteArray FakeDeviceLibrary::bytesFromProgram()
{
    QByteArray all;
    for (const auto& pair : connections) {
        if (pair.second < 0)
            continue;
        char buffer[256];
        for (;;) {
            // MSG_DONTWAIT drains only what is already queued. The loop stops on 0 (peer closed)
            // or -1 (nothing left).
            ssize_t n = ::recv(pair.second, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n <= 0)
                break;
            all.append(buffer, int(n));
        }
    }
    return all;
}

void FakeDeviceLibrary::logCall(const QString& call)
{
    // With `timeSource` set, an entry reads e.g. "120 connect".
    calls.append(timeSource ? QStringLiteral("%1 %2").arg(timeSource()).arg(call) : call);
}

int FakeDeviceLibrary::connect(int)
{
    // Counted even when the connect fails.
    ++connectCalls;
    int pair[2];
    if (!serviceReachable || ::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) {
        logCall(QStringLiteral("connect -> -1"));
        return -1;
    }
    // The program's end doubles as the connection handle, and it becomes the target of
    // sendRaw/sendHotplug.
    connections[pair[0]] = pair[1];
    newestConnection = pair[0];
    logCall(QStringLiteral("connect"));
    return pair[0];
}

void* FakeDeviceLibrary::deviceEnum(int connection, int* group, int index)
{
    // Logged before validation, so rejected calls appear too.
    logCall(QStringLiteral("enum %1").arg(index));
    if (connections.find(connection) == connections.end() || !group)
        return nullptr;
    if (*group != 0 || index < 0 || index >= enumeration.size())
        return nullptr;
    // Each call returns a fresh malloc'd copy; the double keeps no pointer to it.
    void* copy = std::malloc(sizeof(quandrel::device_enum_record));
    std::memcpy(copy, &enumeration[index], sizeof(quandrel::device_enum_record));
    return copy;
}

int FakeDeviceLibrary::open(const char* path, int flags)
{
    const QString node = QString::fromLocal8Bit(path ? path : "");
    // Every attempt is recorded, even refused ones; a null path becomes empty and is refused.
    openedPaths.append(node);
    // Flags must equal OpenReadWrite exactly.
    if (node.isEmpty() || failingPaths.contains(node) || flags != quandrel::OpenReadWrite) {
        logCall(QStringLiteral("open %1 -> -1").arg(node));
        return -1;
    }
    // Handles are never reused after close.
    int handle = nextHandle++;
    openHandles[handle] = node;
    logCall(QStringLiteral("open %1 -> %2").arg(node).arg(handle));
    return handle;
}

void FakeDeviceLibrary::close(int handle)
{
    // Every handle passed in is recorded, known or not.
    closedHandles.append(handle);
    // Node handles are checked first; erase() returns the number removed.
    if (openHandles.erase(handle)) {
        logCall(QStringLiteral("close %1").arg(handle));
        return;
    }
    if (connections.find(handle) != connections.end())
        logCall(QStringLiteral("close connection"));
    auto it = connections.find(handle);
    if (it != connections.end()) {
        ::close(it->first);
        if (it->second >= 0)
            ::close(it->second);
        connections.erase(it);
        if (newestConnection == handle)
            newestConnection = connections.empty() ? -1 : connections.rbegin()->first;
    }
}

int FakeDeviceLibrary::ioctl(int handle, unsigned long request, void* record)
{
    // An unknown request or a null record gives size 0, which fails the call below.
    const size_t size = quandrel::requestRecordSize(request, record);
    RecordedRequest recorded{handle, request, QByteArray(), QByteArray(), -1};
    if (record && size)
        recorded.sent = QByteArray(static_cast<const char*>(record), int(size));
    QString call = QStringLiteral("ioctl %1 %2").arg(handle).arg(request);
    // The mute control gets its own log form, e.g. "ioctl 1000 mute:1".
    if (request == quandrel::RequestSetControl && size >= sizeof(v4l2_control)) {
        const auto* control = static_cast<const v4l2_control*>(record);
        if (control->id == V4L2_CID_AUDIO_MUTE)
            call = QStringLiteral("ioctl %1 mute:%2").arg(handle).arg(control->value);
    }
    // Fails for failAll, for a handle that is not an open node (connection handles included), or
    // for size 0. The request is still recorded, with an empty `returned` and result -1.
    if (failAll || openHandles.find(handle) == openHandles.end() || size == 0) {
        requests.append(recorded);
        logCall(call + QStringLiteral(" -> -1"));
        return -1;
    }
    QByteArray bytes = recorded.sent;
    int result = 0;
    auto it = handlers.find(request);
    if (it != handlers.end()) {
        result = it->second(bytes);
        // Whatever the handler did to its length, exactly `size` bytes are copied back.
        bytes.resize(int(size));  // a handler never grows the caller's record
        std::memcpy(record, bytes.constData(), size);
    }
    // With no handler, `returned` equals `sent` and the result is 0.
    recorded.returned = bytes;
    recorded.result = result;
    requests.append(recorded);
    // The result is appended only when nonzero.
    logCall(result == 0 ? call : QStringLiteral("%1 -> %2").arg(call).arg(result));
    return result;
}
