// Without a session bus the radio plays as before: the window shows what the worker
// reports, and the log says once that the desktop's media controls are not there.
#include "../ui/uitestsupport.h"

#include "desktop/mprisservice.h"
#include "support/fakedevicelibrary.h"
#include "support/logcapture.h"
#include "support/manualclock.h"
#include "ui/scanwindow.h"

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
    FakeDeviceLibrary library;
    ManualClock clock;
    Worker worker(&library, &clock);
    orbino window(&worker);
    window.show();

    auto* mediaControls = window.findChild<MprisService*>();
    QVERIFY(mediaControls);
    QVERIFY(!mediaControls->isRegistered());

    emit worker.deviceConnected(QStringLiteral("Velmora Tuner"));
    emit OrbinoTestAccess::channelList(window)->tuneDABStation(QStringLiteral("Radio Eins"));
    worker.tuneDabChannel(178352, 0x4001, true, 0xD301, true);
    WorkerTestAccess::setDabStatus(worker, 1, 87);
    emit worker.signalstatsUpdated();
    const QString label = QStringLiteral("Morning show with Lena Kowalczyk");
    WorkerTestAccess::setDynamicLabel(worker, label);
    emit worker.dlsUpdated();
    emit worker.tunerMuted(true);

    QCOMPARE(window.findChild<QLabel*>("stationLabel")->text(), QString("Radio Eins"));
    QCOMPARE(OrbinoTestAccess::dlsText(window), label);
    QCOMPARE(mediaControls->playbackStatus(), QString("Paused"));
    QCOMPARE(mediaControls->metadata().value("xesam:title").toString(), label);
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
