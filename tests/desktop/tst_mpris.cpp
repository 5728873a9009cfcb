// The radio on the desktop's media controls, as a panel applet or a media key daemon sees
// it: on a private session bus of its own, the program's session with its worker thread and
// the window on it, against the virtual driver service. A client on its own bus connection reads what plays, pauses
// and plays (the tuner is muted and unmuted), steps to the next station and raises the
// window, and hears PropertiesChanged for each change.
#include "../ui/uitestsupport.h"

#include "desktop/mediacontrols.h"
#include "desktop/mprisservice.h"
#include "stations/radioviewmodel.h"
#include "support/driverservice.h"

#include <QAction>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace {

constexpr int DeviceTimeoutMs = 30000;
constexpr int NowPlayingTimeoutMs = 60000;
constexpr int WaitMs = 10000;

const QString PlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString RootInterface = QStringLiteral("org.mpris.MediaPlayer2");
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// A DAB service of the default scenario: Lumen Radio on 5C.
const QString StationName = QStringLiteral("Lumen Radio");
constexpr int StationFrequency = 178352;
constexpr int StationComponent = 1;
constexpr int StationServiceId = 0xD210;

// A session bus daemon of the test's own, pointed at by DBUS_SESSION_BUS_ADDRESS before
// anything in the process connects to a session bus.
class PrivateSessionBus
{
public:
    PrivateSessionBus()
    {
        daemon.start(QStringLiteral("dbus-daemon"),
                     { QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address") });
        if (daemon.waitForStarted() && daemon.waitForReadyRead(10000))
            address = daemon.readLine().trimmed();
        if (!address.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    }
    ~PrivateSessionBus()
    {
        daemon.terminate();
        daemon.waitForFinished(5000);
    }
    QByteArray address;

private:
    QProcess daemon;
};

// A value of a{sv} or as that arrived inside a variant comes as a QDBusArgument.
QVariant demarshalled(const QVariant& value)
{
    if (!value.canConvert<QDBusArgument>())
        return value;
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentType() == QDBusArgument::MapType)
        return qdbus_cast<QVariantMap>(argument);
    if (argument.currentType() == QDBusArgument::ArrayType)
        return qdbus_cast<QStringList>(argument);
    return value;
}

} // namespace

class TestMpris : public QObject
{
    Q_OBJECT

public:
    explicit TestMpris(const QByteArray& busAddress) : busAddress(busAddress) {}

public slots:
    // What the client hears: one entry per PropertiesChanged, the changed properties.
    void propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList&)
    {
        QVariantMap values;
        for (auto it = changed.cbegin(); it != changed.cend(); ++it)
            values.insert(it.key(), demarshalled(it.value()));
        heard.append({ interface, values });
    }

private slots:
    void initTestCase();
    void mediaControlsFollowTheRadio();

private:
    QVariant property(const QString& interface, const QString& name);
    QVariantMap metadata() { return property(PlayerInterface, QStringLiteral("Metadata")).toMap(); }
    QString playbackStatus() { return property(PlayerInterface, QStringLiteral("PlaybackStatus")).toString(); }
    // True when a PropertiesChanged of the player since `from` carried `name` as `value`.
    bool heardChange(int from, const QString& name, const QVariant& value) const;
    // True when a Metadata change was heard that named `station` as the album.
    bool heardStation(const QString& station) const;
    QDBusMessage call(const QString& interface, const QString& method);

    QByteArray busAddress;
    QTemporaryDir home;
    QList<QPair<QString, QVariantMap>> heard;
};

void TestMpris::initTestCase()
{
    QVERIFY2(!busAddress.isEmpty(), "dbus-daemon did not start a session bus");
    QVERIFY(home.isValid());
    qputenv("HOME", home.path().toLocal8Bit());
}

// The client: a connection of its own, so every call really goes through the bus daemon.
// Its calls wait with the event loop running, since the radio answers in this same thread
// (plain messages: QDBusInterface would introspect the radio with a call that blocks).
QDBusConnection client()
{
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("client"));
}

QVariant TestMpris::property(const QString& interface, const QString& name)
{
    QDBusMessage get = QDBusMessage::createMethodCall(MprisService::ServiceName, MprisService::ObjectPath,
                                                      PropertiesInterface, QStringLiteral("Get"));
    get << interface << name;
    const QDBusReply<QDBusVariant> reply = client().call(get, QDBus::BlockWithGui);
    if (!reply.isValid())
        return QVariant();
    return demarshalled(reply.value().variant());
}

QDBusMessage TestMpris::call(const QString& interface, const QString& method)
{
    return client().call(QDBusMessage::createMethodCall(MprisService::ServiceName,
                                                        MprisService::ObjectPath, interface, method),
                         QDBus::BlockWithGui);
}

bool TestMpris::heardChange(int from, const QString& name, const QVariant& value) const
{
    for (int i = from; i < heard.size(); ++i) {
        if (heard[i].first == PlayerInterface && heard[i].second.value(name) == value)
            return true;
    }
    return false;
}

bool TestMpris::heardStation(const QString& station) const
{
    for (const auto& change : heard) {
        const QVariantMap values = change.second.value(QStringLiteral("Metadata")).toMap();
        if (values.value(QStringLiteral("xesam:album")).toString() == station)
            return true;
    }
    return false;
}

