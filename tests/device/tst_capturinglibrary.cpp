// Recording captures (docs/capture-format.md): the capturing device library passes every call
// on to the scripted tuner and, while a capture runs, writes each answer into the file. The
// tests read the file back line by line, as anyone reading a capture would.
#include "device/capturingdevicelibrary.h"
#include "device/requests.h"
#include "support/capturelines.h"
#include "support/fakedevicelibrary.h"
#include "support/workerrig.h"

#include <QtTest>

#include <cstdlib>
#include <cstring>

namespace {

const QString DabNode = QStringLiteral("/dev/velmora/dab0");
const QString FmNode = QStringLiteral("/dev/velmora/radio0");
const QString MissingNode = QStringLiteral("/dev/velmora/none");

template <typename Record>
QByteArray bytesOf(const Record& record)
{
    return QByteArray(reinterpret_cast<const char*>(&record), int(sizeof record));
}

QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

QByteArray dataHead(quint8 mode, quint8 type, quint16 length, quint8 more)
{
    quandrel::dab_data_request head{};
    head.mode = mode;
    head.type = type;
    head.length = length;
    head.more = more;
    return bytesOf(head);
}

QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The capturing library on the scripted tuner, with a clock the test moves by hand.
struct CaptureRig {
    QTemporaryDir folder;
    FakeDeviceLibrary tuner;
    qint64 clockMs = 50000;
    CapturingDeviceLibrary library{tuner, [this] { return clockMs; }};

    CaptureRig()
    {
        tuner.enumeration.append(FakeDeviceLibrary::makeDevice(QStringLiteral("velmora-0001"),
                                                               QStringLiteral("Velmora DR-1"), FmNode, DabNode));
        tuner.failingPaths.append(MissingNode);
    }
    QString path(const QString& name) const { return folder.filePath(name); }
    int open(const QString& node) { return library.open(node.toUtf8().constData(), quandrel::OpenReadWrite); }

    // One enumeration as the worker makes it: a connection, the records until there is none.
    void enumerate()
    {
        const int connection = library.connect(0);
        int group = 0;
        for (int index = 0;; ++index) {
            void* entry = library.deviceEnum(connection, &group, index);
            if (!entry)
                break;
            std::free(entry);
        }
        library.close(connection);
    }
};

} // namespace

class CapturingLibraryTest : public QObject
{
    Q_OBJECT

private slots:
    void recordsEveryKind_data();
    void recordsEveryKind();
    void recordsTheRecordAsReturned_data();
    void recordsTheRecordAsReturned();
    void numbersTheNodesOfEachCapture();
    void startsAndStopsWhileTheWorkerRuns();
    void refusesAFileItCannotWrite_data();
    void refusesAFileItCannotWrite();
};

void CapturingLibraryTest::recordsEveryKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("compressed");
    QTest::newRow("plain") << "capture.jsonl" << false;
    QTest::newRow("gzip") << "capture.jsonl.gz" << true;
}

