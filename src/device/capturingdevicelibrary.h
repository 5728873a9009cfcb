// A device library that hands every call on to another one and, while a capture runs,
// writes each answer into a capture file (docs/capture-format.md), so that what the tuner
// delivered can be looked at and played back later. Without a capture it only passes the
// calls on, and remembers the tuners last enumerated and the nodes open, so that a capture
// started at any time can say what came before it.
//
// The worker's thread makes the calls; any thread may start and stop a capture and ask for
// its size.
#pragma once

#include "device/devicelibrary.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QMutex>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

class CaptureWriter;

class CapturingDeviceLibrary final : public DeviceLibrary
{
public:
    // Times come from `monotonicMs` (milliseconds on a monotonic clock); without one, from
    // the system's monotonic clock.
    explicit CapturingDeviceLibrary(DeviceLibrary& wrapped, std::function<qint64()> monotonicMs = {});
    ~CapturingDeviceLibrary() override;

    // Starts a capture into a new file of that name (gzip-compressed when it ends in ".gz"),
    // ending the one that runs. False, with captureError(), when the file cannot be written:
    // nothing is recorded then.
    bool startCapture(const QString& path);
    // Ends the capture and completes its file; false when the file could not be completed.
    bool stopCapture();
    bool isCapturing() const { return capturing.load(std::memory_order_acquire); }
    // Writes what the running capture buffered to its file (its size grows with it).
    void flushCapture();
    // The size of the capture's file so far (or of the last one's).
    qint64 captureBytes() const;
    // A capture whose file could not be written further: it records nothing more.
    bool captureFailed() const;
    // Why the last start failed, or why the capture's file could not be written.
    QString captureError() const;

    int connect(int reserved) override;
    void* deviceEnum(int connection, int* group, int index) override;
    int open(const char* path, int flags) override;
    void close(int handle) override;
    int ioctl(int handle, unsigned long request, void* record) override;
    void notified(const void* data, size_t size) override;

private:
    struct Node {
        int handle;         // the library's
        int captureHandle;  // 1, 2, ... in the capture; 0 while no capture runs
        QByteArray path;
    };
    struct Enumerated {
        int group;
        int index;
        QByteArray record;  // null: there was none
    };

    // Each expects the mutex held.
    void record(const char* kind, QJsonObject members);
    void recordBefore();
    int captureHandleOf(int handle) const;

    DeviceLibrary& wrapped;
    std::function<qint64()> now;
    QElapsedTimer sinceCreated;  // the clock when none is given

    std::atomic<bool> capturing{false};
    mutable QMutex mutex;
    std::unique_ptr<CaptureWriter> writer;  // the running capture's, or the last one's
    QString startError;
    qint64 startedAt = 0;
    int nextCaptureHandle = 1;
    QVector<Node> nodes;                // open, in the order they were opened
    QVector<Enumerated> lastEnumeration;  // the answers since the last (group 0, index 0)
};
