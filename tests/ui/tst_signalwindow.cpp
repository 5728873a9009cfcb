// The Signal window on a session whose worker runs on the scripted tuner: the values it shows
// large with their range over five minutes and as accessible text, what it says while nothing
// plays, that the tuner tells every read of the signal only while the window is shown, that
// the history goes on for the station through a re-tune and an unplugged tuner, and the
// plot drawn at a device pixel ratio of 2 (the whole test runs on a 2x screen) and on a dark
// palette.
#include "support/sessionrig.h"
#include "ui/signalplot.h"
#include "ui/signalwindow.h"

#include "common/highdpi.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

struct SignalRig {
    explicit SignalRig(int start = SessionRig::Plugged | SessionRig::WithStations)
        : radio(start), window(std::make_unique<SignalWindow>(radio.session.get()))
    {
    }

    SessionRig radio;
    std::unique_ptr<SignalWindow> window;

    QLabel* label(const char* name) const { return window->findChild<QLabel*>(name); }
    QString text(const char* name) const { return label(name)->text(); }
    SignalPlot* plot() const { return window->findChild<SignalPlot*>("signalPlot"); }
    QString page() const { return window->findChild<QStackedWidget*>("contents")->currentWidget()->objectName(); }
    bool open()
    {
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }

    // The tuner reads these values from now on: FM RSSI and SNR, or DAB quality and lock.
    void reads(bool fm, int first, int second)
    {
        if (fm)
            radio.tuner.setFmStatistics(qint8(first), qint8(second));
        else
            radio.tuner.setDabStatus(second != 0, quint8(first));
    }
};

bool matches(const QString& pattern, const QString& text)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

// ---- pixels

qreal luminance(QRgb pixel)
{
    auto linear = [](int channel) {
        const qreal c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

qreal contrast(QRgb a, QRgb b)
{
    const qreal la = luminance(a);
    const qreal lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The commonest colour of a picture: its background.
QRgb background(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb commonest = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    return commonest;
}

// The contrast of the pixel that stands out most from the background (the ink of a text).
qreal inkContrast(const QImage& image)
{
    const QRgb back = background(image);
    qreal best = 1.0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            best = qMax(best, contrast(image.pixel(x, y), back));
    return best;
}

bool near(QRgb pixel, const QColor& colour)
{
    return qAbs(qRed(pixel) - colour.red()) + qAbs(qGreen(pixel) - colour.green())
        + qAbs(qBlue(pixel) - colour.blue()) < 60;
}

bool reddish(QRgb pixel)
{
    return qRed(pixel) > qGreen(pixel) + 60 && qRed(pixel) > qBlue(pixel) + 60;
}

// The share of the columns from `from` to `to` (parts of the width) that hold a pixel for which
// `test` holds.
template <typename Test>
qreal columnsWith(const QImage& image, qreal from, qreal to, Test test)
{
    const int first = int(image.width() * from);
    const int last = int(image.width() * to);
    int found = 0;
    for (int x = first; x < last; ++x)
        for (int y = 0; y < image.height(); ++y)
            if (test(image.pixel(x, y))) {
                ++found;
                break;
            }
    return last > first ? qreal(found) / (last - first) : 0.0;
}

// The part of a grab of `window` that `widget` (or `area` of it) covers, in device pixels.
QImage partOf(const QImage& shot, QWidget* window, QWidget* widget, QRect area = QRect())
{
    if (area.isNull())
        area = widget->rect();
    const qreal ratio = shot.devicePixelRatio();
    const QRect logical(widget->mapTo(window, area.topLeft()), area.size());
    return shot.copy(QRect((QPointF(logical.topLeft()) * ratio).toPoint(), logical.size() * ratio));
}

// Five minutes of a sample a second: FM with the RSSI and SNR moving slowly; DAB with the
// quality moving and no lock from the third minute to the fourth. With `gap`, the station is
// not received from the third minute to the fourth instead. Without `snrMeasured`, an FM tuner
// that measures no SNR.
SignalHistory fiveMinutes(Band band, bool gap = false, bool snrMeasured = true)
{
    SignalHistory history;
    for (int second = 0; second <= 300; ++second) {
        if (gap && second >= 120 && second < 180) {
            history.addGap(second * 1000);
            continue;
        }
        TunerStatus status;
        status.tuned = band == Band::Fm ? TunedStation::fm(SessionRig::Jazz)
                                        : TunedStation::dab(SessionRig::Ensemble, SessionRig::Kiosk);
        status.rssi = qint8(30 + (second / 10) % 20);
        status.snr = snrMeasured ? qint8(10 + (second / 15) % 10) : quandrel::FmSnrNotMeasured;
        status.ficQuality = quint8(50 + (second / 10) % 50);
        status.locked = gap || second < 120 || second >= 180;
        history.add(status, second * 1000);
    }
    return history;
}

QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
    palette.setColor(QPalette::Base, QColor(0x16, 0x16, 0x16));
    palette.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    palette.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    palette.setColor(QPalette::ButtonText, QColor(0xe8, 0xe8, 0xe8));
    return palette;
}

enum class Then { NeverShown, Shown, Hidden, Closed, Destroyed };
// What happens to the station playing before the tuner reads other values.
enum class Meanwhile { Unplugged, TunedAgain, AnotherStation };
enum class Situation { NoTuner, NothingChosen, Tuning, Scanning, Unplugged, DabOnAnFmOnlyTuner };

} // namespace

Q_DECLARE_METATYPE(Then)
Q_DECLARE_METATYPE(Situation)
Q_DECLARE_METATYPE(Meanwhile)

class TestSignalWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    void showsTheSignal_data();
    void showsTheSignal();
    void watchesTheSignalOnlyWhileShown_data();
    void watchesTheSignalOnlyWhileShown();
    void catchesUpWhenShownAgain();
    void theHistoryBelongsToTheStation_data();
    void theHistoryBelongsToTheStation();
    void saysWhyNothingIsShown_data();
    void saysWhyNothingIsShown();
    void aWindowOfItsOwnThatKeepsItsPlace();
    void plotDrawnAtTwiceThePixels_data();
    void plotDrawnAtTwiceThePixels();
    void darkPaletteStaysReadable();
};

