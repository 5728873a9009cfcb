// DAB tuning: the tune record, the status record, the ensemble's date and time (read by the
// worker at the first lock after a tune and then every 10 s) and the minute rule of its
// old reader.
#include "support/workerrig.h"

#include <QSignalSpy>
#include <QtTest>

// Every slot builds its own WorkerRig, so each case starts from a fresh worker and fake library,
// and nothing carries over from the case before.
class WorkerDabTest : public QObject
{
    Q_OBJECT

private slots:
    void tuneRecord_data();
    void tuneRecord();
    void tuneClearsLabelEvenWhenRefused();
    void status_data();
    void status();
    void lockAndSignal();
    void timeAtTheFirstLockAfterEachTune();
    void timeEvery10sWhileLocked();
    void timeOnRequestOnlyInDabMode();
    void dabDetailsMinuteRule_data();
    void dabDetailsMinuteRule();
};

// Each row gives the arguments tuneDabChannel receives and the record the tune request must send;
// an id whose flag is false may still be non-zero in its column, and tuneRecord then expects the
// published id to be 0.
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
    // 0xE1C238A1 does not fit in int, so the column holds it wrapped to a negative value;
    // tuneRecord casts it back with quint32, so the published service id must keep all 32 bits.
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
    QVERIFY(rig.runUntilRequest(quandrel::RequestDabTune, 100));

    const QVector<RecordedRequest> tunes = rig.library.requestsOf(quandrel::RequestDabTune);
    QCOMPARE(tunes.size(), 1);
    // Comparing hex strings makes a failing case print both records in readable form rather than
    // raw bytes.
    QCOMPARE(tunes.first().sent.toHex(), record.toHex());
    QCOMPARE(tunes.first().result, 0);  // on the open node
    const TunerStatus status = rig.status();
    QCOMPARE(status.mode, Band::Dab);
    QCOMPARE(status.tuned.band, Band::Dab);
    QCOMPARE(status.tuned.frequency, quint32(frequency));
    QCOMPARE(status.tuned.serviceIdValid, serviceIdValid);
    // With the flag clear the id is expected as 0 whatever was passed: the row "no service given"
    // passes 0xD301 and expects 0.
    QCOMPARE(status.tuned.serviceId, serviceIdValid ? quint32(serviceId) : 0u);
    QCOMPARE(status.tuned.componentIdValid, componentIdValid);
    // Reception is Tuning right after the tune, before any status has reported lock.
    QCOMPARE(status.reception, Reception::Tuning);

    // The tune is followed by an unmute.
    int tuneIndex = -1;
    // The loop keeps overwriting tuneIndex, so it ends on the last tune request recorded; the
    // search for the unmute starts just after it, so a control request sent before the tune does
    // not count.
    for (int i = 0; i < rig.library.requests.size(); ++i)
        if (rig.library.requests[i].request == quandrel::RequestDabTune)
            tuneIndex = i;
    const QVector<RecordedRequest> after = rig.library.requests.mid(tuneIndex + 1);
    // The sent bytes are read as a v4l2_control, and any control whose value is 0 counts as the
    // unmute, whichever control id it carries.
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
    rig.setDabStatus(true, 90);
    rig.queueDabLabels({"Previous service"});
    QVERIFY(rig.runUntil([&] { return rig.worker.getDLS() == QLatin1String("Previous service"); }, 100));
    QCOMPARE(rig.worker.nowPlaying().dynamicLabel, QStringLiteral("Previous service"));
    // The fake library answers every later tune request with -1, so the tune is refused, yet the
    // label must still be cleared.
    rig.library.on(quandrel::RequestDabTune, [](QByteArray&) { return -1; });
    rig.forget();
    QSignalSpy labels(&rig.worker, &Worker::dlsUpdated);
    // The count is taken before the tune so that the check below sees exactly one new publication
    // from it.
    const int told = rig.toldNowPlaying.size();

    rig.worker.tuneDabChannel(178352, 0, false, 0xD301, true);
    QVERIFY(rig.runUntilRequest(quandrel::RequestDabTune, 100));
    // The spy was made after the label reached "Previous service", so its single emission is the
    // clearing by the tune.
    QCOMPARE(labels.count(), 1);
    QCOMPARE(rig.worker.getDLS(), QString());
    QCOMPARE(rig.toldNowPlaying.size(), told + 1);
    QCOMPARE(rig.toldNowPlaying.constLast().dynamicLabel, QString());
    // Same band: the node is not reopened.
    QVERIFY(rig.clock.sleeps.isEmpty());
}

