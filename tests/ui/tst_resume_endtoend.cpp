// The radio comes back on the listener's station, against the virtual driver service: at
// start (the station of the last run), and after the tuner was unplugged and plugged in
// again (tunerctl detach and attach; the session tunes again what it played). On the way the
// FM station's RDS name is learned into the station list.
#include "uitestsupport.h"

#include "stations/radioviewmodel.h"
#include "stations/stationsettings.h"
#include "support/driverservice.h"
#include "app/radiosession.h"

#include <QDataStream>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

namespace {

constexpr int DeviceTimeoutMs = 30000;
constexpr int NowPlayingTimeoutMs = 60000;

void writeStationList(const QByteArray& json)
{
    QFile file(QDir::home().filePath(".radio_stations.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out << json.constData();
}

} // namespace

class TestResumeEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playsLastStationAtStartAndAfterReplug();

private:
    QTemporaryDir home;
};

void TestResumeEndToEnd::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
}

void TestResumeEndToEnd::playsLastStationAtStartAndAfterReplug()
{
    DriverService service(DriverService::scenario("default.json"));
    QVERIFY2(service.isRunning(), qPrintable(service.output()));
    // The listener played 90.4 MHz last; the tuner starts elsewhere.
    writeStationList(R"({"r":[[88800,""],[90400,""]]})");
    StationSettings::setLastStation(StationKey::fmStation(90400));

    RadioSession session;
    orbino window(&session);
    QSignalSpy tuned(&session, &RadioSession::stationChosen);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* programme = window.findChild<QLabel*>("programLabel");

    QTRY_COMPARE_WITH_TIMEOUT(tuned.count(), 1, DeviceTimeoutMs);
    QCOMPARE(session.chosenStation(), TunedStation::fm(90400));
    // The status bar no longer says the radio waits for the tuner.
    QVERIFY2(!window.statusBar()->currentMessage().startsWith("Waiting"),
             qPrintable(window.statusBar()->currentMessage()));
    QTRY_COMPARE_WITH_TIMEOUT(programme->text(), QString("NordInfo"), NowPlayingTimeoutMs);

    // The name the station sends ends up in the list, and in the file.
    RadioViewModel* model = session.stations();
    const QModelIndex row = model->indexOf(StationKey::fmStation(90400));
    QTRY_COMPARE_WITH_TIMEOUT(row.data().toString(), QString("90.4 MHz \u2013 NordInfo"), NowPlayingTimeoutMs);
    {
        RadioViewModel reloaded;
        reloaded.loadJSONFromFile();
        QCOMPARE(reloaded.indexOf(StationKey::fmStation(90400)).data().toString(),
                 QString("90.4 MHz \u2013 NordInfo"));
    }

    QVERIFY(service.control({ "detach", "velmora-0001" }));
    QTRY_VERIFY_WITH_TIMEOUT(programme->text().isEmpty(), DeviceTimeoutMs);
    QVERIFY(service.control({ "attach", "velmora-0001" }));
    QTRY_COMPARE_WITH_TIMEOUT(programme->text(), QString("NordInfo"), NowPlayingTimeoutMs);
    QCOMPARE(tuned.count(), 1);   // tuned again by the session, not chosen anew
}

QTEST_MAIN(TestResumeEndToEnd)
#include "tst_resume_endtoend.moc"