void TestSignalWindow::showsTheSignal_data()
{
    QTest::addColumn<bool>("fm");
    // What the tuner reads, one after the other: FM RSSI and SNR; DAB quality and lock.
    QTest::addColumn<QVector<QPoint>>("readings");
    // Caption, value and range of the first value; caption and value of the second.
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("secondRange");  // a pattern
    // The first value's accessible name and description.
    QTest::addColumn<QStringList>("firstAccessible");
    QTest::addColumn<QString>("plotDescription");  // a pattern

    QTest::newRow("FM") << true << QVector<QPoint>{{38, 12}, {45, 19}, {42, 17}}
                        << QStringList{"RSSI", "42 dBµV", "Min 38 dBµV · Max 45 dBµV", "SNR", "17 dB"}
                        << QStringLiteral("Min 12 dB · Max 19 dB")
                        << QStringList{"RSSI: 42 dBµV", "Over five minutes: 38 to 45 dBµV"}
                        << QStringLiteral("RSSI 42 dBµV, SNR 17 dB; over five minutes RSSI 38 to 45 dBµV, "
                                          "SNR 12 to 19 dB");
    // A tuner that measures no SNR (a Linux radio device).
    const int noSnr = quandrel::FmSnrNotMeasured;
    QTest::newRow("FM, no SNR measured") << true << QVector<QPoint>{{38, noSnr}, {45, noSnr}, {42, noSnr}}
                                         << QStringList{"RSSI", "42 dBµV", "Min 38 dBµV · Max 45 dBµV", "SNR", "–"}
                                         << QStringLiteral("Min – · Max –")
                                         << QStringList{"RSSI: 42 dBµV", "Over five minutes: 38 to 45 dBµV"}
                                         << QStringLiteral("RSSI 42 dBµV, SNR not measured; over five minutes RSSI 38 "
                                                           "to 45 dBµV, SNR not measured");
    QTest::newRow("DAB, locked") << false << QVector<QPoint>{{70, 1}, {90, 1}, {85, 1}}
                                 << QStringList{"FIC quality", "85 %", "Min 70 % · Max 90 %", "Lock", "Locked"}
                                 << QStringLiteral("Locked throughout")
                                 << QStringList{"FIC quality: 85 %", "Over five minutes: 70 to 90 %"}
                                 << QStringLiteral("FIC quality 85 %, locked; over five minutes 70 to 90 %, "
                                                   "locked throughout");
    QTest::newRow("DAB, the lock lost") << false << QVector<QPoint>{{70, 1}, {90, 1}, {40, 0}}
                                        << QStringList{"FIC quality", "40 %", "Min 40 % · Max 90 %", "Lock", "No lock"}
                                        << QStringLiteral("No lock for \\d+ s")
                                        << QStringList{"FIC quality: 40 %", "Over five minutes: 40 to 90 %"}
                                        << QStringLiteral("FIC quality 40 %, no lock; over five minutes 40 to 90 %, "
                                                          "no lock for \\d+ s");
}

