// What the worker tells the window beyond its data: the tuner's real mute state, the
// listener's mute choice kept across tunes and scans, the start of a scan, whether the
// driver service answers, and the last tune queued again.
#include "workerrig.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

QVector<qint32> controlValues(const FakeDeviceLibrary& library)
{
    QVector<qint32> values;
    for (const RecordedRequest& r : library.requestsOf(quandrel::RequestSetControl))
        if (r.result == 0)
            values.append(reinterpret_cast<const v4l2_control*>(r.sent.constData())->value);
    return values;
}

QVector<bool> mutes(const QSignalSpy& spy)
{
    QVector<bool> values;
    for (const QList<QVariant>& emission : spy)
        values.append(emission.at(0).toBool());
    return values;
}

} // namespace

class WorkerWindowSignalsTest : public QObject
{
    Q_OBJECT

private slots:
    void tuneKeepsListenersMuteChoice_data();
    void tuneKeepsListenersMuteChoice();
    void muteWithoutNodeClaimsNothing();
    void scanSaysSoMutesAndResumes();
    void serviceReachability();
};

void WorkerWindowSignalsTest::tuneKeepsListenersMuteChoice_data()
{
    QTest::addColumn<bool>("fm");
    QTest::addColumn<bool>("muted");
    QTest::newRow("FM, listener muted") << true << true;
    QTest::newRow("FM, listener not muted") << true << false;
    QTest::newRow("DAB, listener muted") << false << true;
    QTest::newRow("DAB, listener not muted") << false << false;
}

void WorkerWindowSignalsTest::tuneKeepsListenersMuteChoice()
{
    QFETCH(bool, fm);
    QFETCH(bool, muted);

    WorkerRig rig;
    fm ? rig.startInFm() : rig.startInDab();
    QSignalSpy reported(&rig.worker, &Worker::tunerMuted);
    rig.worker.enableAudio(muted);
    rig.worker.runPass();
    QCOMPARE(mutes(reported), QVector<bool>{muted});

    // A new station in the same band: the tuner stays as the listener left it.
    rig.forget();
    if (fm)
        rig.worker.setFmFrequency(99100);
    else
        rig.worker.tuneDabChannel(229072, 0x4002, true, 0xD302, true);
    rig.worker.runPass();
    QCOMPARE(controlValues(rig.library).constLast(), muted ? 1 : 0);
    QCOMPARE(mutes(reported).constLast(), muted);

    // A station in the other band: muted for the change of node, then the choice again.
    rig.forget();
    reported.clear();
    if (fm)
        rig.worker.tuneDabChannel(229072, 0x4002, true, 0xD302, true);
    else
        rig.worker.setFmFrequency(99100);
    rig.worker.runPass();
    QCOMPARE(mutes(reported), (QVector<bool>{true, muted}));
}

void WorkerWindowSignalsTest::muteWithoutNodeClaimsNothing()
{
    WorkerRig rig;
    rig.startWithTuner();  // a tuner, but no node open yet
    QSignalSpy reported(&rig.worker, &Worker::tunerMuted);
    rig.worker.enableAudio(true);
    rig.worker.runPass();
    QVERIFY(reported.isEmpty());
    // The choice is kept for the first tune.
    rig.worker.setFmFrequency(88800);
    rig.worker.runPass();
    QCOMPARE(mutes(reported).constLast(), true);
}

void WorkerWindowSignalsTest::scanSaysSoMutesAndResumes()
{
    WorkerRig rig;
    QVERIFY(!rig.worker.resumeLastTune());
    rig.startInDab();
    QSignalSpy started(&rig.worker, &Worker::scanStarted);
    QSignalSpy reported(&rig.worker, &Worker::tunerMuted);
    QSignalSpy finished(&rig.worker, &Worker::scanFmFinished);

    // A band without stations: the tuner ends the scan at once.
    rig.library.on(quandrel::RequestFmScanStatus, [](QByteArray& record) {
        reinterpret_cast<quandrel::fm_scan_status*>(record.data())->status = quandrel::ScanFinished;
        return 0;
    });
    rig.worker.startFmScan();
    rig.worker.runPass();
    QCOMPARE(started.count(), 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(WorkerTestAccess::radioMode(rig.worker), int(RadioModeFm));
    QCOMPARE(mutes(reported).value(0), true);

    // What played before the scan is queued again as it was.
    rig.forget();
    reported.clear();
    QVERIFY(rig.worker.resumeLastTune());
    rig.worker.runPass();
    QCOMPARE(WorkerTestAccess::radioMode(rig.worker), int(RadioModeDab));
    const QVector<RecordedRequest> tunes = rig.library.requestsOf(quandrel::RequestDabTune);
    QCOMPARE(tunes.size(), 1);
    QCOMPARE(mutes(reported).constLast(), false);
}

void WorkerWindowSignalsTest::serviceReachability()
{
    WorkerRig rig;
    rig.library.serviceReachable = false;
    QSignalSpy reachable(&rig.worker, &Worker::serviceReachable);
    rig.worker.startLoop();
    rig.passes(3);
    QCOMPARE(reachable.count(), 1);
    QCOMPARE(reachable.at(0).at(0).toBool(), false);

    rig.library.serviceReachable = true;
    rig.passes(2);
    QCOMPARE(reachable.count(), 2);
    QCOMPARE(reachable.at(1).at(0).toBool(), true);

    // The service goes: the notification connection hangs up and cannot be made again.
    rig.library.serviceReachable = false;
    rig.library.dropConnections();
    rig.passes(3);
    QCOMPARE(reachable.count(), 3);
    QCOMPARE(reachable.at(2).at(0).toBool(), false);
}

QTEST_GUILESS_MAIN(WorkerWindowSignalsTest)
#include "tst_worker_window.moc"
