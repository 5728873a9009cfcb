// Enumeration, hot-plug messages, opening nodes and handle checks of the device library,
// against the virtual driver service running test-basic.json (velmora-0001 with both
// nodes and velmora-0002 with a DAB node plugged in, velmora-0003 FM-only unplugged).
#include "librarycalls.h"
#include "support/driverservice.h"

#include <QtTest>

#include <cstring>
#include <memory>
#include <csignal>
#include <poll.h>
#include <sys/socket.h>

namespace {

// The fields of one enumeration record that these tests compare.
struct EnumeratedDevice {
    quint32 capabilities;
    QString id;
    QString name;
    QString fmNode;
    QString dabNode;
};

// Reads an enumeration record by the byte offsets the program relies on.
EnumeratedDevice decode(const void* record)
{
    // Strings are read as zero-terminated UTF-8 from fixed offsets. The capabilities are copied
    // with memcpy because offset 7 is not aligned for a 32-bit read.
    const auto* bytes = static_cast<const char*>(record);
    EnumeratedDevice device;
    std::memcpy(&device.capabilities, bytes + 7, sizeof(device.capabilities));
    device.id = QString::fromUtf8(bytes + 22);
    device.name = QString::fromUtf8(bytes + 122);
    device.fmNode = QString::fromUtf8(bytes + 272);
    device.dabNode = QString::fromUtf8(bytes + 1072);
    return device;
}

// The ids net_device_enum lists in group 0.
QStringList enumeratedIds()
{
    QStringList ids;
    const int connection = net_connect(0);
    // The placeholder id makes any comparison against expected ids fail visibly.
    if (connection < 0)
        return { "(no connection)" };
    int group = 0;
    // Indices are tried in order until the library returns null; each record is freed after
    // decoding.
    for (int index = 0;; ++index) {
        void* record = net_device_enum(connection, &group, index);
        if (!record)
            break;
        ids << decode(record).id;
        free(record);
    }
    net_close(connection);
    return ids;
}

// A connection subscribed to hot-plug messages, as the program makes it.
int subscribedConnection()
{
    // The subscribe byte is sent once. Its send result is not checked, and a failed connection is
    // returned as is.
    const int connection = net_connect(0);
    const char subscribe = char(quandrel::SubscribeHotplugByte);
    if (connection >= 0)
        send(connection, &subscribe, 1, MSG_NOSIGNAL);
    return connection;
}

} // namespace

class PlatformDevicesTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Each test runs against a fresh service, so attach and detach commands from one test
        // never carry into the next.
        service = std::make_unique<DriverService>(DriverService::scenario("test-basic.json"));
        QVERIFY(service->isRunning());
    }
    void cleanup() { service.reset(); }

    void enumeratesAttachedDevices_data();
    void enumeratesAttachedDevices();
    void enumerationEndsAndRejectsStrangers();
    void hotplugReachesOnlySubscribedConnections();
    void hotplugMessagesArriveOneByOne();
    void enumerationOnASubscribedConnection();
    void restartNotifyDropsNotificationConnections();
    void detachedDeviceStopsAnswering();
    void hungServiceDoesNotHangTheCaller();
    void openRejects_data();
    void openRejects();
    void requestsFailOnBadHandlesAndRecords_data();
    void requestsFailOnBadHandlesAndRecords();

private:
    // Created in init() and reset in cleanup(), around each test function.
    std::unique_ptr<DriverService> service;
};

void PlatformDevicesTest::enumeratesAttachedDevices_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<quint32>("capabilities");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fmNode");
    QTest::addColumn<QString>("dabNode");
    QTest::newRow("both nodes") << 0 << quint32(0x40 | 0x1000000) << "velmora-0001" << "Velmora DR-1"
                                << "/dev/velmora/radio0" << "/dev/velmora/dab0";
    QTest::newRow("DAB node only") << 1 << quint32(0x1000000) << "velmora-0002" << "Velmora DR-1 Mini"
                                   << "" << "/dev/velmora/dab1";
}