void TestSignalWindow::showsTheSignal()
{
    QFETCH(bool, fm);
    QFETCH(QVector<QPoint>, readings);
    QFETCH(QStringList, shown);
    QFETCH(QString, secondRange);
    QFETCH(QStringList, firstAccessible);
    QFETCH(QString, plotDescription);

    SignalRig rig;
    QVERIFY(rig.open());
    rig.reads(fm, readings.first().x(), readings.first().y());
    rig.radio.session->tune(fm ? SessionRig::fm() : SessionRig::dab());
    rig.radio.run(2500);
    for (int i = 1; i < readings.size(); ++i) {
        rig.reads(fm, readings.at(i).x(), readings.at(i).y());
        rig.radio.run(1000);
    }

    QCOMPARE(rig.page(), QStringLiteral("livePage"));
    QCOMPARE(rig.text("stationLabel"), fm ? QStringLiteral("104.65 MHz") : QStringLiteral("Kiosk 24"));
    QCOMPARE((QStringList{rig.text("firstCaption"), rig.text("firstValue"), rig.text("firstRange"),
                          rig.text("secondCaption"), rig.text("secondValue")}),
             shown);
    QVERIFY2(matches(secondRange, rig.text("secondRange")), qPrintable(rig.text("secondRange")));
    // Three times the window's font: readable from across the room.
    QVERIFY(rig.label("firstValue")->font().pointSizeF() >= 3 * rig.window->font().pointSizeF() - 0.01);

    QLabel* first = rig.label("firstValue");
    QCOMPARE((QStringList{first->accessibleName(), first->accessibleDescription()}), firstAccessible);
    QVERIFY2(matches(plotDescription, rig.plot()->accessibleDescription()),
             qPrintable(rig.plot()->accessibleDescription()));
    QVERIFY(!rig.plot()->accessibleName().isEmpty());
}

void TestSignalWindow::watchesTheSignalOnlyWhileShown_data()
{
    QTest::addColumn<Then>("then");
    QTest::addColumn<bool>("watched");
    QTest::newRow("never shown") << Then::NeverShown << false;
    QTest::newRow("shown") << Then::Shown << true;
    QTest::newRow("shown, then hidden") << Then::Hidden << false;
    QTest::newRow("shown, then closed") << Then::Closed << false;
    QTest::newRow("shown, then deleted") << Then::Destroyed << false;
}

void TestSignalWindow::watchesTheSignalOnlyWhileShown()
{
    QFETCH(Then, then);
    QFETCH(bool, watched);

    SignalRig rig;
    // Every read of the statistics differs from the one before.
    auto reads = std::make_shared<int>(0);
    rig.radio.tuner.library.on(quandrel::RequestFmStatistics, [reads](QByteArray& record) {
        quandrel::fm_statistics statistics{};
        statistics.rssi = qint8(30 + *reads % 10);
        statistics.snr = qint8(10 + *reads % 5);
        ++*reads;
        std::memcpy(record.data(), &statistics, sizeof statistics);
        return 0;
    });
    rig.radio.session->tune(SessionRig::fm());
    rig.radio.run(2500);

    if (then != Then::NeverShown)
        QVERIFY(rig.open());
    if (then == Then::Hidden)
        rig.window->hide();
    else if (then == Then::Closed)
        rig.window->close();
    else if (then == Then::Destroyed)
        rig.window.reset();

    const int readBefore = *reads;
    const int toldBefore = rig.radio.tuner.told.size();
    rig.radio.run(3000);
    const int read = *reads - readBefore;
    const int told = rig.radio.tuner.told.size() - toldBefore;
    QVERIFY2(read >= 12, qPrintable(QString::number(read)));
    if (watched)
        QCOMPARE(told, read);
    else
        QVERIFY2(told <= 4, qPrintable(QStringLiteral("%1 statuses told of %2 reads").arg(told).arg(read)));
}

