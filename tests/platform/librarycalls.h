// Small helpers for driving the device library in tests: a node handle that closes itself,
// typed requests, and waiting for a condition without a fixed sleep.
#pragma once

#include "device/quandrel.h"
#include "device/requests.h"

#include <QDeadlineTimer>
#include <QThread>

#include <functional>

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