void PlatformDevicesTest::enumeratesAttachedDevices()
{
    QFETCH(int, index);
    // A new connection is opened for every row and closed before the checks, so a failed QTEST
    // leaves no connection open.
    const int connection = net_connect(0);
    QVERIFY(connection >= 0);
    int group = 0;
    void* record = net_device_enum(connection, &group, index);
    QVERIFY(record);
    const EnumeratedDevice device = decode(record);
    free(record);
    net_close(connection);
    // QTEST compares each value with the data column of the same name.
    QTEST(device.capabilities, "capabilities");
    QTEST(device.id, "id");
    QTEST(device.name, "name");
    QTEST(device.fmNode, "fmNode");
    QTEST(device.dabNode, "dabNode");
}

void PlatformDevicesTest::enumerationEndsAndRejectsStrangers()
{
    const int connection = net_connect(0);
    QVERIFY(connection >= 0);
    int group = 0;
    // The unplugged velmora-0003 is not listed: group 0 ends after two devices.
    QCOMPARE(net_device_enum(connection, &group, 2), nullptr);
    // A negative index, an unknown group, a null group pointer, an unknown handle and a closed
    // connection must each give null.
    QCOMPARE(net_device_enum(connection, &group, -1), nullptr);
    group = 1;
    QCOMPARE(net_device_enum(connection, &group, 0), nullptr);
    QCOMPARE(net_device_enum(connection, nullptr, 0), nullptr);
    group = 0;
    QCOMPARE(net_device_enum(connection + 12345, &group, 0), nullptr);
    net_close(connection);
    QCOMPARE(net_device_enum(connection, &group, 0), nullptr);
}

void PlatformDevicesTest::hotplugReachesOnlySubscribedConnections()
{
    const int subscribed = subscribedConnection();
    const int plain = net_connect(0);
    QVERIFY(subscribed >= 0 && plain >= 0);

    // Only the subscribed connection receives the message. Byte 1 holds the event and the device
    // id is a zero-terminated string at offset 6.
    QVERIFY(service->control({ "detach", "velmora-0001" }));
    QByteArray message = receiveMessage(subscribed, 5000);
    QCOMPARE(message.size(), quandrel::HotplugMessageSize);
    QCOMPARE(int(quint8(message[1])), int(quandrel::HotplugDetached));
    QCOMPARE(QString::fromUtf8(message.constData() + 6), QString("velmora-0001"));
    QCOMPARE(enumeratedIds(), QStringList { "velmora-0002" });

    QVERIFY(service->control({ "attach", "velmora-0003" }));
    message = receiveMessage(subscribed, 5000);
    QCOMPARE(message.size(), quandrel::HotplugMessageSize);
    QCOMPARE(int(quint8(message[1])), int(quandrel::HotplugAttached));
    QCOMPARE(QString::fromUtf8(message.constData() + 6), QString("velmora-0003"));
    // A newly attached device is listed after the one that stayed plugged in.
    QCOMPARE(enumeratedIds(), (QStringList { "velmora-0002", "velmora-0003" }));

    // Nothing ever reached the connection that did not subscribe.
    QCOMPARE(receiveMessage(plain, 200), QByteArray());
    // Plugging in what is plugged in already is refused and announces nothing.
    QVERIFY(!service->control({ "attach", "velmora-0003" }));
    // Detaching an unknown device is refused as well.
    QVERIFY(!service->control({ "detach", "no-such-tuner" }));
    // Neither refused command may have sent a message to the subscriber.
    QCOMPARE(receiveMessage(subscribed, 200), QByteArray());
    net_close(subscribed);
    net_close(plain);
}

void PlatformDevicesTest::hotplugMessagesArriveOneByOne()
{
    // The program takes only a receive of exactly 81 bytes as a message: events in a row
    // must not reach it as one block of 162 or 243 bytes, however late it reads.
    const int subscribed = subscribedConnection();
    QVERIFY(subscribed >= 0);
    QVERIFY(service->control({ "detach", "velmora-0002" }));
    QVERIFY(service->control({ "attach", "velmora-0003" }));
    QVERIFY(service->control({ "attach", "velmora-0002" }));
    // A program busy with a band scan reads nothing for a while: all three wait meanwhile.
    QThread::msleep(1000);

    QList<int> events;
    // Each message is received separately and must be exactly HotplugMessageSize bytes.
    for (int count = 0; count < 3; ++count) {
        const QByteArray message = receiveMessage(subscribed, 5000);
        QCOMPARE(message.size(), quandrel::HotplugMessageSize);
        events << quint8(message[1]);
    }
    // The event bytes must follow the order of the three commands: one detach, then two attaches.
    QCOMPARE(events, (QList<int> { 2, 1, 1 }));
    net_close(subscribed);
}