// Closed, the window does nothing; opened again, it shows what the tuner reads now.
void TestSignalWindow::catchesUpWhenShownAgain()
{
    SignalRig rig;
    QVERIFY(rig.open());
    rig.radio.playFm(SessionRig::Jazz, 42, 17);
    QCOMPARE(rig.text("firstValue"), QStringLiteral("42 dBµV"));

    rig.window->hide();
    rig.reads(true, 50, 25);
    rig.radio.run(3000);
    QCOMPARE(rig.radio.session->signalHistory().latest().first, 50);
    QCOMPARE(rig.text("firstValue"), QStringLiteral("42 dBµV"));

    QVERIFY(rig.open());
    QCOMPARE(rig.text("firstValue"), QStringLiteral("50 dBµV"));
    QCOMPARE(rig.text("secondValue"), QStringLiteral("25 dB"));
    QCOMPARE(rig.text("firstRange"), QStringLiteral("Min 42 dBµV · Max 50 dBµV"));
}

void TestSignalWindow::theHistoryBelongsToTheStation_data()
{
    QTest::addColumn<bool>("fm");
    QTest::addColumn<Meanwhile>("meanwhile");
    QTest::addColumn<QString>("firstRange");
    QTest::addColumn<QString>("secondRange");      // a pattern
    QTest::addColumn<QString>("plotDescription");  // a pattern

    // Ten seconds without a tuner, the time it takes to tune and lock again besides.
    QTest::newRow("DAB, unplugged for 10 s and plugged in again")
        << false << Meanwhile::Unplugged << QStringLiteral("Min 60 % · Max 90 %") << QStringLiteral("No lock for 1\\d s")
        << QStringLiteral("FIC quality 90 %, locked; over five minutes 60 to 90 %, no lock for 1\\d s");
    QTest::newRow("FM, unplugged for 10 s and plugged in again")
        << true << Meanwhile::Unplugged << QStringLiteral("Min 38 dBµV · Max 45 dBµV")
        << QStringLiteral("Min 12 dB · Max 19 dB")
        << QStringLiteral("RSSI 45 dBµV, SNR 19 dB; over five minutes RSSI 38 to 45 dBµV, SNR 12 to 19 dB, "
                          "not received for 1\\d s");
    QTest::newRow("DAB, tuned again") << false << Meanwhile::TunedAgain << QStringLiteral("Min 60 % · Max 90 %")
                                      << QStringLiteral("No lock for \\d s")
                                      << QStringLiteral("FIC quality 90 %, locked; over five minutes 60 to 90 %, "
                                                        "no lock for \\d s");
    QTest::newRow("DAB, another station starts over")
        << false << Meanwhile::AnotherStation << QStringLiteral("Min 90 % · Max 90 %")
        << QStringLiteral("Locked throughout")
        << QStringLiteral("FIC quality 90 %, locked; over five minutes 90 to 90 %, locked throughout");
}

// The history goes on for the station through a re-tune and a tuner unplugged and plugged in
// again, with the time it was not received counted as without lock; another station has its own.
void TestSignalWindow::theHistoryBelongsToTheStation()
{
    QFETCH(bool, fm);
    QFETCH(Meanwhile, meanwhile);
    QFETCH(QString, firstRange);
    QFETCH(QString, secondRange);
    QFETCH(QString, plotDescription);

    SignalRig rig;
    QVERIFY(rig.open());
    if (fm)
        rig.radio.playFm(SessionRig::Jazz, 38, 12);
    else
        rig.radio.playDab(SessionRig::Kiosk, 60);
    rig.radio.run(5000);
    QCOMPARE(rig.page(), QStringLiteral("livePage"));

    rig.reads(fm, fm ? 45 : 90, fm ? 19 : 1);
    switch (meanwhile) {
    case Meanwhile::Unplugged:
        rig.radio.unplug();
        QCOMPARE(rig.text("messageLabel"), QStringLiteral("No tuner"));
        rig.radio.tuner.clock.advance(10000);
        rig.radio.plug();
        break;
    case Meanwhile::TunedAgain:
        rig.radio.session->tune(SessionRig::dab(SessionRig::Kiosk));
        break;
    case Meanwhile::AnotherStation:
        rig.radio.session->tune(SessionRig::dab(SessionRig::Halcyon));
        break;
    }
    rig.radio.run(3000);

    QCOMPARE(rig.page(), QStringLiteral("livePage"));
    QCOMPARE(rig.text("firstRange"), firstRange);
    QVERIFY2(matches(secondRange, rig.text("secondRange")), qPrintable(rig.text("secondRange")));
    QVERIFY2(matches(plotDescription, rig.plot()->accessibleDescription()),
             qPrintable(rig.plot()->accessibleDescription()));
}

