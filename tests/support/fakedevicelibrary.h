// An in-process scripted double of the device library. It records every request with the
// bytes it received and returned, answers from per-request handlers, and hands out real
// socket pairs as connections so that tests can write hot-plug messages into them.
#pragma once

#include "device/devicelibrary.h"
#include "device/requests.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <QStringList>

#include <functional>
#include <map>

struct RecordedRequest {
    int handle;
    unsigned long request;
    QByteArray sent;      // the record as the caller passed it
    QByteArray returned;  // the record as the double left it
    int result;
};

class FakeDeviceLibrary : public DeviceLibrary
{
public:
    FakeDeviceLibrary();
    ~FakeDeviceLibrary() override;

    // --- scripting ---------------------------------------------------------------
    // Enumeration: the records net_device_enum returns for group 0, index 0, 1, ...
    QVector<quandrel::device_enum_record> enumeration;
    static quandrel::device_enum_record makeDevice(const QString& id, const QString& name,
                                                   const QString& fmNode, const QString& dabNode,
                                                   quint32 capabilities = 0xFFFFFFFF);
    // When false, connect() fails (-1) like an unreachable driver service.
    bool serviceReachable = true;
    // Node paths that net_open refuses.
    QVector<QString> failingPaths;

    // A handler fills the record (already sized) and returns the request's result.
    // Requests without a handler succeed (0) and leave the record as sent.
    using Handler = std::function<int(QByteArray& record)>;
    std::map<unsigned long, Handler> handlers;
    void on(unsigned long request, Handler handler) { handlers[request] = std::move(handler); }
    // When set, every request on any handle fails with -1 (an unplugged tuner).
    bool failAll = false;

    // Writes a hot-plug message into the newest connection that was subscribed (or the
    // newest connection at all). Returns false when there is none.
    bool sendHotplug(quint8 event, const QString& deviceId);
    // Writes raw bytes into the newest connection (for size checks).
    bool sendRaw(const QByteArray& bytes);
    // Closes the service side of every connection (a restarting service).
    void dropConnections();

    // --- what happened -------------------------------------------------------------
    QVector<RecordedRequest> requests;
    QVector<RecordedRequest> requestsOf(unsigned long request) const;
    QVector<QString> openedPaths;
    QVector<int> closedHandles;
    int connectCalls = 0;
    int openHandleCount() const { return int(openHandles.size()); }
    // Every call in the order made, each as "<time> <call> <arguments>" (the time from
    // `timeSource`, when set): "connect -> 7", "enum 7 0", "open <path> -> 1000", "close 1000",
    // "ioctl 1000 <request>" ("ioctl 1000 mute:1" for the mute control) with " -> -1" when it fails.
    QStringList calls;
    std::function<qint64()> timeSource;
    // Bytes the program sent on connections (e.g. the subscribe byte), in order.
    QByteArray bytesFromProgram();

    // --- DeviceLibrary ---------------------------------------------------------------
    int connect(int reserved) override;
    void* deviceEnum(int connection, int* group, int index) override;
    int open(const char* path, int flags) override;
    void close(int handle) override;
    int ioctl(int handle, unsigned long request, void* record) override;

private:
    void logCall(const QString& call);
    int nextHandle = 1000;
    std::map<int, QString> openHandles;  // node handle -> path
    std::map<int, int> connections;      // program end -> service end
    int newestConnection = -1;
};