void PlatformDevicesTest::enumerationOnASubscribedConnection()
{
    // A hot-plug message waiting on the connection is not taken for the enumeration's answer.
    const int subscribed = subscribedConnection();
    QVERIFY(subscribed >= 0);
    QVERIFY(service->control({ "detach", "velmora-0002" }));
    QVERIFY(service->control({ "attach", "velmora-0003" }));
    int group = 0;
    QStringList ids;
    // With 0002 detached and 0003 attached, the enumeration must return exactly 0001 and 0003,
    // despite two hot-plug messages waiting on the same connection.
    for (int index = 0; index < 3; ++index) {
        void* record = net_device_enum(subscribed, &group, index);
        if (!record)
            break;
        ids << decode(record).id;
        free(record);
    }
    QCOMPARE(ids, (QStringList { "velmora-0001", "velmora-0003" }));
    net_close(subscribed);
}

void PlatformDevicesTest::restartNotifyDropsNotificationConnections()
{
    const int subscribed = subscribedConnection();
    QVERIFY(subscribed >= 0);
    OpenNode node("/dev/velmora/dab0");
    QVERIFY(node.isOpen());

    QVERIFY(service->control({ "restart-notify" }));
    pollfd entry { subscribed, POLLIN, 0 };
    // poll reports the connection readable once the peer closes it, which is why the single recv
    // can see end of stream.
    QVERIFY(poll(&entry, 1, 5000) == 1);
    char byte;
    QCOMPARE(recv(subscribed, &byte, 1, MSG_DONTWAIT), ssize_t(0));  // closed by the service
    net_close(subscribed);

    // Tuner nodes are not notification connections: they keep working.
    quandrel::dab_status status {};
    // The node opened before the restart still answers a status request.
    QCOMPARE(call(node.handle, quandrel::RequestDabStatus, status), 0);
}

void PlatformDevicesTest::detachedDeviceStopsAnswering()
{
    OpenNode before("/dev/velmora/dab0");
    QVERIFY(before.isOpen());
    quandrel::dab_status status {};
    QCOMPARE(call(before.handle, quandrel::RequestDabStatus, status), 0);

    // After the detach, the old handle fails and the node path cannot be opened at all.
    QVERIFY(service->control({ "detach", "velmora-0001" }));
    QVERIFY(call(before.handle, quandrel::RequestDabStatus, status) != 0);
    QVERIFY(net_open("/dev/velmora/dab0", quandrel::OpenReadWrite) < 0);

    // Plugged in again it is a new tuner: the old node stays dead, a new one works.
    QVERIFY(service->control({ "attach", "velmora-0001" }));
    // Reattaching does not revive the old handle; only a newly opened node works.
    QVERIFY(call(before.handle, quandrel::RequestDabStatus, status) != 0);
    OpenNode after("/dev/velmora/dab0");
    QVERIFY(after.isOpen());
    QCOMPARE(call(after.handle, quandrel::RequestDabStatus, status), 0);
}

void PlatformDevicesTest::hungServiceDoesNotHangTheCaller()
{
    OpenNode node("/dev/velmora/dab0");
    QVERIFY(node.isOpen());
    quandrel::dab_tune tune {};
    tune.frequency = 178352;  // 5C
    QCOMPARE(call(node.handle, quandrel::RequestDabTune, tune), 0);

    // A stopped service answers nothing: the request gives up instead of waiting forever.
    QCOMPARE(kill(pid_t(service->processId()), SIGSTOP), 0);
    quandrel::dab_status status {};
    const int whileStopped = call(node.handle, quandrel::RequestDabStatus, status);
    QCOMPARE(kill(pid_t(service->processId()), SIGCONT), 0);
    QVERIFY(whileStopped != 0);

    // Once it runs again, its late answer to that request is not taken for the next one.
    quandrel::ensemble_info info {};
    // The request is retried for up to 5 s. The label check fails if the stale status answer had
    // been taken as this request's reply.
    QVERIFY(waitUntil([&] { return call(node.handle, quandrel::RequestEnsembleInfo, info) == 0; }));
    QCOMPARE(QString::fromUtf8(info.label), QString("Velmora Süd"));
}