// Each row gives the status answer the fake library writes back, the result it returns, and the
// lock and FIC quality the worker must publish from them.
void WorkerDabTest::status_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("quality");

    QTest::newRow("locked") << QByteArray::fromHex("00000000" "01000000" "0000" "5a" "00") << 0 << true << 90;
    QTest::newRow("low byte only") << QByteArray::fromHex("00000000" "00010000" "0000" "40" "00") << 0 << false
                                   << 64;
    QTest::newRow("other bytes ignored") << QByteArray::fromHex("ffffffff" "03000000" "ffff" "64" "ff") << 0
                                         << true << 100;
    // The same answer as "locked" but with result -1: the handler never writes it back, and the
    // worker must report no lock and quality 0.
    QTest::newRow("failed request") << QByteArray::fromHex("00000000" "01000000" "0000" "5a" "00") << -1 << false
                                    << 0;
}

void WorkerDabTest::status()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, result);
    QFETCH(bool, locked);
    QFETCH(int, quality);

    WorkerRig rig;
    rig.startInDab();
    // The service first locks with quality 33, so each row starts from a locked state and "failed
    // request" shows lock being lost, not lock never gained.
    rig.setDabStatus(true, 33);
    QVERIFY(rig.runUntilRequest(quandrel::RequestDabStatus));
    QVERIFY(rig.status().locked);
    // The handler captures the row by reference and writes the answer only when the result is 0,
    // so on failure the record holds whatever the worker sent.
    rig.library.on(quandrel::RequestDabStatus, [&](QByteArray& record) {
        if (result == 0)
            record = answer;
        return result;
    });
    rig.forget();
    QVERIFY(rig.runUntilRequest(quandrel::RequestDabStatus));
    QCOMPARE(rig.library.requestsOf(quandrel::RequestDabStatus).first().sent, QByteArray(12, '\0'));  // cleared
    QCOMPARE(rig.status().locked, locked);
    QCOMPARE(int(rig.status().ficQuality), quality);
    // The older getters must give the same values as the status record.
    QCOMPARE(int(rig.worker.getLock()), locked ? 1 : 0);
    QCOMPARE(int(rig.worker.getFicQuality()), quality);
    // A service that had lock and loses it is without signal at once.
    QCOMPARE(rig.status().reception, locked ? Reception::Receiving : Reception::NoSignal);
}

// A service that never locks is without signal after three seconds of statuses.
void WorkerDabTest::lockAndSignal()
{
    WorkerRig rig;
    rig.startInDab();
    rig.setDabStatus(false, 0);
    // Five unlocked statuses leave the service Tuning; the sixth turns it to NoSignal, and the
    // published status shows it too.
    for (int i = 0; i < 5; ++i)
        QVERIFY(rig.runUntilRequest(quandrel::RequestDabStatus));
    QCOMPARE(rig.status().reception, Reception::Tuning);
    QVERIFY(rig.runUntilRequest(quandrel::RequestDabStatus));
    QCOMPARE(rig.status().reception, Reception::NoSignal);
    QVERIFY(!rig.told.isEmpty());
    QCOMPARE(rig.told.constLast().status.reception, Reception::NoSignal);
    // Lock gained after NoSignal turns reception to Receiving at the very next status.
    rig.setDabStatus(true, 70);
    QVERIFY(rig.runUntilRequest(quandrel::RequestDabStatus));
    QCOMPARE(rig.status().reception, Reception::Receiving);
}

// The date stays with the station: a new station starts without one, and the first lock on it
// brings its ensemble's date and time at once, not a minute later.
void WorkerDabTest::timeAtTheFirstLockAfterEachTune()
{
    WorkerRig rig;
    // The ensemble time is set before the start so it is there to read at the first lock.
    rig.setDabTime(2026, 6, 1, 12, 30);
    rig.startInDab();
    const DabTime noon{2026, 6, 1, 12, 30};

    // Both services share one frequency, so the second pass checks that a tune to another service
    // alone drops the date of the first.
    for (const quint32 serviceId : {0xD301u, 0xD302u}) {
        // The status is unlocked before each tune, so the time can only arrive with the lock set
        // below.
        rig.setDabStatus(false, 0);
        QVERIFY(rig.tuneNow(TunedStation::dab(178352, serviceId)));
        // The tune forgets the date of the station before, and tells so with it.
        QVERIFY(!rig.status().time.isValid());
        QCOMPARE(rig.told.constLast().status.tuned.serviceId, serviceId);
        QVERIFY(!rig.told.constLast().status.time.isValid());
        rig.runFor(1200);
        QVERIFY(!rig.status().time.isValid());  // no lock yet

        rig.setDabStatus(true, 85);
        QVERIFY(rig.runUntil([&] { return rig.status().locked; }, 10));
        QCOMPARE(rig.status().time, noon);
        // The status that first tells of the lock carries the date already.
        auto firstLocked = std::find_if(rig.told.cbegin(), rig.told.cend(), [&](const WorkerRig::Told& t) {
            return t.status.locked && t.status.tuned.serviceId == serviceId;
        });
        QVERIFY(firstLocked != rig.told.cend());
        QCOMPARE(firstLocked->status.time, noon);
    }
}

