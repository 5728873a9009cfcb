// The signal history the Signal window plots: what it keeps of the statuses the session adds
// (five minutes of them, one band, DAB's lock), and the lowest and highest values of the span.
#include "app/signalhistory.h"

#include <QStringList>
#include <QTest>

namespace {

// One thing done to the history: a status added at a time, or a restart.
struct Step {
    bool restart = false;
    Band band = Band::None;
    qint64 atMs = 0;
    int first = 0;    // DAB: FIC quality; FM: RSSI
    int second = 0;   // FM: SNR
    bool locked = false;
};

Step fm(qint64 atMs, int rssi, int snr)
{
    return {false, Band::Fm, atMs, rssi, snr, false};
}

Step dab(qint64 atMs, int quality, bool locked)
{
    return {false, Band::Dab, atMs, quality, 0, locked};
}

Step untuned(qint64 atMs)
{
    return {false, Band::None, atMs, 99, 99, true};
}

Step restart(Band band)
{
    return {true, band, 0, 0, 0, false};
}

TunerStatus statusOf(const Step& step)
{
    TunerStatus status;
    if (step.band == Band::Fm)
        status.tuned = TunedStation::fm(88800);
    else if (step.band == Band::Dab)
        status.tuned = TunedStation::dab(178352, 0xD301);
    status.rssi = qint8(step.first);
    status.snr = qint8(step.second);
    status.ficQuality = quint8(step.first);
    status.locked = step.locked;
    return status;
}

// A sample as "time first second", with "unlocked" for a DAB sample without lock.
QString text(const SignalSample& sample, Band band)
{
    QString line = QStringLiteral("%1 %2 %3").arg(sample.atMs).arg(sample.first).arg(sample.second);
    if (band == Band::Dab && !sample.locked)
        line += QStringLiteral(" unlocked");
    return line;
}

constexpr qint64 Minute = 60 * 1000;

} // namespace

Q_DECLARE_METATYPE(QVector<Step>)

class TestSignalHistory : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheSpan_data();
    void keepsTheSpan();
};

void TestSignalHistory::keepsTheSpan_data()
{
    QTest::addColumn<QVector<Step>>("steps");
    QTest::addColumn<Band>("band");
    QTest::addColumn<QStringList>("samples");
    // The lowest and highest first value, then second value.
    QTest::addColumn<QVector<int>>("extremes");

    QTest::newRow("nothing tuned") << QVector<Step>{untuned(0)} << Band::None << QStringList{}
                                   << QVector<int>{0, 0, 0, 0};
    QTest::newRow("FM: RSSI and SNR")
        << QVector<Step>{fm(0, 40, 12), fm(1000, 45, 19), fm(2000, 38, 15)} << Band::Fm
        << QStringList{"0 40 12", "1000 45 19", "2000 38 15"} << QVector<int>{38, 45, 12, 19};
    QTest::newRow("a value replaced before the span drops out")
        << QVector<Step>{fm(0, 20, 5), fm(1 * Minute, 50, 20), fm(6 * Minute, 30, 15)} << Band::Fm
        << QStringList{"60000 50 20", "360000 30 15"} << QVector<int>{30, 50, 15, 20};
    QTest::newRow("the value the span starts with holds from its start")
        << QVector<Step>{fm(0, 20, 5), fm(10000, 50, 20), fm(6 * Minute, 30, 15)} << Band::Fm
        << QStringList{"60000 50 20", "360000 30 15"} << QVector<int>{30, 50, 15, 20};
    QTest::newRow("a value that stood for longer than the span")
        << QVector<Step>{dab(0, 20, false), dab(10 * Minute, 90, true), dab(10 * Minute + 500, 91, true)}
        << Band::Dab << QStringList{"300500 20 0 unlocked", "600000 90 0", "600500 91 0"}
        << QVector<int>{20, 91, 0, 0};
    QTest::newRow("DAB: the lock of each sample")
        << QVector<Step>{dab(0, 85, true), dab(500, 30, false), dab(1000, 0, false), dab(1500, 60, true)}
        << Band::Dab << QStringList{"0 85 0", "500 30 0 unlocked", "1000 0 0 unlocked", "1500 60 0"}
        << QVector<int>{0, 85, 0, 0};
    QTest::newRow("another band starts over")
        << QVector<Step>{fm(0, 40, 10), fm(1000, 41, 11), dab(2000, 80, true)} << Band::Dab
        << QStringList{"2000 80 0"} << QVector<int>{80, 80, 0, 0};
    QTest::newRow("statuses of no band are left out")
        << QVector<Step>{fm(0, 40, 10), untuned(1000), fm(2000, 42, 12)} << Band::Fm
        << QStringList{"0 40 10", "2000 42 12"} << QVector<int>{40, 42, 10, 12};
    QTest::newRow("another station starts over")
        << QVector<Step>{fm(0, 40, 10), restart(Band::Fm), fm(1000, 42, 12)} << Band::Fm
        << QStringList{"1000 42 12"} << QVector<int>{42, 42, 12, 12};
    QTest::newRow("a restart names the band before a sample")
        << QVector<Step>{dab(0, 70, true), restart(Band::Fm)} << Band::Fm << QStringList{}
        << QVector<int>{0, 0, 0, 0};
}

void TestSignalHistory::keepsTheSpan()
{
    QFETCH(QVector<Step>, steps);
    QFETCH(Band, band);
    QFETCH(QStringList, samples);
    QFETCH(QVector<int>, extremes);

    SignalHistory history;
    for (const Step& step : qAsConst(steps)) {
        if (step.restart)
            history.restart(step.band);
        else
            history.add(statusOf(step), step.atMs);
    }

    QCOMPARE(history.band(), band);
    QStringList kept;
    for (const SignalSample& sample : history.samples())
        kept << text(sample, band);
    QCOMPARE(kept, samples);
    QCOMPARE(history.isEmpty(), samples.isEmpty());
    if (!history.isEmpty())
        QCOMPARE(text(history.latest(), band), samples.constLast());
    QCOMPARE((QVector<int>{history.minimumFirst(), history.maximumFirst(), history.minimumSecond(),
                           history.maximumSecond()}),
             extremes);
}

QTEST_GUILESS_MAIN(TestSignalHistory)

#include "tst_signalhistory.moc"
