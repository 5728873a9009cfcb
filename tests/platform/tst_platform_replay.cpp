// The driver service playing captures back (quandreld --replay, and "replays" in a scenario),
// and FM stations playing RDS logs, reached through the device library as the program
// reaches them: the captured tuner's enumeration and hot-plug messages at their times, the
// answers of the station tuned in the capture's order and pace (scaled by --speed), the end
// of the capture (unplugged, or over again with --loop), and damaged captures refused with
// the line at fault.
#include "librarycalls.h"
#include "support/driverservice.h"

#include <QtTest>

#include <poll.h>
#include <sys/socket.h>

#include <cstring>

namespace {

constexpr const char* TunerId = "velmora-cap1";
constexpr const char* FmNode = "/dev/replay/radio0";
constexpr const char* DabNode = "/dev/replay/dab0";

template <typename Record>
QString hexOf(const Record& record)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(&record), sizeof(record)).toHex());
}

// A capture written line by line, as the radio records one.
class Capture
{
public:
    Capture()
    {
        add(0, "connect", {{"ok", true}});
        quandrel::device_enum_record tuner {};
        tuner.capabilities = quandrel::CapabilityFmNode | quandrel::CapabilityDabNode;
        qstrncpy(tuner.deviceId, TunerId, sizeof(tuner.deviceId));
        qstrncpy(tuner.deviceName, "Captured DR-1", sizeof(tuner.deviceName));
        qstrncpy(tuner.radioNode, FmNode, sizeof(tuner.radioNode));
        qstrncpy(tuner.dabNode, DabNode, sizeof(tuner.dabNode));
        add(1, "enum", {{"group", 0}, {"index", 0}, {"record", hexOf(tuner)}});
        add(1, "enum", {{"group", 0}, {"index", 1}, {"record", QJsonValue::Null}});
    }

    void add(qint64 t, const char* kind, QJsonObject members)
    {
        members.insert("t", t);
        members.insert("kind", QLatin1String(kind));
        text += QJsonDocument(members).toJson(QJsonDocument::Compact) + '\n';
    }
    template <typename Record>
    void request(qint64 t, unsigned long request, const Record& record, int rc = 0)
    {
        add(t, "ioctl", {{"handle", 1}, {"request", double(request)}, {"rc", rc}, {"record", hexOf(record)}});
    }
    void tuneFm(qint64 t, uint32_t kilohertz)
    {
        v4l2_frequency frequency {};
        frequency.type = V4L2_TUNER_RADIO;
        frequency.frequency = kilohertz * 16;
        request(t, quandrel::RequestSetFrequency, frequency);
    }
    void rds(qint64 t, quint16 blockD)
    {
        quandrel::rds_record record {};
        record.valid = 1;
        const quint16 blocks[4] = {0xD318, 0x0408, 0xE0CD, blockD};
        for (int b = 0; b < 4; ++b) {
            record.blocks[2 * b] = uint8_t(blocks[b] >> 8);
            record.blocks[2 * b + 1] = uint8_t(blocks[b]);
        }
        request(t, quandrel::RequestRdsGroup, record);
    }
    void statistics(qint64 t, int rssi)
    {
        quandrel::fm_statistics statistics {};
        statistics.rssi = int8_t(rssi);
        statistics.snr = 27;
        request(t, quandrel::RequestFmStatistics, statistics);
    }
    static QByteArray hotplugMessage(uint8_t event, uint8_t mark = 'H')
    {
        quandrel::hotplug_message message {};
        message.reserved0 = mark;
        message.event = event;
        qstrncpy(message.deviceId, TunerId, sizeof(message.deviceId));
        return QByteArray(reinterpret_cast<const char*>(&message), sizeof(message));
    }
    void hotplug(qint64 t, uint8_t event) { notify(t, hotplugMessage(event)); }
    // One read on the hot-plug connection, as received.
    void notify(qint64 t, const QByteArray& read) { add(t, "notify", {{"data", QString::fromLatin1(read.toHex())}}); }

