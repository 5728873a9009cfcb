// DAB tuning: the tune record, the status record, the date and time and its minute rule.
#include "workerrig.h"

#include <QSignalSpy>
#include <QtTest>

class WorkerDabTest : public QObject
{
    Q_OBJECT

private slots:
    void tuneRecord_data();
    void tuneRecord();
    void tuneClearsLabelEvenWhenRefused();
    void status_data();
    void status();
    void timeIsReadOnlyInDabMode();
    void dabDetailsMinuteRule_data();
    void dabDetailsMinuteRule();
};

void WorkerDabTest::tuneRecord_data()
{
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("componentId");
    QTest::addColumn<bool>("componentIdValid");
    QTest::addColumn<int>("serviceId");
    QTest::addColumn<bool>("serviceIdValid");
    QTest::addColumn<QByteArray>("record");

    // frequency | flag, service id | flag, component id  (little-endian)
    QTest::newRow("service and component")
        << 178352 << 0x4001 << true << 0xD301 << true
        << QByteArray::fromHex("b0b80200" "01" "01d30000" "01" "01400000");
    QTest::newRow("service without component")
        << 178352 << 0x4001 << false << 0xD301 << true
        << QByteArray::fromHex("b0b80200" "01" "01d30000" "00" "00000000");
    QTest::newRow("no service given")
        << 222064 << 0x4001 << true << 0xD301 << false
        << QByteArray::fromHex("70630300" "00" "00000000" "01" "01400000");
    QTest::newRow("neither") << 222064 << 7 << false << 9 << false
                             << QByteArray::fromHex("70630300" "00" "00000000" "00" "00000000");
    QTest::newRow("32-bit service id") << 174928 << 0 << true << int(0xE1C238A1) << true
                                       << QByteArray::fromHex("50ab0200" "01" "a138c2e1" "01" "00000000");
}

void WorkerDabTest::tuneRecord()
{
    QFETCH(int, frequency);
    QFETCH(int, componentId);
    QFETCH(bool, componentIdValid);
    QFETCH(int, serviceId);
    QFETCH(bool, serviceIdValid);
    QFETCH(QByteArray, record);

    WorkerRig rig;
    rig.startWithTuner();
    rig.forget();
    rig.worker.tuneDabChannel(frequency, componentId, componentIdValid, serviceId, serviceIdValid);
    rig.worker.runPass();

    const QVector<RecordedRequest> tunes = rig.library.requestsOf(quandrel::RequestDabTune);
    QCOMPARE(tunes.size(), 1);
    QCOMPARE(tunes.first().sent.toHex(), record.toHex());
    QCOMPARE(WorkerTestAccess::radioMode(rig.worker), int(RadioModeDab));
    QCOMPARE(tunes.first().handle, WorkerTestAccess::radioFD(rig.worker));

    // The tune is followed by an unmute.
    int tuneIndex = -1;
    for (int i = 0; i < rig.library.requests.size(); ++i)
        if (rig.library.requests[i].request == quandrel::RequestDabTune)
            tuneIndex = i;
    const QVector<RecordedRequest> after = rig.library.requests.mid(tuneIndex + 1);
    const auto unmute = std::find_if(after.cbegin(), after.cend(), [](const RecordedRequest& r) {
        return r.request == quandrel::RequestSetControl
            && reinterpret_cast<const v4l2_control*>(r.sent.constData())->value == 0;
    });
    QVERIFY(unmute != after.cend());
}

void WorkerDabTest::tuneClearsLabelEvenWhenRefused()
{
    WorkerRig rig;
    rig.startInDab();
    rig.library.on(quandrel::RequestDabTune, [](QByteArray&) { return -1; });
    WorkerTestAccess::setDynamicLabel(rig.worker, QStringLiteral("Previous service"));
    QSignalSpy labels(&rig.worker, &Worker::dlsUpdated);
    rig.worker.tuneDabChannel(178352, 0, false, 0xD301, true);
    rig.worker.runPass();
    QCOMPARE(labels.count(), 1);
    QCOMPARE(rig.worker.getDLS(), QString());
    // Same band: the node is not reopened.
    QVERIFY(rig.clock.sleeps.isEmpty());
}

