// Switching between the DAB and FM nodes, and the audio requests of set_mute.
#include "workerrig.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Each request as "number" or "number:value" for the audio switch and mute control.
QStringList requestTrace(const FakeDeviceLibrary& library)
{
    QStringList trace;
    for (const RecordedRequest& r : library.requests) {
        if (r.request == quandrel::RequestSetControl) {
            const auto* control = reinterpret_cast<const v4l2_control*>(r.sent.constData());
            if (control->id == V4L2_CID_AUDIO_MUTE)
                trace << QStringLiteral("mute:%1").arg(control->value);
            else
                trace << QStringLiteral("control %1").arg(control->id, 0, 16);
        } else if (r.request == quandrel::RequestAudioSwitchOn) {
            trace << QStringLiteral("15:%1").arg(int(quint8(r.sent[0])));
        } else {
            trace << QString::number(r.request);
        }
    }
    return trace;
}

} // namespace

class WorkerModeTest : public QObject
{
    Q_OBJECT

private slots:
    void switchMode_data();
    void switchMode();
    void sameModeOpensNothing();
    void serviceGoneEndsOpenRetries_data();
    void serviceGoneEndsOpenRetries();
    void scanWithoutNodeEndsAtOnce_data();
    void scanWithoutNodeEndsAtOnce();
    void setMute_data();
    void setMute();
};

void WorkerModeTest::switchMode_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("nodeFails");
    QTest::addColumn<bool>("dabOnlyTuner");
    QTest::addColumn<QVector<int>>("pauses");
    QTest::addColumn<int>("openAttempts");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("mode");

    const QVector<int> tenRetries = QVector<int>{1000} + QVector<int>(10, 500);
    QTest::newRow("none to DAB") << 0 << 1 << false << false << QVector<int>{1000} << 1 << 0 << 1;
    QTest::newRow("none to FM") << 0 << 2 << false << false << QVector<int>{1000} << 1 << 0 << 2;
    QTest::newRow("DAB to FM mutes first") << 1 << 2 << false << false << QVector<int>{500, 1000} << 1
                                           << 0 << 2;
    QTest::newRow("FM node never opens") << 0 << 2 << true << false << tenRetries << 10 << -1 << 0;
    QTest::newRow("DAB node never opens, from FM")
        << 2 << 1 << true << false << QVector<int>{500} + tenRetries << 10 << -1 << 0;
    QTest::newRow("DAB-only tuner to FM") << 0 << 2 << false << true << tenRetries << 10 << -1 << 0;
}

void WorkerModeTest::switchMode()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, nodeFails);
    QFETCH(bool, dabOnlyTuner);
    QFETCH(QVector<int>, pauses);
    QFETCH(int, openAttempts);
    QFETCH(int, result);
    QFETCH(int, mode);

    WorkerRig rig;
    if (dabOnlyTuner)
        rig.library.enumeration.append(
            FakeDeviceLibrary::makeDevice("a", "A", QString(), QStringLiteral("/dev/dab0")));
    else
        rig.addTuner();
    rig.worker.checkDevices();
    rig.worker.connectDevice();
    if (from != 0)
        QCOMPARE(rig.worker.setRadioMode(from), 0);
    const int previousNode = WorkerTestAccess::radioFD(rig.worker);
    if (nodeFails)
        rig.library.failingPaths = {QString::fromLatin1(to == 1 ? WorkerRig::DabNode : WorkerRig::FmNode)
                                    + "velmora-0001"};
    rig.library.openedPaths.clear();
    rig.forget();

    QCOMPARE(rig.worker.setRadioMode(to), result);
    QCOMPARE(rig.clock.sleeps, pauses);
    QCOMPARE(rig.library.openedPaths.size(), openAttempts);
    QCOMPARE(WorkerTestAccess::radioMode(rig.worker), mode);
    if (from != 0) {
        QVERIFY(rig.library.closedHandles.contains(previousNode));
        // Muted through the old node before it was closed.
        QCOMPARE(rig.library.requests.constLast().handle, previousNode);
        QCOMPARE(requestTrace(rig.library).constLast(), QStringLiteral("mute:1"));
    } else {
        QVERIFY(rig.library.requests.isEmpty());
    }
    QCOMPARE(rig.library.openHandleCount(), mode == 0 ? 0 : 1);
    QCOMPARE(WorkerTestAccess::radioFD(rig.worker) >= 0, mode != 0);
}

void WorkerModeTest::sameModeOpensNothing()
{
    WorkerRig rig;
    rig.startWithTuner();
    QCOMPARE(rig.worker.setRadioMode(RadioModeDab), 0);
    rig.forget();
    rig.library.openedPaths.clear();
    QTest::ignoreMessage(QtDebugMsg, "requested mode is already correct");
    QCOMPARE(rig.worker.setRadioMode(RadioModeDab), 0);
    QVERIFY(rig.clock.sleeps.isEmpty());
    QVERIFY(rig.library.openedPaths.isEmpty());
    QVERIFY(rig.library.requests.isEmpty());
}

