// The window while a capture is recorded: the Radio menu's action ends it instead of starting
// one, and the status bar says for as long as it runs that it does, and how large it is.
#include "uitestsupport.h"

#include "app/radiosession.h"

#include <QtTest>

class CaptureStatusTest : public QObject
{
    Q_OBJECT

private slots:
    void showsARunningCapture();
};

void CaptureStatusTest::showsARunningCapture()
{
    WindowRig rig;
    QAction* record = rig.action("actionRecordCapture");
    QLabel* status = rig.label("captureStatus");
    QVERIFY(record && status);
    QCOMPARE(record->text(), QStringLiteral("&Record a capture…"));
    QVERIFY(!record->isChecked());
    QVERIFY(!status->isVisibleTo(&rig.window));

    rig.playFm();
    const QString path = rig.radio.home->filePath(QStringLiteral("capture.jsonl"));
    QVERIFY(rig.radio.radio().startCapture(path));
    QCOMPARE(record->text(), QStringLiteral("Stop &recording the capture"));
    QVERIFY(record->isChecked());
    QVERIFY(status->isVisibleTo(&rig.window));
    QVERIFY2(status->text().startsWith(QStringLiteral("Recording a capture: ")), qPrintable(status->text()));
    QVERIFY(status->text().endsWith(QStringLiteral(" bytes")) || status->text().endsWith(QStringLiteral("kB")));

    // The action asks the session to end it.
    record->trigger();
    QVERIFY(!rig.radio.radio().isCapturing());
    QCOMPARE(record->text(), QStringLiteral("&Record a capture…"));
    QVERIFY(!record->isChecked());
    QVERIFY(!status->isVisibleTo(&rig.window));
    QVERIFY(QFileInfo(path).size() > 0);
}

QTEST_MAIN(CaptureStatusTest)
#include "tst_capturestatus.moc"
