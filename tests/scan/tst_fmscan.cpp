// The FM band scan against the scripted device double, run step by step by the worker loop.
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

QVector<quint32> frequenciesOf(const ScanResults& results)
{
    QVector<quint32> frequencies;
    for (const fmfrequency& station : results.stations) {
        frequencies.append(station.frequency);
        if (!station.name.isEmpty())
            frequencies.append(0);  // these tuners send no RDS while the scan rests: no name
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

        bool ended = false;
        const QByteArray output = standardOutputOf([&] { ended = f.scan(); });

        QVERIFY(ended);
        // The tuner maker's tools read this line (among the debug lines, when those are on).
        QCOMPARE(output.split('\n').count("SCAN SETUP"), 1);
        QCOMPARE(f.lastResults().band, Band::Fm);
        QVERIFY(f.lastResults().ensembles.isEmpty());
        QCOMPARE(frequenciesOf(f.lastResults()), (QVector<quint32>{88100, 101300}));
        // No report for the first frequency 0; the final poll's frequency is reported.
        QCOMPARE(reportedFrequencies(passing), (QVector<uint>{87500, 88100, 95000, 101300, 108000}));
        // The progress told the frequencies passed and the stations found on the way.
        QVector<quint32> toldFrequencies;
        int mostFound = 0;
        for (const WorkerRig::Told& told : qAsConst(f.rig.told)) {
            if (told.status.scan.band != Band::Fm)
                continue;
            mostFound = qMax(mostFound, told.status.scan.found);
            if (told.status.scan.frequency != 0
                && (toldFrequencies.isEmpty() || toldFrequencies.constLast() != told.status.scan.frequency))
                toldFrequencies.append(told.status.scan.frequency);
        }
        QCOMPARE(toldFrequencies, (QVector<quint32>{87500, 88100, 95000, 101300}));
        QCOMPARE(mostFound, 2);
        QCOMPARE(f.finished.count(), 1);
        QCOMPARE(f.tuner.polls, twoStationBand.size());
        QCOMPARE(f.library.requestsOf(quandrel::RequestFmScanStart).size(), 1);
        QVERIFY(!f.rig.status().scan.isRunning());
        QCOMPARE(f.rig.status().mode, Band::Fm);
    }

    // A scan's results are its own: a second scan does not send the first one's stations again.
    void eachScanHasItsOwnResults()
    {
        FmScanFixture f(twoStationBand);

        standardOutputOf([&] {
            QVERIFY(f.scan());
            QVERIFY(f.scan());
        });

        QCOMPARE(f.results.count(), 2);
        QCOMPARE(frequenciesOf(f.results.at(0).at(0).value<ScanResults>()), (QVector<quint32>{88100, 101300}));
        QCOMPARE(frequenciesOf(f.lastResults()), (QVector<quint32>{88100, 101300}));
        QCOMPARE(f.finished.count(), 2);
        QCOMPARE(f.library.requestsOf(quandrel::RequestFmScanStart).size(), 2);
    }

    void pacing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QVector<int>>("expectedWaits");
        // After the last poll nothing is due: the loop waits for a command.
        QTest::newRow("busy") << int(quandrel::ScanBusy) << QVector<int>(25, 40) + QVector<int>{-1};
        QTest::newRow("nothing to report") << 0 << QVector<int>{-1};
        QTest::newRow("unknown status") << 3 << QVector<int>{-1};
    }

    // The loop waits 40 ms after a poll that finds the tuner busy, and polls again at once
    // after one that reports a frequency.
    void pacing()
    {
        QFETCH(int, status);
        QFETCH(QVector<int>, expectedWaits);
        QVector<FmScanStep> steps(25, {87500, quint8(status)});
        steps.append({108000, quandrel::ScanFinished});
        FmScanFixture f(steps);

        standardOutputOf([&] { QVERIFY(f.scan()); });

        QCOMPARE(f.tuner.polls, 26);
        // The FM node opened for the scan after the settle time of its switch.
        QCOMPARE(f.clock.waits, QVector<int>{1000} + expectedWaits);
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

        standardOutputOf([&] { QVERIFY(f.scan()); });

        QVERIFY(endedAt >= 0);
        QCOMPARE(frequenciesOf(f.lastResults()), expectedStations);
        if (endedByFailures) {
            QVERIFY(endedAt - outage.since >= 2000);
            QVERIFY(endedAt - outage.since <= 2100);
            QVERIFY(outage.failedPolls <= 2000 / 40 + 2);  // paced, not hammered
        } else {
            QCOMPARE(f.tuner.answered, twoStationBand.size());
        }
    }
};

QTEST_GUILESS_MAIN(FmScanTest)
#include "tst_fmscan.moc"