void WorkerModeTest::serviceGoneEndsOpenRetries_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("serviceGone");  // else the tuner was unplugged
    QTest::addColumn<QVector<int>>("pauses");
    QTest::newRow("service gone, none to FM") << 0 << true << QVector<int>{1000};
    QTest::newRow("service gone, DAB to FM") << 1 << true << QVector<int>{500, 1000};
    QTest::newRow("tuner unplugged, none to FM") << 0 << false << QVector<int>{1000};
    QTest::newRow("tuner unplugged, DAB to FM") << 1 << false << QVector<int>{500, 1000};
}

// When the driver service has gone away, or no longer lists the tuner, retrying the open
// cannot help: the first failed attempt ends the switch, so that a scan or tune behind it
// ends soon instead of 5 s later.
void WorkerModeTest::serviceGoneEndsOpenRetries()
{
    QFETCH(int, from);
    QFETCH(bool, serviceGone);
    QFETCH(QVector<int>, pauses);
    WorkerRig rig;
    rig.startWithTuner();
    if (from != 0)
        QCOMPARE(rig.worker.setRadioMode(from), 0);
    if (serviceGone)
        rig.library.serviceReachable = false;
    else
        rig.library.enumeration.clear();
    rig.library.failingPaths = {QString::fromLatin1(WorkerRig::FmNode) + "velmora-0001"};
    rig.library.openedPaths.clear();
    rig.forget();

    QCOMPARE(rig.worker.setRadioMode(RadioModeFm), -1);
    QCOMPARE(rig.library.openedPaths.size(), 1);
    QCOMPARE(rig.clock.sleeps, pauses);
    QCOMPARE(WorkerTestAccess::radioMode(rig.worker), int(RadioModeNone));
    QCOMPARE(WorkerTestAccess::radioFD(rig.worker), -1);
}

void WorkerModeTest::scanWithoutNodeEndsAtOnce_data()
{
    QTest::addColumn<bool>("dab");
    QTest::newRow("DAB scan") << true;
    QTest::newRow("FM scan") << false;
}

// A scan whose tuner was unplugged while the node was being switched has no node to ask:
// it ends as soon as the switch failed, without polling a node that is not there.
void WorkerModeTest::scanWithoutNodeEndsAtOnce()
{
    QFETCH(bool, dab);
    WorkerRig rig;
    rig.startWithTuner();
    rig.library.enumeration.clear();
    rig.library.failingPaths = {QString::fromLatin1(WorkerRig::FmNode) + "velmora-0001",
                                QString::fromLatin1(WorkerRig::DabNode) + "velmora-0001"};
    rig.forget();
    QSignalSpy dabEnded(&rig.worker, &Worker::scanFinished);
    QSignalSpy fmEnded(&rig.worker, &Worker::scanFmFinished);

    dab ? rig.worker.startDabScan() : rig.worker.startFmScan();
    rig.worker.runPass();
    QCOMPARE(dabEnded.count(), dab ? 1 : 0);
    QCOMPARE(fmEnded.count(), dab ? 0 : 1);
    const QVector<unsigned long> nodeRequests = {quandrel::RequestDabScanStart, quandrel::RequestDabScanStatus,
                                                 quandrel::RequestFmScanStart, quandrel::RequestFmScanStatus};
    for (const unsigned long request : nodeRequests)
        QVERIFY2(rig.library.requestsOf(request).isEmpty(), qPrintable(QString::number(request)));
    QCOMPARE(rig.clock.sleeps, QVector<int>{1000});
}

void WorkerModeTest::setMute_data()
{
    QTest::addColumn<bool>("outputOn");
    QTest::addColumn<bool>("mute");
    QTest::addColumn<QStringList>("trace");

    QTest::newRow("output off, mute") << false << true << QStringList{"16", "mute:1", "15:1", "mute:1"};
    QTest::newRow("output off, unmute") << false << false
                                        << QStringList{"16", "mute:1", "15:1", "mute:0"};
    QTest::newRow("output on, mute") << true << true << QStringList{"16", "mute:1"};
    QTest::newRow("output on, unmute") << true << false << QStringList{"16", "mute:0"};
}

void WorkerModeTest::setMute()
{
    QFETCH(bool, outputOn);
    QFETCH(bool, mute);
    QFETCH(QStringList, trace);

    WorkerRig rig;
    rig.startWithTuner();
    rig.worker.setRadioMode(RadioModeFm);
    rig.library.on(quandrel::RequestAudioSwitchRead, [outputOn](QByteArray& record) {
        record[0] = outputOn ? 1 : 0;
        return 0;
    });
    rig.forget();

    QCOMPARE(rig.worker.set_mute(mute), 0);
    QCOMPARE(requestTrace(rig.library), trace);
    // The read request went out cleared.
    QCOMPARE(rig.library.requests.first().sent, QByteArray(2, '\0'));
}

QTEST_GUILESS_MAIN(WorkerModeTest)
#include "tst_worker_mode.moc"