// The time is read once at the lock, then again every 10 s while lock lasts, and not at all
// without lock.
void WorkerDabTest::timeEvery10sWhileLocked()
{
    WorkerRig rig;
    rig.setDabTime(2026, 6, 1, 12, 30);
    rig.startInDab();
    rig.setDabStatus(true, 85);
    QVERIFY(rig.runUntil([&] { return rig.status().locked; }, 10));
    // Exactly one read at the lock, before any 10 s period has passed.
    QCOMPARE(rig.library.requestsOf(quandrel::RequestDabTime).size(), 1);

    // The minute changes to 31 so that the next periodic read shows in the status.
    rig.setDabTime(2026, 6, 1, 12, 31);
    // 10500 is just over one 10 s period and brings the second read; 10000 more makes 20500 and
    // the third.
    rig.runFor(10500);
    QCOMPARE(rig.library.requestsOf(quandrel::RequestDabTime).size(), 2);
    QCOMPARE(rig.status().time.minute, quint8(31));
    rig.runFor(10000);
    QCOMPARE(rig.library.requestsOf(quandrel::RequestDabTime).size(), 3);

    // Without lock there is nothing to read; the time known stays.
    rig.setDabStatus(false, 0);
    // 25000 spans more than two periods, yet the count stays 3 and the minute stays 31.
    rig.runFor(25000);
    QCOMPARE(rig.library.requestsOf(quandrel::RequestDabTime).size(), 3);
    QCOMPARE(rig.status().time.minute, quint8(31));
}

void WorkerDabTest::timeOnRequestOnlyInDabMode()
{
    WorkerRig rig;
    rig.setDabTime(2026, 6, 1, 12, 30);
    rig.startInFm();
    // In FM mode the request sends nothing, even after a pass.
    rig.worker.requestDABTime();
    rig.worker.runPass();
    QVERIFY(rig.library.requestsOf(quandrel::RequestDabTime).isEmpty());

    // The tune switches the worker to DAB, after which the same request sends one time request.
    rig.worker.tuneDabChannel(178352, 0, false, 0xD301, true);
    QVERIFY(rig.runUntilRequest(quandrel::RequestDabTune, 100));
    rig.worker.requestDABTime();
    rig.worker.runPass();
    QCOMPARE(rig.library.requestsOf(quandrel::RequestDabTime).size(), 1);

    int year = 0;
    char month = 0, day = 0, hour = 0, minute = 0;
    // The caller's minute is 0, unlike the ensemble's 30, so the call returns 0 and fills every
    // field.
    QCOMPARE(rig.worker.getDabDetails(year, month, day, hour, minute), 0);
    QCOMPARE(year, 2026);
    QCOMPARE(int(month), 6);
    QCOMPARE(int(day), 1);
    QCOMPARE(int(hour), 12);
    QCOMPARE(int(minute), 30);

    // A failing request leaves the time known as it was.
    rig.library.on(quandrel::RequestDabTime, [](QByteArray&) { return -1; });
    rig.worker.requestDABTime();
    rig.worker.runPass();
    QCOMPARE(rig.library.requestsOf(quandrel::RequestDabTime).size(), 2);
    QCOMPARE(rig.status().time, (DabTime{2026, 6, 1, 12, 30}));
}

// The caller passes year 1999 and the row's minute against an ensemble time of 12:30; only the
// minute is compared, so 30 returns -1 and leaves even the differing year alone, while 29 or 0
// returns 0 and writes 2026 and 12:30.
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
    rig.setDabTime(2026, 6, 1, 12, 30);
    rig.startInDab();
    rig.worker.requestDABTime();
    rig.worker.runPass();

    // Each field starts with a value unlike the ensemble's, so a field left alone is told apart
    // from one written.
    int callerYear = 1999;
    char month = 1, day = 2, hour = 3, minute = char(callerMinute);
    QCOMPARE(rig.worker.getDabDetails(callerYear, month, day, hour, minute), result);
    QCOMPARE(callerYear, year);
    // On -1 minute and hour keep the caller's values; on 0 they become 30 and 12.
    QCOMPARE(int(minute), result == 0 ? 30 : callerMinute);
    QCOMPARE(int(hour), result == 0 ? 12 : 3);
}

QTEST_GUILESS_MAIN(WorkerDabTest)
#include "tst_worker_dab.moc"
