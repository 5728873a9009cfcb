// Without a session bus the radio plays as before: the window shows what the session
// publishes, and the log says once that the desktop's media controls are not there.
#include "../ui/uitestsupport.h"

#include "desktop/mediacontrols.h"
#include "desktop/mprisservice.h"
#include "support/logcapture.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

class TestMprisWithoutBus : public QObject
{
    Q_OBJECT

private slots:
    void radioPlaysAndSaysSoOnce();
};

void TestMprisWithoutBus::radioPlaysAndSaysSoOnce()
{
    LogCapture log;
    WindowRig rig;
    MprisService mediaControls;
    showSessionOnDesktop(rig.radio.session.get(), &mediaControls, &rig.window);
    rig.window.show();
    QVERIFY(!mediaControls.isRegistered());

    rig.playDab();
    const QString label = QStringLiteral("Morning show with Lena Kowalczyk");
    rig.showLabel(label);
    rig.radio.session->setMuted(true);

    QCOMPARE(rig.label("stationLabel")->text(), QString("Kiosk 24"));
    QCOMPARE(rig.labelText()->text(), label);
    QCOMPARE(mediaControls.playbackStatus(), QString("Paused"));
    QCOMPARE(mediaControls.metadata().value("xesam:title").toString(), label);
    QCOMPARE(LogCapture::lines().filter("no D-Bus session bus").size(), 1);
}

int main(int argc, char** argv)
{
    // No session bus to be found: no address, no runtime folder with a bus socket and no
    // display to start one on.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("DISPLAY");
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QApplication app(argc, argv);
    TestMprisWithoutBus test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mpris_nobus.moc"
