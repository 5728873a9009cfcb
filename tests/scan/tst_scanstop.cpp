// Stopping a band scan half way, for both bands: the scan ends at its next poll, keeps
// what it found, reports its end once and its progress on the way; a stop asked for
// after a scan ended does not cut the next one short.
#include "scanfixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <cstdio>

namespace {

const QVector<AiredEnsemble> twoEnsembles = {
    {2, "Alpha", {{"One", 0xD201, {1}}}},
    {20, "Bravo", {{"Two", 0xD202, {2}}}},
};

// FM: a station on 88.1, then the search goes on up the band for ever.
const QVector<FmScanStep> endlessBand = {
    {87500, quandrel::ScanBusy}, {88100, quandrel::ScanLocked}, {90000, quandrel::ScanBusy},
    {92000, quandrel::ScanBusy}, {94000, quandrel::ScanBusy},
};

} // namespace

class ScanStopTest : public QObject
{
    Q_OBJECT

private slots:
    void stopDabScanHalfWay()
    {
        DabScanFixture f(twoEnsembles);
        QSignalSpy channels(&f.worker, &Worker::scanningDabChannel);
        int stoppedAt = 0;
        f.tuner.onPoll = [&](int poll) {
            // Past the first ensemble (channel 2), before the second (channel 20).
            if (f.tuner.answered > 0 && f.tuner.steps.at(f.tuner.answered - 1).channelIndex == 10 && !stoppedAt) {
                stoppedAt = poll;
                f.worker.stopDabScan();
            }
        };

        f.worker.scan_dabfrequencies();

        QVERIFY(stoppedAt > 0);
        QCOMPARE(f.tuner.polls, stoppedAt);
        QCOMPARE(f.finished.count(), 1);
        const QVector<dabtransponder*> found = f.worker.dabResultsSnapshot();
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first()->label, QString("Alpha"));
        QVector<int> reported;
        for (const QList<QVariant>& arguments : channels)
            reported.append(arguments.at(0).toInt());
        // Each channel once, up to the one the poll that carried the stop answered.
        QVector<int> expected;
        for (int channel = 0; channel <= 11; ++channel)
            expected.append(channel);
        QCOMPARE(reported, expected);
    }

    void stopFmScanHalfWay()
    {
        FmScanFixture f(endlessBand);
        f.stopAtPoll(4);

        std::fflush(stdout);
        f.worker.scan_fmfrequencies();

        QCOMPARE(f.tuner.polls, 4);
        QCOMPARE(f.finished.count(), 1);
        const QVector<fmfrequency*> found = f.worker.fmResultsSnapshot();
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first()->frequency, 88100u);
    }

    void lateStopIsForgotten_data()
    {
        QTest::addColumn<bool>("fm");
        QTest::newRow("DAB") << false;
        QTest::newRow("FM") << true;
    }

    void lateStopIsForgotten()
    {
        QFETCH(bool, fm);
        // The listener pressed Stop as the last scan ended, then Scan again.
        if (fm) {
            FmScanFixture f({{87500, quandrel::ScanBusy}, {108000, quandrel::ScanFinished}});
            f.worker.stopFmScan();
            f.worker.startFmScan();
            f.worker.scan_fmfrequencies();
            QCOMPARE(f.tuner.polls, 2);
        } else {
            DabScanFixture f;
            f.worker.stopDabScan();
            f.worker.startDabScan();
            f.worker.scan_dabfrequencies();
            QCOMPARE(f.tuner.polls, f.tuner.steps.size());
        }
    }
};

QTEST_GUILESS_MAIN(ScanStopTest)
#include "tst_scanstop.moc"