    QString save(const QTemporaryDir& directory, const QString& name = QStringLiteral("capture.jsonl")) const
    {
        QFile file(directory.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(text);
        return file.fileName();
    }

    QByteArray text = R"({"format":"velmora-capture","version":1})" "\n";
};

void tuneFm(int handle, uint32_t kilohertz)
{
    v4l2_frequency frequency {};
    frequency.type = V4L2_TUNER_RADIO;
    frequency.frequency = kilohertz * 16;
    QCOMPARE(call(handle, quandrel::RequestSetFrequency, frequency), 0);
}

// Block D of the RDS group handed out now; 0 when none is.
int rdsBlockD(int handle)
{
    quandrel::rds_record record {};
    if (call(handle, quandrel::RequestRdsGroup, record) != 0 || !record.valid)
        return 0;
    return record.blocks[6] << 8 | record.blocks[7];
}

int rssi(int handle)
{
    quandrel::fm_statistics statistics {};
    return call(handle, quandrel::RequestFmStatistics, statistics) == 0 ? statistics.rssi : -999;
}

// The tuners enumerated now, by id.
QStringList tunerIds()
{
    QStringList ids;
    const int connection = net_connect(0);
    for (int index = 0; connection >= 0; ++index) {
        int group = 0;
        void* record = net_device_enum(connection, &group, index);
        if (!record)
            break;
        ids << QString::fromLatin1(static_cast<const quandrel::device_enum_record*>(record)->deviceId);
        free(record);
    }
    if (connection >= 0)
        net_close(connection);
    return ids;
}

// A connection subscribed to hot-plug messages, and the events that reached it.
class HotplugListener
{
public:
    HotplugListener() : connection(net_connect(0))
    {
        const char subscribe = char(quandrel::SubscribeHotplugByte);
        if (connection >= 0)
            send(connection, &subscribe, 1, MSG_NOSIGNAL);
    }
    ~HotplugListener()
    {
        if (connection >= 0)
            net_close(connection);
    }
    // Waits until `count` messages came (each "attached" or "detached" with the tuner's id).
    QStringList events(int count, int timeoutMs = 10000)
    {
        waitUntil([&] {
            pollfd entry {connection, POLLIN, 0};
            if (poll(&entry, 1, 20) > 0) {
                quandrel::hotplug_message message {};
                if (recv(connection, &message, sizeof(message), MSG_DONTWAIT) != ssize_t(sizeof(message)))
                    return false;
                if (message.reserved0 != 'H')
                    received << QStringLiteral("a frame marked 0x%1").arg(message.reserved0, 2, 16, QLatin1Char('0'));
                else
                    received << QString::fromLatin1(message.event == quandrel::HotplugAttached ? "attached " : "detached ")
                                    + QString::fromLatin1(message.deviceId);
            }
            return received.size() >= count;
        }, timeoutMs);
        return received;
    }

private:
    int connection;
    QStringList received;
};

QString writeFile(const QTemporaryDir& directory, const QString& name, const QByteArray& contents)
{
    QFile file(directory.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(contents);
    return file.fileName();
}

} // namespace

class PlatformReplayTest : public QObject
{
    Q_OBJECT

private slots:
    void playsTheCapturedTuner();
    void captureBegunWhileAStationPlayed();
    void speedScalesTheCapture();
    void hotplugAtItsTimeAndUnpluggedAtTheEnd();
    void capturesAtTheEdges_data();
    void capturesAtTheEdges();
    void loopStartsOver();
    void replaysDabLockAndData();
    void scenarioEntries_data();
    void scenarioEntries();
    void damagedCaptureEndsTheReplay();
    void rdsLogStationPlaysItsLog();
    void shippedCapturesAllGoOnAir();
};

// Enumeration as captured; the station tuned answers from the capture: its RDS groups in
// order as the replay clock passes them, its statistics as the latest recorded; a frequency
// the capture never tuned is an empty one.
void PlatformReplayTest::playsTheCapturedTuner()
{
    Capture capture;
    capture.add(100, "open", {{"path", FmNode}, {"handle", 1}, {"ok", true}});
    capture.tuneFm(110, 98500);
    QList<int> sent;
    for (int i = 0; i < 20; ++i) {
        sent << 0x4100 + i;
        capture.rds(4000 + 100 * i, quint16(sent.last()));
        capture.statistics(4000 + 100 * i + 5, 40 + i);
    }
    capture.statistics(6500, 33);
    capture.tuneFm(7000, 104300);  // another station: its answers are not 98.5's
    capture.statistics(7010, 12);
    capture.rds(7020, 0x7777);
    capture.add(8000, "close", {{"handle", 1}});
    QTemporaryDir directory;
    DriverService service(QStringList{"--replay", capture.save(directory), "--speed", "2"});
    QVERIFY(service.isRunning());

    QCOMPARE(tunerIds(), QStringList{TunerId});
    OpenNode node(FmNode);
    QVERIFY(node.isOpen());
    tuneFm(node.handle, 98500);
    QList<int> received;
    QVERIFY(waitUntil([&] {
        if (const int blockD = rdsBlockD(node.handle))
            received << blockD;
        return received.size() >= sent.size();
    }, 10000));
    QCOMPARE(received, sent);
    QVERIFY(waitUntil([&] { return rssi(node.handle) == 33; }));
    QCOMPARE(rdsBlockD(node.handle), 0);  // nothing more recorded for 98.5

    tuneFm(node.handle, 99000);
    QVERIFY2(rssi(node.handle) < 20, "an empty frequency has noise only");
    QCOMPARE(rdsBlockD(node.handle), 0);
}

// A capture begun while a station played (no tune before its answers): the first station the
// program tunes plays them; another is an empty frequency.
void PlatformReplayTest::captureBegunWhileAStationPlayed()
{
    Capture capture;
    capture.add(1, "open", {{"path", FmNode}, {"handle", 1}, {"ok", true}, {"before", true}});
    capture.statistics(1, 44);
    for (int i = 0; i < 3; ++i)
        capture.rds(2000 + 100 * i, quint16(0xB0 + i));
    // Long enough that a busy machine's slow start does not reach the capture's end first.
    capture.add(40000, "close", {{"handle", 1}});
    QTemporaryDir directory;
    DriverService service(QStringList{"--replay", capture.save(directory), "--speed", "2"});
    QVERIFY(service.isRunning());
    OpenNode node(FmNode);
    QVERIFY(node.isOpen());
    tuneFm(node.handle, 95000);
    QCOMPARE(rssi(node.handle), 44);
    QList<int> received;
    QVERIFY(waitUntil([&] {
        if (const int blockD = rdsBlockD(node.handle))
            received << blockD;
        return received.size() >= 3;
    }, 10000));
    QCOMPARE(received, (QList<int>{0xB0, 0xB1, 0xB2}));
    tuneFm(node.handle, 99000);
    QVERIFY2(rssi(node.handle) < 20, "an empty frequency has noise only");
}

// The capture's times are divided by --speed: ten minutes of capture at 200 times pass in
// well under the time the test waits.
void PlatformReplayTest::speedScalesTheCapture()
{
    Capture capture;
    capture.tuneFm(10, 98500);
    capture.statistics(20, 21);
    capture.statistics(300 * 1000, 50);
    capture.statistics(600 * 1000, 22);
    QTemporaryDir directory;
    DriverService service(QStringList{"--replay", capture.save(directory), "--speed", "200"});
    QVERIFY(service.isRunning());
    HotplugListener listener;
    OpenNode node(FmNode);
    QVERIFY(node.isOpen());
    tuneFm(node.handle, 98500);
    QVERIFY(waitUntil([&] { return rssi(node.handle) == 50; }, 10000));
    QCOMPARE(listener.events(1), QStringList{QStringLiteral("detached ") + TunerId});
}

// The tuner unplugs and comes back when the capture's did, and is unplugged at the end: its
// nodes answer no more and it is no longer enumerated.
void PlatformReplayTest::hotplugAtItsTimeAndUnpluggedAtTheEnd()
{
    Capture capture;
    capture.tuneFm(10, 98500);
    capture.statistics(20, 30);
    capture.hotplug(1000, quandrel::HotplugDetached);
    capture.hotplug(2000, quandrel::HotplugAttached);
    capture.statistics(2500, 31);
    capture.add(3000, "close", {{"handle", 1}});
    QTemporaryDir directory;
    DriverService service(QStringList{"--replay", capture.save(directory), "--speed", "4"});
    QVERIFY(service.isRunning());
    HotplugListener listener;
    OpenNode node(FmNode);
    QVERIFY(node.isOpen());

    const QString detached = QStringLiteral("detached ") + TunerId;
    const QString attached = QStringLiteral("attached ") + TunerId;
    QCOMPARE(listener.events(1), QStringList{detached});
    QCOMPARE(rssi(node.handle), -999);  // unplugged: the node fails for good
    QCOMPARE(listener.events(2), (QStringList{detached, attached}));
    QCOMPARE(listener.events(3), (QStringList{detached, attached, detached}));
    QCOMPARE(tunerIds(), QStringList());
}

// What the reader accepts plays: several hot-plug messages of one read pass on one by one, in
// order; a read the radio took for no message, or a message without the service's mark, is
// skipped with the line named (no client takes it for a reply); an empty record, and a time
// as far as 2^53 ms, play as a capture. Each serves the station tuned before it.
void PlatformReplayTest::capturesAtTheEdges_data()
{
    QTest::addColumn<QByteArray>("captureText");
    QTest::addColumn<QStringList>("heard");
    QTest::addColumn<QString>("warning");

    const QString detached = QStringLiteral("detached ") + TunerId;
    const QString attached = QStringLiteral("attached ") + TunerId;
    Capture start;
    start.tuneFm(10, 98500);
    start.statistics(20, 30);

    Capture twoInOneRead = start;
    twoInOneRead.notify(1000, Capture::hotplugMessage(quandrel::HotplugDetached)
                                  + Capture::hotplugMessage(quandrel::HotplugAttached));
    twoInOneRead.add(2000, "close", {{"handle", 1}});
    QTest::newRow("two hot-plug messages in one read")
        << twoInOneRead.text << QStringList{detached, attached, detached} << QString();

    Capture partRead = start;
    partRead.notify(1000, Capture::hotplugMessage(quandrel::HotplugDetached).left(40));
    partRead.add(2000, "close", {{"handle", 1}});
    QTest::newRow("a read of part of a message") << partRead.text << QStringList{detached}
        << "capture line 7: a read of 40 bytes holds no whole hot-plug messages: skipped";

    Capture markedAsReply = start;
    markedAsReply.notify(1000, Capture::hotplugMessage(quandrel::HotplugDetached, 0xA5));
    markedAsReply.add(2000, "close", {{"handle", 1}});
    QTest::newRow("a message marked as a reply") << markedAsReply.text << QStringList{detached}
        << "capture line 7: hot-plug message 1 starts with 0xa5, not the service's 'H': skipped";

    Capture emptyRecords = start;
    for (const unsigned long request : std::initializer_list<unsigned long>{
             quandrel::RequestDabTune, quandrel::RequestDabData, quandrel::RequestSetFrequency})
        emptyRecords.add(30, "ioctl", {{"handle", 2}, {"request", double(request)}, {"rc", 0}, {"record", ""}});
    emptyRecords.add(2000, "close", {{"handle", 1}});
    QTest::newRow("empty records") << emptyRecords.text << QStringList{detached} << QString();

    // A capture that ends in 285 000 years: nothing of it is due while the test runs.
    Capture farTime = start;
    farTime.statistics(9007199254740992LL, 31);
    QTest::newRow("a time of 2^53 ms") << farTime.text << QStringList() << QString();
}

void PlatformReplayTest::capturesAtTheEdges()
{
    QFETCH(QByteArray, captureText);
    QFETCH(QStringList, heard);
    QFETCH(QString, warning);
    QTemporaryDir directory;
    QFile file(directory.filePath("capture.jsonl"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(captureText);
    file.close();
    DriverService service(QStringList{"--replay", file.fileName(), "--speed", "4"});
    QVERIFY2(service.isRunning(), qPrintable(service.output()));
    HotplugListener listener;
    OpenNode node(FmNode);
    QVERIFY2(node.isOpen(), qPrintable(service.output()));
    tuneFm(node.handle, 98500);
    QVERIFY(waitUntil([&] { return rssi(node.handle) == 30; }));
    if (!heard.isEmpty())
        QCOMPARE(listener.events(heard.size()), heard);
    if (warning.isEmpty())
        QVERIFY2(!service.output().contains("warning"), qPrintable(service.output()));
    else
        QVERIFY2(service.output().contains(warning), qPrintable(service.output()));
    QVERIFY2(service.isRunning(), qPrintable(service.output()));
}

// With --loop the capture starts over at its end: the tuner stays, and the station's groups
// come again from the first.
void PlatformReplayTest::loopStartsOver()
{
    Capture capture;
    capture.tuneFm(10, 98500);
    capture.rds(100, 0xA1);
    capture.rds(200, 0xB2);
    capture.rds(300, 0xC3);
    capture.add(400, "close", {{"handle", 1}});
    QTemporaryDir directory;
    DriverService service(QStringList{"--replay", capture.save(directory), "--loop", "--speed", "2"});
    QVERIFY(service.isRunning());
    OpenNode node(FmNode);
    QVERIFY(node.isOpen());
    tuneFm(node.handle, 98500);
    QList<int> received;
    QVERIFY(waitUntil([&] {
        if (const int blockD = rdsBlockD(node.handle))
            received << blockD;
        return received.size() >= 9;
    }, 10000));
    QVERIFY2(received.count(0xA1) >= 3 && received.count(0xC3) >= 2, qPrintable(QString::number(received.size())));
    QCOMPARE(received.mid(0, 3), (QList<int>{0xA1, 0xB2, 0xC3}));
    QCOMPARE(tunerIds(), QStringList{TunerId});
}

// DAB: the lock and quality of the ensemble tuned as recorded, and the service's data items
// in order with their "more" flags; another service of the ensemble has the lock but none of
// those items.
void PlatformReplayTest::replaysDabLockAndData()
{
    Capture capture;
    quandrel::dab_tune tune {};
    tune.frequency = 178352;  // 5C
    tune.serviceIdValid = 1;
    tune.serviceId = 0xD210;
    capture.request(10, quandrel::RequestDabTune, tune);
    quandrel::dab_status status {};
    capture.request(20, quandrel::RequestDabStatus, status);
    status.lock = 1;
    status.ficQuality = 77;
    capture.request(700, quandrel::RequestDabStatus, status);
    const QList<QByteArray> items{"first label", "second label", "third label"};
    for (int i = 0; i < items.size(); ++i) {
        QByteArray record(sizeof(quandrel::dab_data_request), '\0');
        record[0] = char(quandrel::DabDataFetch);
        record[1] = char(quandrel::DabDataLabel);
        record[2] = char(items[i].size());
        record[4] = char(i == 0 ? 1 : 0);  // the second followed the first at once
        record += items[i];
        capture.add(i == 2 ? 3000 : 1000, "ioctl", {{"handle", 1}, {"request", double(quandrel::RequestDabData)},
                                                     {"rc", 0}, {"record", QString::fromLatin1(record.toHex())}});
    }
    capture.add(4000, "close", {{"handle", 1}});
    QTemporaryDir directory;
    DriverService service(QStringList{"--replay", capture.save(directory), "--speed", "2"});
    QVERIFY(service.isRunning());
    OpenNode node(DabNode);
    QVERIFY(node.isOpen());
    QCOMPARE(call(node.handle, quandrel::RequestDabTune, tune), 0);

    QList<QByteArray> received;
    QList<int> more;
    QVERIFY(waitUntil([&] {
        struct {
            quandrel::dab_data_request head;
            char payload[64];
        } fetch {};
        fetch.head.mode = quandrel::DabDataFetch;
        fetch.head.length = sizeof(fetch.payload);
        if (call(node.handle, quandrel::RequestDabData, fetch) == 0 && fetch.head.length > 0) {
            received << QByteArray(fetch.payload, fetch.head.length);
            more << fetch.head.more;
        }
        return received.size() >= items.size();
    }, 10000));
    QCOMPARE(received, items);
    QCOMPARE(more, (QList<int>{1, 0, 0}));
    quandrel::dab_status now {};
    QCOMPARE(call(node.handle, quandrel::RequestDabStatus, now), 0);
    QCOMPARE(int(now.lock), 1);
    QCOMPARE(int(now.ficQuality), 77);

    tune.serviceId = 0xD211;
    QCOMPARE(call(node.handle, quandrel::RequestDabTune, tune), 0);
    now = {};
    QCOMPARE(call(node.handle, quandrel::RequestDabStatus, now), 0);
    QCOMPARE(int(now.ficQuality), 77);
    quandrel::dab_data_request query {};
    query.mode = quandrel::DabDataQuery;
    QCOMPARE(call(node.handle, quandrel::RequestDabData, query), 0);
    QCOMPARE(int(query.length), 0);
}

// A scenario's "replays" add the captured tuner beside its own; a capture that is damaged, or
// whose tuner has the id of another, is left out with the reason while the rest serves.
void PlatformReplayTest::scenarioEntries_data()
{
    QTest::addColumn<QByteArray>("captureText");
    QTest::addColumn<QStringList>("tuners");
    QTest::addColumn<QString>("warning");

    Capture good;
    good.tuneFm(10, 98500);
    QTest::newRow("a capture") << good.text << QStringList{"velmora-0001", TunerId} << QString();
    Capture damaged;
    damaged.text += "{\"t\":5,\"kind\":\"notify\",\"data\":\"4g\"}\n";
    QTest::newRow("damaged") << damaged.text << QStringList{"velmora-0001"}
                             << "capture.jsonl left out: capture line 5: \"data\" is not hex";
    Capture cut = good;
    cut.text.chop(1);
    QTest::newRow("last line cut short") << cut.text << QStringList{"velmora-0001"} << "capture line 5: the line is cut short";
    Capture clash = good;
    clash.text.replace(QByteArray(TunerId).toHex(), QByteArray("velmora-0001").toHex());
    QTest::newRow("a tuner of the same id") << clash.text << QStringList{"velmora-0001"} << "has the id of another tuner";
    Capture unmarked = good;
    unmarked.notify(20, Capture::hotplugMessage(quandrel::HotplugDetached, 0));
    QTest::newRow("a hot-plug message skipped") << unmarked.text << QStringList{"velmora-0001", TunerId}
        << "capture.jsonl: capture line 6: hot-plug message 1 starts with 0x00, not the service's 'H': skipped";
}

void PlatformReplayTest::scenarioEntries()
{
    QFETCH(QByteArray, captureText);
    QFETCH(QStringList, tuners);
    QFETCH(QString, warning);
    QTemporaryDir directory;
    writeFile(directory, "capture.jsonl", captureText);
    const QString scenario = writeFile(directory, "s.json", R"({"replays":[{"capture":"capture.jsonl","loop":true}]})");
    DriverService service(scenario);
    QVERIFY(service.isRunning());
    QCOMPARE(tunerIds(), tuners);
    if (warning.isEmpty())
        QVERIFY2(!service.output().contains("warning"), qPrintable(service.output()));
    else
        QVERIFY2(service.output().contains(warning), qPrintable(service.output()));
}

void PlatformReplayTest::damagedCaptureEndsTheReplay()
{
    Capture capture;
    capture.add(5, "ioctl", {{"handle", 1}, {"request", 124}, {"rc", 0}});
    QTemporaryDir directory;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(VELMORA_BIN_DIR "/quandreld"),
                  {"--replay", capture.save(directory), "--socket", directory.filePath("s.sock")});
    QVERIFY(process.waitForFinished(10000));
    const QString output = QString::fromLocal8Bit(process.readAll());
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(output.contains("capture line 5: \"record\" is missing"), qPrintable(output));
    QVERIFY(!QFile::exists(directory.filePath("s.sock")));
}

// An FM station of the scenario whose RDS is a log plays its groups in order from the tune,
// over and over; a damaged log leaves its station off the air with the line at fault.
void PlatformReplayTest::rdsLogStationPlaysItsLog()
{
    QTemporaryDir directory;
    writeFile(directory, "log.txt", "# a test station\nD318 0408 E0CD 00A1\nD318 0408 E0CD ----\n"
                                    "D318 0408 E0CD 00B2\nD318 0408 E0CD 00C3\n");
    writeFile(directory, "bad.txt", "D318 0408 E0CD 00A1\nD318 0408 E0CD\n");
    DriverService service(writeFile(directory, "s.json", R"({"fm":[{"frequency":98500,"rdsLog":"log.txt"},
        {"frequency":101000,"rdsLog":"bad.txt"}]})"));
    QVERIFY(service.isRunning());
    QVERIFY2(service.output().contains("fm[1].rdsLog: left off the air:")
                 && service.output().contains("bad.txt: rds log line 2: expected four blocks"),
             qPrintable(service.output()));

    OpenNode node("/dev/velmora/radio0");
    QVERIFY(node.isOpen());
    tuneFm(node.handle, 98500);
    QList<int> changes;  // the group on air, each time it changes
    QVERIFY(waitUntil([&] {
        const int blockD = rdsBlockD(node.handle);
        if (blockD && (changes.isEmpty() || changes.last() != blockD))
            changes << blockD;
        return changes.size() >= 7;
    }, 10000));
    QCOMPARE(changes, (QList<int>{0xA1, 0xB2, 0xC3, 0xA1, 0xB2, 0xC3, 0xA1}));

    tuneFm(node.handle, 101000);
    QVERIFY2(rssi(node.handle) < 20, "the station of the damaged log is off the air");
}

void PlatformReplayTest::shippedCapturesAllGoOnAir()
{
    DriverService service(DriverService::scenario("captures.json"));
    QVERIFY(service.isRunning());
    QVERIFY2(service.output().contains("7 FM stations") && !service.output().contains("warning"),
             qPrintable(service.output()));
}

QTEST_GUILESS_MAIN(PlatformReplayTest)
#include "tst_platform_replay.moc"
