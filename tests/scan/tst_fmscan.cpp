// The FM band scan against the scripted device double.
#include "scanfixture.h"

#include <QSignalSpy>
#include <QTemporaryFile>
#include <QtTest>

#include <unistd.h>

namespace {

// A search over the band: it passes 87500, locks on 88100 (reported twice while the
// tuner stays there), passes 95000, locks on 101300 and completes on 108000.
const QVector<FmScanStep> twoStationBand = {
    {0, quandrel::ScanBusy},         {87500, quandrel::ScanBusy}, {88100, quandrel::ScanLocked},
    {88100, quandrel::ScanBusy},     {95000, 0},                  {101300, quandrel::ScanLocked},
    {101300, quandrel::ScanBusy},    {108000, quandrel::ScanFinished},
};

QVector<quint32> frequenciesOf(const QVector<fmfrequency*>& stations)
{
    QVector<quint32> frequencies;
    for (const fmfrequency* station : stations) {
        frequencies.append(station->frequency);
        if (!station->name.isEmpty())
            frequencies.append(0);  // a scan leaves the name empty
    }
    return frequencies;
}

QVector<uint> reportedFrequencies(const QSignalSpy& spy)
{
    QVector<uint> frequencies;
    for (const QList<QVariant>& arguments : spy)
        frequencies.append(arguments.at(0).toUInt());
    return frequencies;
}

// Runs a function with standard output redirected into a file; returns what it wrote.
template <typename F>
QByteArray standardOutputOf(F run)
{
    QTemporaryFile file;
    if (!file.open())
        return {};
    fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    dup2(file.handle(), STDOUT_FILENO);
    run();
    fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    ::close(saved);
    file.seek(0);
    return file.readAll();
}

} // namespace

class FmScanTest : public QObject
{
    Q_OBJECT

private slots:
    void recordsEveryLockAndReportsEachNewFrequency()
    {
        FmScanFixture f(twoStationBand);
        QSignalSpy passing(&f.worker, &Worker::scanningFmFrequency);

        const QByteArray output = standardOutputOf([&] { QCOMPARE(f.worker.scan_fmfrequencies(), 0); });

        QCOMPARE(output, QByteArray("SCAN SETUP\n"));
        QCOMPARE(frequenciesOf(f.worker.fmResultsSnapshot()), (QVector<quint32>{88100, 101300}));
        // No report for the first frequency 0; the final poll's frequency is reported.
        QCOMPARE(reportedFrequencies(passing), (QVector<uint>{87500, 88100, 95000, 101300, 108000}));
        QCOMPARE(f.finished.count(), 1);
        QCOMPARE(f.tuner.polls, twoStationBand.size());
        QCOMPARE(f.library.requestsOf(quandrel::RequestFmScanStart).size(), 1);
        const QStringList& log = LogCapture::lines();
        QVERIFY(log.contains("Locked Frequency:  88100"));
        QVERIFY(log.contains("Locked Frequency:  101300"));
        QCOMPARE(log.last(), QStringLiteral("scan complete"));
    }

    void secondScanDoublesTheRecords()
    {
        FmScanFixture f(twoStationBand);

        f.worker.scan_fmfrequencies();
        const QVector<fmfrequency*> first = f.worker.fmResultsSnapshot();
        f.worker.scan_fmfrequencies();

        const QVector<fmfrequency*> both = f.worker.fmResultsSnapshot();
        QCOMPARE(frequenciesOf(both), (QVector<quint32>{88100, 101300, 88100, 101300}));
        QCOMPARE(both.mid(0, 2), first);  // earlier records stay as they were
        QCOMPARE(f.finished.count(), 2);
    }

    void pacing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QVector<int>>("expectedSleeps");
        QTest::newRow("busy") << int(quandrel::ScanBusy) << QVector<int>(25, 40);
        QTest::newRow("nothing to report") << 0 << QVector<int>();
        QTest::newRow("unknown status") << 3 << QVector<int>();
    }

    void pacing()
    {
        QFETCH(int, status);
        QFETCH(QVector<int>, expectedSleeps);
        QVector<FmScanStep> steps(25, {87500, quint8(status)});
        steps.append({108000, quandrel::ScanFinished});
        FmScanFixture f(steps);

        standardOutputOf([&] { f.worker.scan_fmfrequencies(); });

        QCOMPARE(f.tuner.polls, 26);
        QCOMPARE(f.clock.sleeps, expectedSleeps);
    }

    // The tuner stops answering mid-scan (unplugged, or the driver service went away).
    void failingStatusRequests_data()
    {
        QTest::addColumn<int>("failFromPoll");
        QTest::addColumn<int>("failForMs");  // -1: never answers again
        QTest::addColumn<QVector<quint32>>("expectedStations");
        QTest::addColumn<bool>("endedByFailures");
        QTest::newRow("unplugged after the first station") << 4 << -1 << QVector<quint32>{88100} << true;
        QTest::newRow("unplugged before the scan") << 1 << -1 << QVector<quint32>{} << true;
        QTest::newRow("a short outage") << 4 << 1900 << QVector<quint32>{88100, 101300} << false;
    }

    void failingStatusRequests()
    {
        QFETCH(int, failFromPoll);
        QFETCH(int, failForMs);
        QFETCH(QVector<quint32>, expectedStations);
        QFETCH(bool, endedByFailures);
        FmScanFixture f(twoStationBand);
        const TunerOutage outage(f.tuner, f.clock, failFromPoll, failForMs);
        qint64 endedAt = -1;
        connect(&f.worker, &Worker::scanFmFinished, this, [&] { endedAt = f.clock.now; });

        standardOutputOf([&] { f.worker.scan_fmfrequencies(); });

        QVERIFY(endedAt >= 0);
        QCOMPARE(frequenciesOf(f.worker.fmResultsSnapshot()), expectedStations);
        if (endedByFailures) {
            QVERIFY(endedAt - outage.since >= 2000);
            QVERIFY(endedAt - outage.since <= 2100);
            QVERIFY(outage.failedPolls <= 2000 / 40 + 2);  // paced, not hammered
        } else {
            QCOMPARE(f.tuner.answered, twoStationBand.size());
        }
    }

    void quittingEndsTheScan()
    {
        FmScanFixture f({{87500, quandrel::ScanBusy}});  // busy for ever
        f.tuner.onPoll = [&](int poll) {
            if (poll == 3)
                f.worker.requestStop();
        };

        standardOutputOf([&] { f.worker.scan_fmfrequencies(); });

        QCOMPARE(f.tuner.polls, 3);
        QCOMPARE(f.finished.count(), 1);
    }
};

QTEST_GUILESS_MAIN(FmScanTest)
#include "tst_fmscan.moc"