void TestMpris::mediaControlsFollowTheRadio()
{
    DriverService service(DriverService::scenario("default.json"));
    QVERIFY2(service.isRunning(), qPrintable(service.output()));
    // A signal from the bus reaches a slot named by its signature: D-Bus has no typed form.
    QVERIFY(client().connect(MprisService::ServiceName, MprisService::ObjectPath, PropertiesInterface,
                             QStringLiteral("PropertiesChanged"), this,
                             SLOT(propertiesChanged(QString, QVariantMap, QStringList))));

    RadioSession session;
    orbino window(&session);
    MprisService mediaControls;
    showSessionOnDesktop(&session, &mediaControls, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* tuner = window.findChild<QLabel*>("tunerStatus");
    QTRY_VERIFY_WITH_TIMEOUT(!tuner->text().isEmpty() && tuner->text() != "No device connected",
                             DeviceTimeoutMs);

    // Who the player is; nothing plays yet.
    QCOMPARE(property(RootInterface, "Identity").toString(), QString("Velmora Digital Radio"));
    QCOMPARE(property(RootInterface, "DesktopEntry").toString(), QString("velmora-radio"));
    QCOMPARE(property(RootInterface, "CanRaise").toBool(), true);
    QCOMPARE(playbackStatus(), QString("Stopped"));
    QVERIFY(metadata().isEmpty());
    QCOMPARE(property(PlayerInterface, "CanPlay").toBool(), false);

    // A station of the list is tuned (with a second one to step to).
    DabEnsemble ensemble;
    ensemble.frequency = StationFrequency;
    ensemble.label = QStringLiteral("Brightwater Mux");
    for (const auto& [id, label] : {std::pair<quint32, const char*>{StationServiceId, "Lumen Radio"},
                                    std::pair<quint32, const char*>{0xD211, "Café Süd"}}) {
        DabService listed = SessionRig::service(int(ensemble.services.size()), id, label, StationComponent);
        ensemble.services.append(listed);
    }
    session.stations()->setDABData({ensemble});
    int mark = heard.size();
    QVERIFY(session.tune(StationKey::dab(StationFrequency, StationServiceId)));
    QTRY_COMPARE_WITH_TIMEOUT(playbackStatus(), QString("Playing"), WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(heardChange(mark, "PlaybackStatus", "Playing"), WaitMs);
    QCOMPARE(metadata().value("xesam:album").toString(), StationName);

    // The dynamic label becomes the title, the slideshow picture the art.
    QTRY_VERIFY_WITH_TIMEOUT(!window.dynamicLabelText()->text().isEmpty(), NowPlayingTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(metadata().value("xesam:title").toString(),
                              window.dynamicLabelText()->text(), WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(metadata().contains("mpris:artUrl"), NowPlayingTimeoutMs);
    const QVariantMap playing = metadata();
    const QUrl art(playing.value("mpris:artUrl").toString());
    QVERIFY2(art.isLocalFile() && QFileInfo(art.toLocalFile()).isFile(), qPrintable(art.toString()));
    QVERIFY(playing.value("mpris:trackid").value<QDBusObjectPath>().path().startsWith('/'));
    QVERIFY(heardStation(StationName));

    // Pause mutes the tuner as the speaker button does; Play unmutes it again.
    auto* speaker = window.findChild<QAction*>("actionSpeaker");
    mark = heard.size();
    QCOMPARE(call(PlayerInterface, "PlayPause").type(), QDBusMessage::ReplyMessage);
    QTRY_VERIFY_WITH_TIMEOUT(session.tuner().muted, WaitMs);
    QVERIFY(speaker->isChecked());
    QTRY_COMPARE_WITH_TIMEOUT(playbackStatus(), QString("Paused"), WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(heardChange(mark, "PlaybackStatus", "Paused"), WaitMs);

    mark = heard.size();
    QCOMPARE(call(PlayerInterface, "Play").type(), QDBusMessage::ReplyMessage);
    QTRY_VERIFY_WITH_TIMEOUT(!session.tuner().muted, WaitMs);
    QVERIFY(!speaker->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(heardChange(mark, "PlaybackStatus", "Playing"), WaitMs);

    // Next and Previous step through the stations.
    QVERIFY(property(PlayerInterface, "CanGoNext").toBool());
    QVERIFY(property(PlayerInterface, "CanGoPrevious").toBool());
    QCOMPARE(call(PlayerInterface, "Next").type(), QDBusMessage::ReplyMessage);
    QTRY_COMPARE_WITH_TIMEOUT(session.chosenStation().serviceId, 0xD211u, WaitMs);
    QCOMPARE(call(PlayerInterface, "Previous").type(), QDBusMessage::ReplyMessage);
    QTRY_COMPARE_WITH_TIMEOUT(session.chosenStation().serviceId, quint32(StationServiceId), WaitMs);

    // Raise brings a hidden window back.
    window.hide();
    QCOMPARE(call(RootInterface, "Raise").type(), QDBusMessage::ReplyMessage);
    QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), WaitMs);
}

int main(int argc, char** argv)
{
    PrivateSessionBus bus;
    QApplication app(argc, argv);
    TestMpris test(bus.address);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mpris.moc"
