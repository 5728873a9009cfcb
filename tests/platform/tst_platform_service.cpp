// Starting the virtual driver service: scenario errors are reported and end it, missing
// members take defaults, and its socket file is handled with care.
#include "librarycalls.h"
#include "support/driverservice.h"

#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The service binary's path, fixed at build time: the VELMORA_BIN_DIR string literal is joined
// with "/quandreld" at compile time.
QString quandreld()
{
    return QStringLiteral(VELMORA_BIN_DIR "/quandreld");
}

// Runs quandreld to its end (it ends by itself on every error); returns its exit code and
// output, or -1 when it did not end (it got ready and serves).
int runToEnd(const QStringList& arguments, QString& output)
{
    QProcess process;
    // Merging stderr into stdout lets a test search one text for the error message, whichever
    // channel the service writes it on.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(quandreld(), arguments);
    // Three seconds bounds a failing start. A service still running after that is taken as ready
    // and serving: its output so far is kept, then it is terminated and reaped so that no process
    // outlives the test.
    if (!process.waitForFinished(3000)) {
        output = QString::fromLocal8Bit(process.readAll());
        process.terminate();
        process.waitForFinished();
        return -1;
    }
    output = QString::fromLocal8Bit(process.readAll());
    // A crash or kill gives -2. A check for exitCode > 0 therefore accepts only a normal exit with
    // a nonzero code, and a clean exit with 0 fails it too.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
}

// Returns the written file's path, or an empty string when the file cannot be opened for writing.
QString writeFile(const QTemporaryDir& directory, const QString& name, const QByteArray& contents)
{
    QFile file(directory.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(contents);
    return file.fileName();
}

} // namespace

// Each slot starts its own quandreld, through runToEnd or DriverService, on scenarios and socket
// paths kept in temporary directories.
class PlatformServiceTest : public QObject
{
    Q_OBJECT

private slots:
    void badScenarioIsReported_data();
    void badScenarioIsReported();
    void missingMembersTakeDefaults();
    void staleSocketIsReplaced();
    void refusesToStartBesideARunningService();
    void leavesOtherFilesAlone();
};