void WorkerDabTest::status_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("lock");
    QTest::addColumn<int>("quality");

    QTest::newRow("locked") << QByteArray::fromHex("00000000" "01000000" "0000" "5a" "00") << 0 << 1 << 90;
    QTest::newRow("low byte only") << QByteArray::fromHex("00000000" "00010000" "0000" "40" "00") << 0 << 0
                                   << 64;
    QTest::newRow("other bytes ignored") << QByteArray::fromHex("ffffffff" "03000000" "ffff" "64" "ff") << 0
                                         << 3 << 100;
    QTest::newRow("failed request") << QByteArray::fromHex("00000000" "01000000" "0000" "5a" "00") << -1 << 0
                                    << 0;
}

void WorkerDabTest::status()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, result);
    QFETCH(int, lock);
    QFETCH(int, quality);

    WorkerRig rig;
    rig.startInDab();
    WorkerTestAccess::setDabLock(rig.worker, 1);
    rig.library.on(quandrel::RequestDabStatus, [&](QByteArray& record) {
        if (result == 0)
            record = answer;
        return result;
    });
    rig.forget();
    rig.worker.readDabStatus();
    QCOMPARE(rig.library.requests.first().sent, QByteArray(12, '\0'));  // cleared before
    QCOMPARE(int(rig.worker.getLock()), lock);
    QCOMPARE(int(rig.worker.getFicQuality()), quality);
}

void WorkerDabTest::timeIsReadOnlyInDabMode()
{
    WorkerRig rig;
    rig.library.on(quandrel::RequestDabTime, [](QByteArray& record) {
        record = QByteArray::fromHex("ea07" "06" "01" "0c" "1e" "00");  // 2026-06-01 12:30
        return 0;
    });
    rig.startInFm();
    rig.worker.requestDABTime();
    rig.worker.runPass();
    QVERIFY(rig.library.requestsOf(quandrel::RequestDabTime).isEmpty());

    rig.worker.tuneDabChannel(178352, 0, false, 0xD301, true);
    rig.worker.runPass();
    rig.worker.requestDABTime();
    rig.worker.runPass();
    QCOMPARE(rig.library.requestsOf(quandrel::RequestDabTime).size(), 1);

    int year = 0;
    char month = 0, day = 0, hour = 0, minute = 0;
    QCOMPARE(rig.worker.getDabDetails(year, month, day, hour, minute), 0);
    QCOMPARE(year, 2026);
    QCOMPARE(int(month), 6);
    QCOMPARE(int(day), 1);
    QCOMPARE(int(hour), 12);
    QCOMPARE(int(minute), 30);

    // A failing request in DAB mode stores zeros.
    rig.library.on(quandrel::RequestDabTime, [](QByteArray&) { return -1; });
    rig.worker.readDABTime();
    QCOMPARE(rig.worker.getDabDetails(year, month, day, hour, minute), 0);
    QCOMPARE(year, 0);
    QCOMPARE(int(minute), 0);
}

void WorkerDabTest::dabDetailsMinuteRule_data()
{
    QTest::addColumn<int>("callerMinute");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("year");

    QTest::newRow("minute changed") << 29 << 0 << 2026;
    QTest::newRow("same minute, other fields differ") << 30 << -1 << 1999;
    QTest::newRow("first call") << 0 << 0 << 2026;
}

void WorkerDabTest::dabDetailsMinuteRule()
{
    QFETCH(int, callerMinute);
    QFETCH(int, result);
    QFETCH(int, year);

    WorkerRig rig;
    rig.library.on(quandrel::RequestDabTime, [](QByteArray& record) {
        record = QByteArray::fromHex("ea07" "06" "01" "0c" "1e" "00");
        return 0;
    });
    rig.startInDab();
    rig.worker.readDABTime();

    int callerYear = 1999;
    char month = 1, day = 2, hour = 3, minute = char(callerMinute);
    QCOMPARE(rig.worker.getDabDetails(callerYear, month, day, hour, minute), result);
    QCOMPARE(callerYear, year);
    QCOMPARE(int(minute), result == 0 ? 30 : callerMinute);
    QCOMPARE(int(hour), result == 0 ? 12 : 3);
}

QTEST_GUILESS_MAIN(WorkerDabTest)
#include "tst_worker_dab.moc"
