// The window while a capture is recorded: the Radio menu's action ends it instead of starting
// one, and the status bar says for as long as it runs that it does, and how large it is; a
// capture asked for at the start that cannot be written says why.
#include "uitestsupport.h"

#include "app/radiosession.h"

#include <QStatusBar>
#include <QtTest>

class CaptureStatusTest : public QObject
{
    Q_OBJECT

private slots:
    void showsARunningCapture();
    void tellsWhyTheCaptureAskedForAtStartRecordsNothing();
};

void CaptureStatusTest::showsARunningCapture()
{
    WindowRig rig;
    QAction* record = rig.action("actionRecordCapture");
    QLabel* status = rig.label("captureStatus");
    QVERIFY(record && status);
    // A plain action whose text says what it will do, not a check box.
    QVERIFY(!record->isCheckable());
    QCOMPARE(record->text(), QStringLiteral("Start &recording the tuner's data…"));
    QVERIFY(!status->isVisibleTo(&rig.window));

    rig.playFm();
    const QString path = rig.radio.home->filePath(QStringLiteral("capture.jsonl"));
    QVERIFY(rig.radio.radio().startCapture(path));
    QCOMPARE(record->text(), QStringLiteral("Stop &recording the tuner's data"));
    QVERIFY(status->isVisibleTo(&rig.window));
    QVERIFY2(status->text().startsWith(QStringLiteral("Recording a capture: ")), qPrintable(status->text()));
    QVERIFY(status->text().endsWith(QStringLiteral(" bytes")) || status->text().endsWith(QStringLiteral("kB")));

    // The action asks the session to end it.
    record->trigger();
    QVERIFY(!rig.radio.radio().isCapturing());
    QCOMPARE(record->text(), QStringLiteral("Start &recording the tuner's data…"));
    QVERIFY(!status->isVisibleTo(&rig.window));
    QVERIFY(QFileInfo(path).size() > 0);
}

// VELMORA_CAPTURE names a file that cannot be written, and the radio waits for the tuner to
// play the station of the last run: the status bar says why nothing is recorded.
void CaptureStatusTest::tellsWhyTheCaptureAskedForAtStartRecordsNothing()
{
    auto home = std::make_shared<PrivateHome>();
    {
        SessionRig lastRun(SessionRig::Plugged | SessionRig::WithStations, home);
        lastRun.playFm();
    }
    const QString path = home->filePath(QStringLiteral("missing/capture.jsonl.gz"));
    qputenv("VELMORA_CAPTURE", QFile::encodeName(path));
    WindowRig rig(0, home);
    qunsetenv("VELMORA_CAPTURE");
    QVERIFY(!rig.radio.radio().isCapturing());
    QVERIFY(!rig.radio.radio().waitingNotice().isEmpty());
    const QString shown = rig.window.statusBar()->currentMessage();
    QVERIFY2(shown.startsWith(QStringLiteral("Could not record a capture to ")), qPrintable(shown));
    QVERIFY2(shown.contains(QDir::toNativeSeparators(path)), qPrintable(shown));
}

QTEST_MAIN(CaptureStatusTest)
#include "tst_capturestatus.moc"