void TestSignalWindow::saysWhyNothingIsShown_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<QString>("message");
    QTest::newRow("no tuner") << Situation::NoTuner << QStringLiteral("No tuner");
    QTest::newRow("nothing chosen") << Situation::NothingChosen << QStringLiteral("Not playing");
    QTest::newRow("tuning") << Situation::Tuning << QStringLiteral("Tuning…");
    QTest::newRow("a scan") << Situation::Scanning << QStringLiteral("Scanning…");
    QTest::newRow("unplugged while playing") << Situation::Unplugged << QStringLiteral("No tuner");
    QTest::newRow("DAB chosen on an FM-only tuner") << Situation::DabOnAnFmOnlyTuner
                                                    << QStringLiteral("This tuner receives FM only");
}

void TestSignalWindow::saysWhyNothingIsShown()
{
    QFETCH(Situation, situation);
    QFETCH(QString, message);

    SignalRig rig(situation == Situation::NoTuner             ? int(SessionRig::WithStations)
                  : situation == Situation::DabOnAnFmOnlyTuner ? SessionRig::Plugged | SessionRig::WithStations | SessionRig::FmOnly
                                                               : SessionRig::Plugged | SessionRig::WithStations);
    QVERIFY(rig.open());
    switch (situation) {
    case Situation::Tuning:
        rig.radio.session->tune(SessionRig::fm());
        break;
    case Situation::Scanning:
        rig.radio.playFm();
        rig.radio.session->startScan(Band::Dab);
        rig.radio.run(100);
        break;
    case Situation::Unplugged:
        rig.radio.playFm();
        rig.radio.unplug();
        break;
    case Situation::DabOnAnFmOnlyTuner:
        rig.radio.playFm();
        rig.radio.session->tune(SessionRig::dab());
        rig.radio.run(1000);
        break;
    default:
        break;
    }
    QCOMPARE(rig.page(), QStringLiteral("messagePage"));
    QCOMPARE(rig.text("messageLabel"), message);
    QVERIFY(rig.label("messageLabel")->isVisible());
    QVERIFY(!rig.plot()->isVisible());
}