// Each kind with its members, the times on the monotonic clock since the start, the records
// as hex; a connection's close is not a node's and is not recorded.
void CapturingLibraryTest::recordsEveryKind()
{
    QFETCH(QString, name);
    QFETCH(bool, compressed);
    CaptureRig rig;
    rig.tuner.on(quandrel::RequestDabStatus, [](QByteArray& record) {
        record[4] = 1;    // locked
        record[10] = 87;  // FIC quality
        return 0;
    });
    // A slideshow data group: a long line of bytes that repeat nothing.
    QByteArray picture = dataHead(quandrel::DabDataFetch, quandrel::DabDataGroup, 3000, 0);
    for (int i = 0; i < 3000; ++i)
        picture.append(char((i * 7919) >> 3));
    rig.tuner.on(quandrel::RequestDabData, [picture](QByteArray& record) {
        record = picture;
        return 0;
    });
    QVERIFY(!rig.library.isCapturing());
    QVERIFY2(rig.library.startCapture(rig.path(name)), qPrintable(rig.library.captureError()));
    QVERIFY(rig.library.isCapturing());

    rig.clockMs += 3;
    rig.enumerate();
    rig.clockMs += 1000;
    const int node = rig.open(DabNode);
    QVERIFY(node >= 0);
    QCOMPARE(rig.open(MissingNode), -1);
    rig.clockMs += 7;
    quandrel::dab_status status{};
    QCOMPARE(rig.library.ioctl(node, quandrel::RequestDabStatus, &status), 0);
    QCOMPARE(int(status.ficQuality), 87);  // the answer reached the caller
    QByteArray fetch = dataHead(quandrel::DabDataFetch, 0, 3000, 0) + QByteArray(3000, '\0');
    QCOMPARE(rig.library.ioctl(node, quandrel::RequestDabData, fetch.data()), 0);
    QCOMPARE(fetch, picture);
    quandrel::hotplug_message message{};
    message.event = quandrel::HotplugDetached;
    qstrcpy(message.deviceId, "velmora-0001");
    rig.clockMs += 20;
    rig.library.notified(&message, sizeof message);
    rig.library.close(node);
    // Flushed, the file holds every line while the capture still runs.
    rig.library.flushCapture();
    QCOMPARE(rig.library.captureBytes(), QFileInfo(rig.path(name)).size());
    QCOMPARE(captureLines(captureText(rig.path(name))).events.size(), 9);
    QVERIFY(rig.library.stopCapture());
    QVERIFY(!rig.library.isCapturing());

    const QByteArray written = fileBytes(rig.path(name));
    QCOMPARE(rig.library.captureBytes(), qint64(written.size()));
    QCOMPARE(written.startsWith("\x1f\x8b"), compressed);
    const QByteArray text = captureText(rig.path(name));
    QVERIFY(text.startsWith("{\"format\":\"velmora-capture\",\"version\":1}\n"));
    const CaptureLines lines = captureLines(text);
    QVERIFY2(lines.fault.isEmpty(), qPrintable(lines.fault));

    const QJsonValue null(QJsonValue::Null);
    const QVector<QJsonObject> expected = {
        {{"t", 3}, {"kind", "connect"}, {"ok", true}},
        {{"t", 3}, {"kind", "enum"}, {"group", 0}, {"index", 0}, {"record", hex(bytesOf(rig.tuner.enumeration[0]))}},
        {{"t", 3}, {"kind", "enum"}, {"group", 0}, {"index", 1}, {"record", null}},
        {{"t", 1003}, {"kind", "open"}, {"path", DabNode}, {"handle", 1}, {"ok", true}},
        {{"t", 1003}, {"kind", "open"}, {"path", MissingNode}, {"handle", 0}, {"ok", false}},
        {{"t", 1010}, {"kind", "ioctl"}, {"handle", 1}, {"request", 68}, {"rc", 0}, {"record", "000000000100000000005700"}},
        {{"t", 1010}, {"kind", "ioctl"}, {"handle", 1}, {"request", 119}, {"rc", 0}, {"record", hex(picture)}},
        {{"t", 1030}, {"kind", "notify"}, {"data", hex(bytesOf(message))}},
        {{"t", 1030}, {"kind", "close"}, {"handle", 1}},
    };
    QCOMPARE(lines.events.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(compact(lines.events.at(i)), compact(expected.at(i)));
}

void CapturingLibraryTest::recordsTheRecordAsReturned_data()
{
    QTest::addColumn<qint64>("request");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("answer");  // written over the record's start by the tuner
    QTest::addColumn<int>("rc");
    QTest::addColumn<QByteArray>("recorded");

    const QByteArray labelItem = dataHead(quandrel::DabDataFetch, quandrel::DabDataLabel, 3, 1) + "abc";
    QTest::newRow("DAB data query") << qint64(quandrel::RequestDabData)
                                    << dataHead(quandrel::DabDataQuery, 0, 0, 0)
                                    << dataHead(quandrel::DabDataQuery, 0, 42, 0) << 0
                                    << dataHead(quandrel::DabDataQuery, 0, 42, 0);
    // Asked for up to 100 payload bytes, the tuner returned 3: those are what it delivered.
    QTest::newRow("DAB data fetch") << qint64(quandrel::RequestDabData)
                                    << dataHead(quandrel::DabDataFetch, 0, 100, 0) + QByteArray(100, '\0')
                                    << labelItem << 0 << labelItem;
    const QByteArray group = QByteArray::fromHex("0100000000005a8020c1d34e4c55");
    QTest::newRow("RDS group") << qint64(quandrel::RequestRdsGroup) << QByteArray(14, '\0') << group << 0 << group;
    QTest::newRow("a request that failed") << qint64(quandrel::RequestDabStatus) << QByteArray(12, '\x11')
                                           << QByteArray() << -1 << QByteArray(12, '\x11');
    v4l2_frequency frequency{};
    frequency.frequency = 88800 * 16;
    QTest::newRow("V4L2 frequency") << qint64(quandrel::RequestSetFrequency) << bytesOf(frequency)
                                    << QByteArray() << 0 << bytesOf(frequency);
}

// The record after the call, as long as the request's record is (for a DAB data fetch, the
// head and the payload the tuner returned), with the request's number and result.
void CapturingLibraryTest::recordsTheRecordAsReturned()
{
    QFETCH(qint64, request);
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, answer);
    QFETCH(int, rc);
    QFETCH(QByteArray, recorded);
    CaptureRig rig;
    rig.tuner.on(static_cast<unsigned long>(request), [answer, rc](QByteArray& record) {
        std::memcpy(record.data(), answer.constData(), size_t(qMin(answer.size(), record.size())));
        return rc;
    });
    const int node = rig.open(FmNode);
    QVERIFY(rig.library.startCapture(rig.path(QStringLiteral("c.jsonl"))));
    QByteArray record = sent;
    QCOMPARE(rig.library.ioctl(node, static_cast<unsigned long>(request), record.data()), rc);
    rig.library.stopCapture();

    const CaptureLines lines = captureLinesOf(rig.path(QStringLiteral("c.jsonl")));
    QVERIFY2(lines.fault.isEmpty(), qPrintable(lines.fault));
    const QVector<QJsonObject> ioctls = lines.ofKind("ioctl");
    QCOMPARE(ioctls.size(), 1);
    QCOMPARE(ioctls[0].value("request").toDouble(), double(request));
    QCOMPARE(ioctls[0].value("rc").toInt(), rc);
    QCOMPARE(ioctls[0].value("handle").toInt(), 1);
    QCOMPARE(ioctls[0].value("record").toString(), hex(recorded));
}

