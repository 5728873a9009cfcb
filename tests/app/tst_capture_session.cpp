// The session records captures (docs/capture-format.md) of what the scripted tuner delivers
// while a station plays: from the start with VELMORA_CAPTURE, or when the listener asks; and
// says why when the file cannot be written.
#include "support/capturelines.h"
#include "support/sessionrig.h"

#include <QSignalSpy>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

// What is written to standard error while `run` runs.
QByteArray standardErrorOf(const std::function<void()>& run)
{
    // The temporary file is removed when this function returns, so its contents are read before
    // that. If it cannot be opened, the placeholder text is returned instead, and it holds none of
    // the notice the caller looks for.
    QTemporaryFile file;
    if (!file.open())
        return QByteArray("(no file for standard error)");
    // Flush first so that anything stdio still buffers goes to the real standard error and not
    // into the file.
    std::fflush(stderr);
    // Keep a duplicate of descriptor 2 so it can be restored afterwards; dup2 then points
    // descriptor 2 at the temporary file for the length of `run`.
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(file.handle(), STDERR_FILENO);
    run();
    // Flush again before restoring, so that what `run` wrote through stdio buffers reaches the
    // file and not the restored stream.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    // Rewind so that readAll starts at the first byte written during `run`.
    file.seek(0);
    return file.readAll();
}

} // namespace

class CaptureSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void recordsWhileAStationPlays_data();
    void recordsWhileAStationPlays();
    void tellsWhyACaptureCannotBeRecorded();
};

// Two rows: a capture asked through the environment before the session is built, on DAB; and one
// started by the listener once FM plays.
void CaptureSessionTest::recordsWhileAStationPlays_data()
{
    QTest::addColumn<bool>("fromTheStart");
    QTest::addColumn<bool>("dab");
    QTest::newRow("VELMORA_CAPTURE, DAB") << true << true;
    QTest::newRow("asked while FM plays") << false << false;
}

void CaptureSessionTest::recordsWhileAStationPlays()
{
    QFETCH(bool, fromTheStart);
    QFETCH(bool, dab);
    // The capture is written inside the private home, and the test ends by checking that the
    // capture names neither that path nor the real home.
    auto home = std::make_shared<PrivateHome>();
    const QString path = home->filePath(QStringLiteral("velmora-capture.jsonl.gz"));
    // The variable has to be set before the rig is built, because isCapturing is already expected
    // to be true right after construction.
    if (fromTheStart)
        qputenv("VELMORA_CAPTURE", QFile::encodeName(path));
    SessionRig rig(SessionRig::Plugged | SessionRig::WithStations, home);
    // It is unset at once so that no later rig starts a capture of its own.
    qunsetenv("VELMORA_CAPTURE");
    QCOMPARE(rig.radio().isCapturing(), fromTheStart);
    // The spies come after construction. From the start, only the stop falls after them (at least
    // 1 change). When asked, both start and stop do (at least 2).
    QSignalSpy changed(&rig.radio(), &RadioSession::captureChanged);
    QSignalSpy notices(&rig.radio(), &RadioSession::notice);

    // The RDS group bytes the scripted tuner returns; the capture must hold them as hex in an
    // ioctl record.
    const QByteArray rdsBlocks = QByteArray::fromHex("d3180540c1d34e4c");
    const QByteArray label = QByteArrayLiteral("Morning Show");
    if (dab) {
        rig.dabData.addLabel(QString::fromLatin1(label));
        rig.playDab();
    } else {
        rig.tuner.setRdsGroup(rdsBlocks);
        rig.playFm();
    }
    // Here the capture starts after the band's node was opened, which is why the open event then
    // carries "before": true.
    if (!fromTheStart) {
        QVERIFY(rig.radio().startCapture(path));
        QVERIFY(rig.radio().isCapturing());
    }
    rig.run(3000);
    rig.radio().stopCapture();
    QVERIFY(!rig.radio().isCapturing());
    QVERIFY(changed.count() >= (fromTheStart ? 1 : 2));
    // Exactly one notice, the one given when the capture stops, naming where it was saved.
    QCOMPARE(notices.count(), 1);
    QVERIFY(notices.at(0).at(0).toString().startsWith(QStringLiteral("Capture saved to")));
    // The byte count the session reports must match the file on disk once the capture is stopped.
    QCOMPARE(rig.radio().captureBytes(), QFileInfo(path).size());

    const QByteArray text = captureText(path);
    const CaptureLines lines = captureLines(text);
    QVERIFY2(lines.fault.isEmpty(), qPrintable(lines.fault));
    QCOMPARE(lines.header.value("format").toString(), QStringLiteral("velmora-capture"));
    // The node of the band, opened after the start or before it: handle 1 either way.
    const QVector<QJsonObject> opened = lines.ofKind("open");
    QVERIFY(!opened.isEmpty());
    const QJsonObject node = opened.last();
    QCOMPARE(node.value("path").toString(), dab ? WorkerRig::dabNodeOf() : WorkerRig::fmNodeOf());
    QCOMPARE(node.value("handle").toInt(), 1);
    QCOMPARE(node.value("before").toBool(), !fromTheStart);
    // With the environment variable the capture is running before the worker connects, so its
    // first event is the connect.
    if (fromTheStart)
        QCOMPARE(lines.events.first().value("kind").toString(), QStringLiteral("connect"));

    // The polls of the band, on that node, with what the tuner returned.
    QStringList requests;
    QString records;
    // Every ioctl must be on handle 1, the band's node. Request numbers are gathered as strings so
    // the failure message can list them all.
    for (const QJsonObject& event : lines.ofKind("ioctl")) {
        QCOMPARE(event.value("handle").toInt(), 1);
        requests.append(QString::number(event.value("request").toInt()));
        records += event.value("record").toString() + QLatin1Char(' ');
    }
    // Each listed request number must appear at least once; other requests may appear as well.
    const QStringList polls = dab ? QStringList{"68", "119"} : QStringList{"116", "124"};
    for (const QString& poll : polls)
        QVERIFY2(requests.contains(poll), qPrintable(requests.join(' ')));
    // Records are joined with spaces and searched for the hex of what the tuner delivered: the
    // label on DAB, the RDS blocks on FM.
    if (dab)
        QVERIFY(records.contains(QString::fromLatin1(label.toHex())));
    else
        QVERIFY(records.contains(QString::fromLatin1(rdsBlocks.toHex())));

    // Nothing of the computer: no path in the home, nor the capture's own.
    QVERIFY(!text.contains(QFile::encodeName(home->path())));
    // The user's real home must not appear either.
    QVERIFY(!text.contains(QFile::encodeName(QDir::homePath())));
}

