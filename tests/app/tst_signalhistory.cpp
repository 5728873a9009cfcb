// The signal history the Signal window plots: what it keeps of the statuses the session adds
// (five minutes of them, one station, DAB's lock, the gaps where the station was not
// received), and the lowest and highest values and the times without lock of the span.
#include "app/signalhistory.h"

#include <QStringList>
#include <QTest>

namespace {

// One thing done to the history: a status added at a time, a station followed, or a gap.
struct Step {
    // Each step uses only some fields: Follow reads only the station, Gap only the time, and Add
    // reads all of them.
    enum Kind { Add, Follow, Gap } kind = Add;
    TunedStation station;
    qint64 atMs = 0;
    int first = 0;    // DAB: FIC quality; FM: RSSI
    int second = 0;   // FM: SNR
    bool locked = false;
};

// Two FM stations of one band, so rows can change station without changing band.
constexpr quint32 Lumen = 88800;
constexpr quint32 Quiet = 99500;

// FM statuses carry no lock, so every FM step passes false and its samples are never marked
// unlocked.
Step fm(qint64 atMs, int rssi, int snr, quint32 frequency = Lumen)
{
    return {Step::Add, TunedStation::fm(frequency), atMs, rssi, snr, false};
}

// Every DAB step is the same station with a second value of 0, so the second pair of extremes in
// DAB rows stays 0.
Step dab(qint64 atMs, int quality, bool locked)
{
    return {Step::Add, TunedStation::dab(178352, 0xD301), atMs, quality, 0, locked};
}

// A status for no station, with values of 99 and a lock, so any row that wrongly kept it would
// show 99s.
Step untuned(qint64 atMs)
{
    return {Step::Add, TunedStation(), atMs, 99, 99, true};
}

Step follow(const TunedStation& station)
{
    // The time and values of a Follow step are never read by apply.
    return {Step::Follow, station, 0, 0, 0, false};
}

Step gap(qint64 atMs)
{
    return {Step::Gap, TunedStation(), atMs, 0, 0, false};
}

// The first value goes to both RSSI and FIC quality, and the history reads whichever suits the
// band; every value used here fits in both qint8 and quint8.
TunerStatus statusOf(const Step& step)
{
    TunerStatus status;
    status.tuned = step.station;
    status.rssi = qint8(step.first);
    status.snr = qint8(step.second);
    status.ficQuality = quint8(step.first);
    status.locked = step.locked;
    return status;
}

// Steps are applied strictly in list order, which the rows depend on for replacements, gaps and
// changes of station.
void apply(SignalHistory& history, const QVector<Step>& steps)
{
    for (const Step& step : steps) {
        if (step.kind == Step::Follow)
            history.follow(step.station);
        else if (step.kind == Step::Gap)
            history.addGap(step.atMs);
        else
            history.add(statusOf(step), step.atMs);
    }
}

// A sample as "time first second", with "unlocked" for a DAB sample without lock; a gap as
// "time gap".
QString text(const SignalSample& sample, Band band)
{
    // A gap sample is printed with no values, because it was not received and has none.
    if (!sample.received)
        return QStringLiteral("%1 gap").arg(sample.atMs);
    QString line = QStringLiteral("%1 %2 %3").arg(sample.atMs).arg(sample.first).arg(sample.second);
    // Only DAB samples are marked unlocked; FM samples are always added with false and would
    // otherwise all show it.
    if (band == Band::Dab && !sample.locked)
        line += QStringLiteral(" unlocked");
    return line;
}

// Five of these make the span. For example, a newest sample at 360000 starts the span at 60000.
constexpr qint64 Minute = 60 * 1000;

} // namespace

// Lets the data table carry a column of steps through addColumn and QFETCH.
Q_DECLARE_METATYPE(QVector<Step>)