// Handles are the capture's own, 1, 2, ... in each capture, never the process's: nodes opened
// before the start are numbered at the start and written first, with the tuners listed last,
// marked "before".
void CapturingLibraryTest::numbersTheNodesOfEachCapture()
{
    CaptureRig rig;
    rig.enumerate();
    const int dab = rig.open(DabNode);
    const int fm = rig.open(FmNode);
    QVERIFY(dab >= 1000 && fm >= 1000);  // the scripted tuner's own numbers

    const QString first = rig.path(QStringLiteral("first.jsonl.gz"));
    QVERIFY(rig.library.startCapture(first));
    rig.clockMs += 10;
    quandrel::audio_switch audio{};
    rig.library.ioctl(fm, quandrel::RequestAudioSwitchRead, &audio);
    const int again = rig.open(DabNode);
    rig.library.close(dab);
    rig.library.ioctl(4242, quandrel::RequestAudioSwitchRead, &audio);  // a handle never opened
    rig.library.stopCapture();

    const QString second = rig.path(QStringLiteral("second.jsonl"));
    QVERIFY(rig.library.startCapture(second));
    rig.library.ioctl(again, quandrel::RequestAudioSwitchRead, &audio);
    rig.library.stopCapture();

    const auto handlesOf = [](const CaptureLines& lines) {
        QStringList seen;
        for (const QJsonObject& event : lines.events)
            if (event.contains("handle"))
                seen.append(QStringLiteral("%1 %2%3").arg(event.value("kind").toString())
                                .arg(event.value("handle").toInt())
                                .arg(event.value("before").toBool() ? " before" : ""));
        return seen;
    };
    const CaptureLines firstLines = captureLinesOf(first);
    QVERIFY2(firstLines.fault.isEmpty(), qPrintable(firstLines.fault));
    QCOMPARE(handlesOf(firstLines), QStringList({"open 1 before", "open 2 before", "ioctl 2", "open 3", "close 1", "ioctl 0"}));
    const QVector<QJsonObject> opened = firstLines.ofKind("open");
    QCOMPARE(opened[0].value("path").toString(), DabNode);
    QCOMPARE(opened[1].value("path").toString(), FmNode);
    // What a replay needs to find the tuner: the enumeration before the start, at t 0.
    QCOMPARE(firstLines.events[0].value("kind").toString(), QStringLiteral("connect"));
    QVERIFY(firstLines.events[0].value("before").toBool());
    const QVector<QJsonObject> listed = firstLines.ofKind("enum");
    QCOMPARE(listed.size(), 2);
    QCOMPARE(listed[0].value("record").toString(), hex(bytesOf(rig.tuner.enumeration[0])));
    QVERIFY(listed[1].value("record").isNull());
    for (const QJsonObject& event : firstLines.events)
        QCOMPARE(event.value("t").toInt(), event.value("before").toBool() ? 0 : 10);

    const CaptureLines secondLines = captureLinesOf(second);
    QVERIFY2(secondLines.fault.isEmpty(), qPrintable(secondLines.fault));
    QCOMPARE(handlesOf(secondLines), QStringList({"open 1 before", "open 2 before", "ioctl 2"}));
}

