// Small helpers for driving the device library in tests: a node handle that closes itself,
// typed requests, and waiting for a condition without a fixed sleep.
#pragma once

#include "device/quandrel.h"
#include "device/requests.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QThread>

#include <functional>

#include <poll.h>
#include <sys/socket.h>

class OpenNode
{
public:
    explicit OpenNode(const char* path) : handle(net_open(path, quandrel::OpenReadWrite)) {}
    ~OpenNode() { close(); }
    OpenNode(const OpenNode&) = delete;
    OpenNode& operator=(const OpenNode&) = delete;

    bool isOpen() const { return handle >= 0; }
    void close()
    {
        if (handle >= 0)
            net_close(handle);
    }
    // The handle stays as it was after close(), to try it again.
    const int handle;
};

// Sends `request` with `record`; returns net_ioctl's result.
template <typename Record>
int call(int handle, unsigned long request, Record& record)
{
    return net_ioctl(handle, request, &record);
}

// Polls `done` every few milliseconds until it holds or `timeoutMs` passed.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
    return true;
}

// Waits up to `timeoutMs` for data on `fd` and receives as the program does (up to 1024
// bytes, without waiting). Returns the bytes, or an empty array when nothing came.
inline QByteArray receiveMessage(int fd, int timeoutMs)
{
    pollfd entry { fd, POLLIN, 0 };
    if (poll(&entry, 1, timeoutMs) <= 0)
        return {};
    char buffer[1024];
    const ssize_t received = recv(fd, buffer, sizeof(buffer), MSG_DONTWAIT);
    return received > 0 ? QByteArray(buffer, int(received)) : QByteArray();
}