void TestSignalWindow::aWindowOfItsOwnThatKeepsItsPlace()
{
    SignalRig rig;
    QWidget owner;
    auto* window = new SignalWindow(rig.radio.session.get(), &owner);
    QCOMPARE(window->objectName(), QStringLiteral("signalWindow"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Signal"));
    QVERIFY(window->isWindow());
    QCOMPARE(window->parentWidget(), &owner);
    QCOMPARE(window->windowModality(), Qt::NonModal);
    QVERIFY(!window->testAttribute(Qt::WA_QuitOnClose));

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->setGeometry(QRect(window->geometry().topLeft() + QPoint(40, 30), QSize(700, 520)));
    const QRect where = window->geometry();
    window->close();
    window->show();
    QCOMPARE(window->geometry(), where);

    // Closed and made again while the program runs: where it was.
    window->close();
    delete window;
    SignalWindow again(rig.radio.session.get(), &owner);
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QCOMPARE(again.geometry(), where);
}

void TestSignalWindow::plotDrawnAtTwiceThePixels_data()
{
    QTest::addColumn<Band>("band");
    QTest::addColumn<bool>("gap");
    QTest::addColumn<bool>("snr");  // FM: the tuner measures the SNR
    QTest::newRow("FM") << Band::Fm << false << true;
    QTest::newRow("DAB") << Band::Dab << false << true;
    QTest::newRow("FM, not received for a minute") << Band::Fm << true << true;
    QTest::newRow("DAB, not received for a minute") << Band::Dab << true << true;
    QTest::newRow("FM, no SNR measured") << Band::Fm << false << false;
}

void TestSignalWindow::plotDrawnAtTwiceThePixels()
{
    QFETCH(Band, band);
    QFETCH(bool, gap);
    QFETCH(bool, snr);
    const SignalHistory history = fiveMinutes(band, gap, snr);
    SignalPlot plot;
    plot.setHistory(&history);
    plot.resize(640, 320);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));

    const QPixmap shot = plot.grab();
    QCOMPARE(shot.devicePixelRatio(), 2.0);
    QCOMPARE(shot.size(), plot.size() * 2);
    const QImage area = partOf(shot.toImage(), &plot, &plot, plot.plotArea().adjusted(2, 2, -2, -2));

    const QColor first = SignalPlot::firstColour(plot.palette());
    if (gap) {
        // The time without the station from the third minute to the fourth: marked there, and
        // nowhere else, and the line pauses there.
        const QColor noLock = SignalPlot::noLockColour(plot.palette());
        const QColor second = SignalPlot::secondColour(plot.palette());
        auto marked = [&](QRgb pixel) { return near(pixel, noLock); };
        // A line of either value (FM's lines lie on each other where their values meet).
        auto line = [&](QRgb pixel) { return near(pixel, first) || (band == Band::Fm && near(pixel, second)); };
        QCOMPARE(columnsWith(area, 0.42, 0.58, marked), 1.0);
        QCOMPARE(columnsWith(area, 0.02, 0.38, marked), 0.0);
        QCOMPARE(columnsWith(area, 0.62, 0.98, marked), 0.0);
        QCOMPARE(columnsWith(area, 0.42, 0.58, line), 0.0);
        QVERIFY(columnsWith(area, 0, 0.38, line) > 0.9);
        QVERIFY(columnsWith(area, 0.62, 1, line) > 0.9);
        return;
    }
    // The lines run across the whole time axis, five minutes ago to now.
    QVERIFY(columnsWith(area, 0, 1, [&](QRgb pixel) { return near(pixel, first); }) > 0.9);
    if (band == Band::Fm) {
        // The SNR's line, where the tuner measures it; none at all where it does not.
        const QColor second = SignalPlot::secondColour(plot.palette());
        const qreal withSnr = columnsWith(area, 0, 1, [&](QRgb pixel) { return near(pixel, second); });
        if (snr)
            QVERIFY(withSnr > 0.9);
        else
            QCOMPARE(withSnr, 0.0);
    } else {
        // No lock from the third minute to the fourth: marked there, and nowhere else.
        QCOMPARE(columnsWith(area, 0.42, 0.58, reddish), 1.0);
        QCOMPARE(columnsWith(area, 0.02, 0.38, reddish), 0.0);
        QCOMPARE(columnsWith(area, 0.62, 0.98, reddish), 0.0);
    }
}

void TestSignalWindow::darkPaletteStaysReadable()
{
    SignalRig rig;
    rig.window->setPalette(darkPalette());
    QVERIFY(rig.open());
    rig.radio.playDab(SessionRig::Kiosk, 70);
    rig.reads(false, 20, 0);
    rig.radio.run(1000);
    QCOMPARE(rig.page(), QStringLiteral("livePage"));

    const QImage shot = rig.window->grab().toImage();
    for (const char* name : {"stationLabel", "firstCaption", "firstValue", "firstRange", "secondValue"}) {
        const QImage part = partOf(shot, rig.window.get(), rig.label(name));
        QVERIFY2(luminance(background(part)) < 0.05, name);
        QVERIFY2(inkContrast(part) >= 7.0, name);
    }
    // The plot: a dark background, lines that stand out from it, and axis labels to read.
    SignalPlot* plot = rig.plot();
    const QRect area = plot->plotArea();
    const QImage inside = partOf(shot, rig.window.get(), plot, area.adjusted(2, 2, -2, -2));
    QVERIFY(luminance(background(inside)) < 0.05);
    QVERIFY(inkContrast(inside) >= 4.5);
    const QImage timeAxis = partOf(shot, rig.window.get(), plot,
                                   QRect(0, area.bottom() + 2, plot->width(), plot->height() - area.bottom() - 2));
    QVERIFY(inkContrast(timeAxis) >= 7.0);
}

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    enableHighDpi();
    QApplication app(argc, argv);
    TestSignalWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_signalwindow.moc"