// Each row pairs a faulty scenario with text the error must contain. That text is mostly the JSON
// path of the offending member, and for the RDS rows the whole reason with its numbers.
void PlatformServiceTest::badScenarioIsReported_data()
{
    QTest::addColumn<QByteArray>("scenario");
    QTest::addColumn<QString>("message");
    QTest::newRow("not JSON") << QByteArray("{\"devices\": [") << "not valid JSON";
    QTest::newRow("not an object") << QByteArray("[1, 2]") << "must be a JSON object";
    QTest::newRow("unknown channel")
        << QByteArray(R"({"ensembles":[{"channel":"5E","label":"X"}]})") << "ensembles[0].channel";
    // The error lands on the second ensemble, so "5c" counts as the same channel as "5C".
    QTest::newRow("two ensembles on one channel")
        << QByteArray(R"({"ensembles":[{"channel":"5C"},{"channel":"5c"}]})") << "ensembles[1].channel";
    QTest::newRow("service without id")
        << QByteArray(R"({"ensembles":[{"channel":"5C","services":[{"label":"X"}]}]})")
        << "ensembles[0].services[0]";
    QTest::newRow("service id not a number")
        << QByteArray(R"({"ensembles":[{"channel":"5C","services":[{"id":"0xZZ"}]}]})")
        << "ensembles[0].services[0].id";
    QTest::newRow("missing slide")
        << QByteArray(R"({"ensembles":[{"channel":"5C","services":[{"id":1,"slides":["slides/none.jpg"]}]}]})")
        << "ensembles[0].services[0].slides[0]";
    QTest::newRow("device id twice")
        << QByteArray(R"({"devices":[{"id":"a","dabNode":"/x"},{"id":"a","dabNode":"/y"}]})") << "devices[1].id";
    QTest::newRow("device without nodes")
        << QByteArray(R"({"devices":[{"id":"a","dabNode":"","fmNode":""}]})") << "devices[0]";
    QTest::newRow("FM frequency outside the band")
        << QByteArray(R"({"fm":[{"frequency":120000}]})") << "fm[0].frequency";
    QTest::newRow("tag naming text the label does not hold")
        << QByteArray(R"({"ensembles":[{"channel":"5C","services":[{"id":1,"labels":[{"text":"Jetzt: A - B","tags":[{"type":"ITEM.ARTIST","text":"C"}]}]}]}]})")
        << "ensembles[0].services[0].labels[0].tags[0].text";
    QTest::newRow("radio text with three tags")
        << QByteArray(R"({"fm":[{"frequency":88800,"rds":{"radioTexts":[{"text":"A B C","tags":[{"type":1,"text":"A"},{"type":2,"text":"B"},{"type":4,"text":"C"}]}]}}]})")
        << "fm[0].rds.radioTexts[0].tags";
    // Wraps an RDS member body into a one-station scenario at 88800 kHz, so each row below varies
    // only the RDS part.
    const auto station = [](const QByteArray& rds) {
        return QByteArray(R"({"fm":[{"frequency":88800,"rds":{)") + rds + "}}]}";
    };
    QTest::newRow("alternate frequency off the 100 kHz raster")
        << station(R"("alternateFrequencies":[97100,97150])")
        << "fm[0].rds.alternateFrequencies[1]: 97150 kHz is not on the 100 kHz raster";
    QTest::newRow("alternate frequency outside the band")
        << station(R"("alternateFrequencies":[87500])") << "fm[0].rds.alternateFrequencies[0]: 87500 is outside 87600..107900";
    QTest::newRow("alternate frequency listed twice")
        << station(R"("alternateFrequencies":[97100,104200,97100])")
        << "fm[0].rds.alternateFrequencies[2]: 97100 kHz is listed twice";
    QTest::newRow("the station's own frequency as its alternate")
        << station(R"("alternateFrequencies":[88800])")
        << "fm[0].rds.alternateFrequencies[0]: 88800 kHz is the station's own frequency";
    // Builds 26 frequencies: 88000 and 25 more in 500 kHz steps, up to 88000 + 500 × 25 = 100500.
    // All are in the band, on the raster, distinct and not 88800, so the count (one over 25) is
    // the only fault.
    QByteArray twentySix = "88000";
    for (int i = 1; i < 26; ++i)
        twentySix += ',' + QByteArray::number(88000 + 500 * i);
    QTest::newRow("26 alternate frequencies")
        << station(R"("alternateFrequencies":[)" + twentySix + "]") << "fm[0].rds.alternateFrequencies: 26 frequencies, at most 25";
    // 200 seconds is outside the 1..120 range named in the expected message.
    QTest::newRow("traffic announcement longer than its period")
        << station(R"("ta":true,"taSeconds":200)") << "fm[0].rds.taSeconds: 200 is outside 1..120";
    QTest::newRow("timing not a number")
        << QByteArray(R"({"timing":{"dabLockMs":"soon"}})") << "timing.dabLockMs";
}

void PlatformServiceTest::badScenarioIsReported()
{
    QFETCH(QByteArray, scenario);
    QFETCH(QString, message);
    // The scenario and the socket share the temporary directory. After a rejected scenario, no
    // s.sock may be left there.
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString path = writeFile(directory, "bad.json", scenario);
    QString output;
    const int exitCode = runToEnd({ "--scenario", path, "--socket", directory.filePath("s.sock") }, output);
    // Rules out both -1 (still serving after three seconds) and -2 (crashed).
    QVERIFY2(exitCode > 0, qPrintable(output));
    QVERIFY2(output.contains("bad scenario") && output.contains(message), qPrintable(output));
    QVERIFY(!QFile::exists(directory.filePath("s.sock")));
}