class TestSignalHistory : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheSpan_data();
    void keepsTheSpan();
    void timeWithoutLockAndWithoutTheStation();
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
    // The newest sample is at 360000, so the span starts at 60000; the sample at 0 was replaced
    // exactly there and drops out.
    QTest::newRow("a value replaced before the span drops out")
        << QVector<Step>{fm(0, 20, 5), fm(1 * Minute, 50, 20), fm(6 * Minute, 30, 15)} << Band::Fm
        << QStringList{"60000 50 20", "360000 30 15"} << QVector<int>{30, 50, 15, 20};
    // The span starts at 60000 and the sample at 10000 still stood then, so it is kept and shown
    // at the start of the span, while the sample at 0 drops out.
    QTest::newRow("the value the span starts with holds from its start")
        << QVector<Step>{fm(0, 20, 5), fm(10000, 50, 20), fm(6 * Minute, 30, 15)} << Band::Fm
        << QStringList{"60000 50 20", "360000 30 15"} << QVector<int>{30, 50, 15, 20};
    // The newest sample is at 600500, so the span starts at 300500; the unlocked 20 stood until
    // 600000 and is shown from 300500.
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
        << QVector<Step>{fm(0, 40, 10), follow(TunedStation::fm(Quiet)), fm(1000, 42, 12, Quiet)} << Band::Fm
        << QStringList{"1000 42 12"} << QVector<int>{42, 42, 12, 12};
    QTest::newRow("a status of another station of the band starts over")
        << QVector<Step>{fm(0, 40, 10), fm(1000, 42, 12, Quiet)} << Band::Fm
        << QStringList{"1000 42 12"} << QVector<int>{42, 42, 12, 12};
    // After the follow the band is FM with no samples yet, and the extremes of an empty history
    // are 0.
    QTest::newRow("following a station names the band before a sample")
        << QVector<Step>{dab(0, 70, true), follow(TunedStation::fm(Lumen))} << Band::Fm << QStringList{}
        << QVector<int>{0, 0, 0, 0};
    QTest::newRow("the same station followed again goes on")
        << QVector<Step>{fm(0, 40, 10), follow(TunedStation::fm(Lumen)), fm(1000, 42, 12)} << Band::Fm
        << QStringList{"0 40 10", "1000 42 12"} << QVector<int>{40, 42, 10, 12};
    QTest::newRow("a gap until the next sample, its values counted nowhere")
        << QVector<Step>{dab(0, 85, true), gap(10000), dab(20000, 80, true)} << Band::Dab
        << QStringList{"0 85 0", "10000 gap", "20000 80 0"} << QVector<int>{80, 85, 0, 0};
    // The gap at 5000 falls inside the gap already running from 1000, so only one gap is kept.
    QTest::newRow("a gap that runs already goes on")
        << QVector<Step>{fm(0, 40, 10), gap(1000), gap(5000), fm(9000, 41, 11)} << Band::Fm
        << QStringList{"0 40 10", "1000 gap", "9000 41 11"} << QVector<int>{40, 41, 10, 11};
    QTest::newRow("no gap before the first sample")
        << QVector<Step>{gap(0), fm(1000, 40, 10)} << Band::Fm << QStringList{"1000 40 10"}
        << QVector<int>{40, 40, 10, 10};
    // The newest sample at 600000 starts the span at 300000; the gap from 1000 still ran then, so
    // it is shown from 300000 and the sample at 0 counts toward no extreme.
    QTest::newRow("a gap longer than the span holds from its start")
        << QVector<Step>{fm(0, 20, 5), gap(1000), fm(10 * Minute, 42, 12)} << Band::Fm
        << QStringList{"300000 gap", "600000 42 12"} << QVector<int>{42, 42, 12, 12};
}

void TestSignalHistory::keepsTheSpan()
{
    QFETCH(QVector<Step>, steps);
    QFETCH(Band, band);
    QFETCH(QStringList, samples);
    QFETCH(QVector<int>, extremes);

    SignalHistory history;
    apply(history, steps);

    QCOMPARE(history.band(), band);
    QStringList kept;
    for (const SignalSample& sample : history.samples())
        kept << text(sample, band);
    QCOMPARE(kept, samples);
    QCOMPARE(history.isEmpty(), samples.isEmpty());
    // latest() is only compared when the history is not empty.
    if (!history.isEmpty())
        QCOMPARE(text(history.latest(), band), samples.constLast());
    QCOMPARE((QVector<int>{history.minimumFirst(), history.maximumFirst(), history.minimumSecond(),
                           history.maximumSecond()}),
             extremes);
}

// DAB: the time without lock counts the gaps too (no tuner, no lock); the time not received
// only the gaps. The newest sample holds until now, and only the span counts.
void TestSignalHistory::timeWithoutLockAndWithoutTheStation()
{
    SignalHistory history;
    // At 52000 the history is without lock from 20000 to 25000 (5000) and in the gap from 40000 to
    // 52000 (12000); at 70000 the gap opened at 60000 adds another 10000.
    apply(history, {dab(0, 85, true), dab(20000, 30, false), dab(25000, 80, true), gap(40000), dab(52000, 82, true),
                    gap(60000)});
    QCOMPARE(history.withoutLockMs(52000), qint64(5000 + 12000));
    QCOMPARE(history.notReceivedMs(52000), qint64(12000));
    QCOMPARE(history.withoutLockMs(70000), qint64(5000 + 12000 + 10000));
    QCOMPARE(history.notReceivedMs(70000), qint64(12000 + 10000));

    // The sample at 360000 ends the gap opened at 60000 and moves the span start to 60000, so the
    // span's only unlocked and unreceived time is that 300000 ms gap.
    apply(history, {dab(6 * Minute, 90, true)});
    QCOMPARE(history.withoutLockMs(6 * Minute), qint64(6 * Minute - 60000));
    QCOMPARE(history.notReceivedMs(6 * Minute), qint64(6 * Minute - 60000));
}

// No GUI is needed, so a plain core application runs the tests.
QTEST_GUILESS_MAIN(TestSignalHistory)

#include "tst_signalhistory.moc"