void PlatformDevicesTest::openRejects_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<int>("flags");
    QTest::newRow("unknown path") << QByteArray("/dev/velmora/dab9") << 2;
    QTest::newRow("unplugged device") << QByteArray("/dev/velmora/radio2") << 2;
    // An empty path names no node, as for a device without that node.
    QTest::newRow("node the device lacks") << QByteArray("") << 2;
    QTest::newRow("read only") << QByteArray("/dev/velmora/dab0") << 0;
    QTest::newRow("write only") << QByteArray("/dev/velmora/dab0") << 1;
    // A null QByteArray is passed on as a null path pointer.
    QTest::newRow("no path") << QByteArray() << 2;
}

void PlatformDevicesTest::openRejects()
{
    QFETCH(QByteArray, path);
    QFETCH(int, flags);
    const int handle = net_open(path.isNull() ? nullptr : path.constData(), flags);
    // A handle opened against expectation is closed first, so a failing row does not leak it.
    if (handle >= 0)
        net_close(handle);
    QVERIFY(handle < 0);
}

void PlatformDevicesTest::requestsFailOnBadHandlesAndRecords_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("minus one") << "minus one";
    QTest::newRow("closed node") << "closed node";
    QTest::newRow("never opened") << "never opened";
    QTest::newRow("notification connection") << "notification connection";
    QTest::newRow("null record") << "null record";
    QTest::newRow("unknown request") << "unknown request";
    QTest::newRow("FM request on the DAB node") << "FM request on the DAB node";
    QTest::newRow("other V4L2 control") << "other V4L2 control";
}

void PlatformDevicesTest::requestsFailOnBadHandlesAndRecords()
{
    QFETCH(QString, kind);
    OpenNode node("/dev/velmora/dab0");
    QVERIFY(node.isOpen());
    const int connection = net_connect(0);
    QVERIFY(connection >= 0);

    // The defaults are a valid handle, the status request and a zeroed 64-byte record; each row
    // changes exactly one of them.
    int handle = node.handle;
    unsigned long request = quandrel::RequestDabStatus;
    uint8_t record[64] = {};
    void* recordPointer = record;
    if (kind == "minus one") {
        handle = -1;
    } else if (kind == "closed node") {
        // close() leaves the handle value in place, so the request below goes to a number that was
        // valid and is now closed.
        node.close();
    } else if (kind == "never opened") {
        // The next number after the node's handle, which the test expects no open node to hold.
        handle = node.handle + 1;
    } else if (kind == "notification connection") {
        handle = connection;
    } else if (kind == "null record") {
        recordPointer = nullptr;
    } else if (kind == "unknown request") {
        request = 77;
    } else if (kind == "FM request on the DAB node") {
        // An FM request sent to the DAB node must be refused.
        request = quandrel::RequestRdsGroup;
    } else if (kind == "other V4L2 control") {
        request = quandrel::RequestSetControl;
        // The record carries a volume control, a V4L2 control other than the ones the DAB node
        // accepts.
        v4l2_control control { V4L2_CID_AUDIO_VOLUME, 10 };
        std::memcpy(record, &control, sizeof(control));
    }
    QVERIFY(net_ioctl(handle, request, recordPointer) != 0);
    net_close(connection);

    // The node, if still open, is unharmed.
    if (kind != "closed node") {
        quandrel::dab_status status {};
        QCOMPARE(call(node.handle, quandrel::RequestDabStatus, status), 0);
    }
}

QTEST_GUILESS_MAIN(PlatformDevicesTest)
#include "tst_platform_devices.moc"