void PlatformServiceTest::missingMembersTakeDefaults()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    // An empty object is accepted as a whole scenario. The checks below show the defaults: one
    // device, velmora-0001, with both FM and DAB nodes.
    DriverService service(writeFile(directory, "empty.json", "{}"));
    QVERIFY(service.isRunning());

    const int connection = net_connect(0);
    QVERIFY(connection >= 0);
    int group = 0;
    // Group 0 and index 0 ask for the first device record. The record is heap memory that the
    // caller frees.
    void* record = net_device_enum(connection, &group, 0);
    QVERIFY(record);
    const auto* device = static_cast<const quandrel::device_enum_record*>(record);
    QCOMPARE(QString(device->deviceId), QString("velmora-0001"));
    QCOMPARE(device->capabilities, quandrel::CapabilityFmNode | quandrel::CapabilityDabNode);
    free(record);
    net_close(connection);

    // An empty band: the scan runs through to its end and finds nothing.
    OpenNode node("/dev/velmora/dab0");
    QVERIFY(node.isOpen());
    quandrel::dab_scan_start start {};
    QCOMPARE(call(node.handle, quandrel::RequestDabScanStart, start), 0);
    quandrel::dab_scan_status status {};
    // Polls for up to ten seconds until the status leaves ScanBusy. A failing call keeps the wait
    // going, so only a reported non-busy status ends it early.
    QVERIFY(waitUntil([&] {
        return call(node.handle, quandrel::RequestDabScanStatus, status) == 0
            && status.status != quandrel::ScanBusy;
    }, 10000));
    // With no ensembles in the default scenario, the scan must end as ScanFinished rather than in
    // an error state.
    QCOMPARE(int(status.status), int(quandrel::ScanFinished));
}

void PlatformServiceTest::staleSocketIsReplaced()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QByteArray path = directory.filePath("driver.sock").toLocal8Bit();
    // A socket file nobody listens on any more, as a killed service leaves it.
    const int stale = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, path.constData(), sizeof(address.sun_path));
    QCOMPARE(bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    // Closing without unlinking leaves the socket file on disk with no listener. quandreld must
    // see that nobody answers there and take the path over.
    close(stale);
    QVERIFY(QFile::exists(path));

    QProcess process;
    process.start(quandreld(), { "--scenario", DriverService::scenario("test-basic.json"), "--socket", path });
    // Reads stdout in 10 ms slices until the service prints "ready on", its sign that it listens
    // on the replaced socket.
    QVERIFY(waitUntil([&] {
        process.waitForReadyRead(10);
        return process.readAll().contains("ready on");
    }));
    // The variable is set only around this net_connect, so this one connection goes to the
    // temporary socket and later calls are unaffected.
    qputenv("QUANDREL_SOCKET", path);
    const int connection = net_connect(0);
    qunsetenv("QUANDREL_SOCKET");
    QVERIFY(connection >= 0);
    net_close(connection);
    // Exit code 0 and the vanished file after terminate show an orderly shutdown that unlinks the
    // socket.
    process.terminate();
    QVERIFY(process.waitForFinished(5000));
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(!QFile::exists(path));  // removed on the way out
}

void PlatformServiceTest::refusesToStartBesideARunningService()
{
    // The second quandreld is given the first one's socket path. Since a listener answers there,
    // it must exit with an error instead of taking over the path as with the stale socket.
    DriverService running(DriverService::scenario("test-basic.json"));
    QVERIFY(running.isRunning());
    QString output;
    const int exitCode = runToEnd({ "--scenario", DriverService::scenario("test-basic.json"), "--socket",
                                    running.socketPath() }, output);
    QVERIFY2(exitCode > 0, qPrintable(output));
    QVERIFY2(output.contains("already answers"), qPrintable(output));
    // A successful "list" shows the refused start neither removed nor took over the running
    // service's socket.
    QVERIFY(running.control({ "list" }));  // the first one still serves
}

void PlatformServiceTest::leavesOtherFilesAlone()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    // A regular file sits at the socket path. The service must fail without deleting it, and the
    // content check below shows it untouched.
    const QString path = writeFile(directory, "driver.sock", "precious");
    QString output;
    const int exitCode = runToEnd({ "--scenario", DriverService::scenario("test-basic.json"), "--socket", path },
                                  output);
    QVERIFY2(exitCode > 0, qPrintable(output));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("precious"));
}

// Runs the tests with a core application only, no GUI.
QTEST_GUILESS_MAIN(PlatformServiceTest)
#include "tst_platform_service.moc"