// A capture started and stopped while the worker plays FM holds exactly the answers of that
// stretch, in order and paced by the worker's clock, and the hot-plug messages the worker read.
void CapturingLibraryTest::startsAndStopsWhileTheWorkerRuns()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fm.jsonl.gz"));
    WorkerRig rig;
    qint64 startedAt = -1;
    QVector<qint64> statisticsReadAt;  // on the worker's clock, since the start
    rig.library.on(quandrel::RequestFmStatistics, [&](QByteArray& record) {
        record[0] = 40;
        record[1] = 18;
        if (startedAt >= 0)
            statisticsReadAt.append(rig.clock.now - startedAt);
        return 0;
    });
    rig.setRdsGroup(QByteArray::fromHex("d3180540c1d34e4c"));
    rig.startInFm(88800);
    rig.runFor(1000);

    const int before = rig.library.requests.size();
    startedAt = rig.clock.now;
    QVERIFY(rig.capture.startCapture(path));
    rig.runFor(2000);
    QVERIFY(rig.plugIn(QStringLiteral("velmora-0002"), QStringLiteral("Second")));
    rig.runFor(500);
    const qint64 stoppedAt = rig.clock.now;
    QVERIFY(rig.capture.stopCapture());
    startedAt = -1;
    const QVector<RecordedRequest> during = rig.library.requests.mid(before);
    const QByteArray written = fileBytes(path);
    rig.runFor(1000);
    QCOMPARE(fileBytes(path), written);  // nothing more after the stop

    const CaptureLines lines = captureLinesOf(path);
    QVERIFY2(lines.fault.isEmpty(), qPrintable(lines.fault));
    const QVector<QJsonObject> ioctls = lines.ofKind("ioctl");
    QVERIFY(during.size() > 20);  // statistics and RDS reads at their pace
    QCOMPARE(ioctls.size(), during.size());
    for (int i = 0; i < during.size(); ++i) {
        QCOMPARE(ioctls[i].value("request").toDouble(), double(during[i].request));
        QCOMPARE(ioctls[i].value("record").toString(), hex(during[i].returned));
        QCOMPARE(ioctls[i].value("handle").toInt(), 1);
    }
    double previous = 0;
    for (const QJsonObject& event : lines.events) {
        const QJsonValue t = event.value("t");
        QVERIFY(t.isDouble() && t.toDouble() == double(qint64(t.toDouble())));
        QVERIFY(t.toDouble() >= previous);
        previous = t.toDouble();
    }
    QVERIFY(previous <= double(stoppedAt - startedAt));
    // Each answer at the time the tuner gave it.
    QVector<qint64> statisticsAt;
    for (const QJsonObject& event : ioctls)
        if (event.value("request").toInt() == quandrel::RequestFmStatistics)
            statisticsAt.append(qint64(event.value("t").toDouble()));
    QVERIFY(statisticsAt.size() >= 10);
    QCOMPARE(statisticsAt, statisticsReadAt);

    quandrel::hotplug_message message{};
    message.event = quandrel::HotplugAttached;
    qstrcpy(message.deviceId, "velmora-0002");
    const QVector<QJsonObject> notified = lines.ofKind("notify");
    QCOMPARE(notified.size(), 1);
    QCOMPARE(notified[0].value("data").toString(), hex(bytesOf(message)));
    // The worker listed the tuners again on the message: the new tuner is in the capture.
    QVERIFY(lines.ofKind("enum").size() >= 3);
}

void CapturingLibraryTest::refusesAFileItCannotWrite_data()
{
    QTest::addColumn<QString>("name");  // below the test's folder; "/..." as it is
    QTest::newRow("missing folder") << "missing/capture.jsonl.gz";
    QTest::newRow("a folder") << "";
    QTest::newRow("below a file") << "file/capture.jsonl";
    QTest::newRow("full disk") << "/dev/full";
}

// A file that cannot be written is refused with the reason; nothing is recorded and every
// call still reaches the tuner.
void CapturingLibraryTest::refusesAFileItCannotWrite()
{
    QFETCH(QString, name);
    CaptureRig rig;
    QFile file(rig.path(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString path = name.startsWith('/') ? name : rig.path(name);
    QVERIFY(!rig.library.startCapture(path));
    QVERIFY(!rig.library.isCapturing());
    QVERIFY(!rig.library.captureError().isEmpty());

    const int node = rig.open(FmNode);
    quandrel::audio_switch audio{};
    QCOMPARE(rig.library.ioctl(node, quandrel::RequestAudioSwitchRead, &audio), 0);
    QCOMPARE(rig.tuner.requests.size(), 1);
    if (!name.startsWith('/') && !name.isEmpty())
        QVERIFY(!QFileInfo::exists(path));
    // A later capture into a good file starts afresh.
    QVERIFY(rig.library.startCapture(rig.path(QStringLiteral("good.jsonl"))));
    QVERIFY(rig.library.captureError().isEmpty());
    QVERIFY(rig.library.stopCapture());
}

QTEST_GUILESS_MAIN(CapturingLibraryTest)
#include "tst_capturinglibrary.moc"