void CaptureSessionTest::tellsWhyACaptureCannotBeRecorded()
{
    auto home = std::make_shared<PrivateHome>();
    // The "missing" folder does not exist, so the capture file cannot be created there.
    const QString path = home->filePath(QStringLiteral("missing/velmora-capture.jsonl.gz"));
    qputenv("VELMORA_CAPTURE", QFile::encodeName(path));
    // The rig is built inside the lambda so that what its construction writes to standard error is
    // caught; the unique_ptr keeps it alive after the lambda returns.
    std::unique_ptr<SessionRig> started;
    const QByteArray said = standardErrorOf(
        [&] { started = std::make_unique<SessionRig>(SessionRig::Plugged | SessionRig::WithStations, home); });
    SessionRig& rig = *started;
    qunsetenv("VELMORA_CAPTURE");
    QVERIFY(!rig.radio().isCapturing());
    // Exactly one start notice names the path, compared in native separators.
    const QStringList atStart = rig.radio().startNotices().filter(QDir::toNativeSeparators(path));
    QCOMPARE(atStart.size(), 1);
    QVERIFY(atStart.first().startsWith(QStringLiteral("Could not record a capture")));
    // Also where the radio was started from.
    QVERIFY2(said.contains(atStart.first().toLocal8Bit()), said.constData());

    // The spy is made after construction, so the start notice is not counted again.
    QSignalSpy notices(&rig.radio(), &RadioSession::notice);
    rig.playFm();
    // Asking again while FM plays fails the same way, and the notice emitted has the very text of
    // the start notice.
    QVERIFY(!rig.radio().startCapture(path));
    QVERIFY(!rig.radio().isCapturing());
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.at(0).at(0).toString(), atStart.first());
    // A failed attempt leaves no file behind.
    QVERIFY(!QFileInfo::exists(path));
}

QTEST_GUILESS_MAIN(CaptureSessionTest)
#include "tst_capture_session.moc"
