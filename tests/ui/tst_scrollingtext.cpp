// A text shown a few lines at a time: wrapped at the label's width, still while it fits,
// otherwise paused at the top, moved up a pixel per step to its last line, paused, and
// started over; in the palette's colours; never ticking while paused or hidden.
#include "ui/scrollingtext.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

namespace {

const QString LongText = QStringLiteral(
    "Morning show with Lena Kowalczyk: news, weather and traffic for the whole region, "
    "then the top twenty of the week, and at nine a long interview about the new bridge");

// A label as the window's dynamic label is: 391 x 84, 16 points.
struct LabelRig {
    QLabel label;
    ScrollingText text { &label };
    LabelRig()
    {
        label.resize(391, 84);
        QFont font = label.font();
        font.setPointSize(16);
        label.setFont(font);
    }
    QImage shown() const { return label.pixmap(Qt::ReturnByValue).toImage(); }
};

// Rows of `image` that hold a pixel other than `background`.
QVector<int> inkRows(const QImage& image, QRgb background)
{
    QVector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) {
                rows.append(y);
                break;
            }
    return rows;
}

} // namespace

class TestScrollingText : public QObject
{
    Q_OBJECT

private slots:
    void shortTextStandsStill_data();
    void shortTextStandsStill();
    void longTextCycle();
    void sameTextKeepsItsPlace();
    void hiddenLabelDoesNotTick();
    void darkPalette();
};

void TestScrollingText::shortTextStandsStill_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("one line with descenders") << QStringLiteral("Jazz, Blues & Pop – gjpqy");
    QTest::newRow("two lines") << QStringLiteral("Now: Quincy Jones – Soul Bossa Nova (1962)");
}

void TestScrollingText::shortTextStandsStill()
{
    QFETCH(QString, text);
    LabelRig rig;
    rig.text.setText(text);
    QVERIFY(!rig.text.isScrolling());
    QVERIFY(!rig.text.timerRunning());
    const QImage shown = rig.shown();
    QCOMPARE(shown.size(), rig.label.size());
    const QRgb background = rig.label.palette().color(QPalette::Window).rgb();
    const QVector<int> rows = inkRows(shown, background);
    QVERIFY(!rows.isEmpty());
    // Nothing is cut: the lowest ink stays above the label's bottom edge.
    QVERIFY(rows.constLast() < shown.height() - 1);
}

void TestScrollingText::longTextCycle()
{
    LabelRig rig;
    rig.text.setText(LongText);
    QVERIFY(rig.text.isScrolling());
    const int end = rig.text.endPosition();
    QVERIFY2(end > 20, "the text must be longer than the label");
    const QImage page = rig.text.rendered().toImage();
    // The label shows the whole lines it has room for, and nothing below them.
    const int lines = rig.text.visibleHeight();
    QVERIFY(lines > 0 && lines <= 84);
    const QRgb background = rig.label.palette().color(QPalette::Window).rgb();
    auto shows = [&](int position) {
        const QImage shown = rig.shown();
        return shown.size() == QSize(391, 84) && shown.copy(0, 0, 391, lines) == page.copy(0, position, 391, lines)
            && inkRows(shown.copy(0, lines, 391, 84 - lines), background).isEmpty();
    };

    // Still at the top: the timer waits the pause out in one tick.
    QCOMPARE(rig.text.position(), 0);
    QVERIFY(shows(0));
    QCOMPARE(rig.text.timerInterval(), ScrollingText::PauseMs);

    // Up a pixel per step.
    rig.text.step();
    QCOMPARE(rig.text.position(), 1);
    QVERIFY(shows(1));
    QCOMPARE(rig.text.timerInterval(), ScrollingText::StepMs);
    for (int i = 1; i < end; ++i)
        rig.text.step();

    // The last line in view, whole: a pause.
    QCOMPARE(rig.text.position(), end);
    QVERIFY(shows(end));
    QCOMPARE(rig.text.timerInterval(), ScrollingText::PauseMs);
    QVERIFY(inkRows(rig.shown(), background).constLast() < 84 - 1);

    // Then from the top again.
    rig.text.step();
    QCOMPARE(rig.text.position(), 0);
    QCOMPARE(rig.text.timerInterval(), ScrollingText::PauseMs);
    QVERIFY(rig.text.timerRunning());

    // A text that fits stops it; an empty one blanks the label.
    rig.text.setText(QStringLiteral("Jazz"));
    QVERIFY(!rig.text.timerRunning());
    rig.text.setText(QString());
    QVERIFY(rig.label.pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!rig.text.timerRunning());
}

void TestScrollingText::sameTextKeepsItsPlace()
{
    // The worker announces the label again without a change: it must not jump to the top.
    LabelRig rig;
    rig.text.setText(LongText);
    for (int i = 0; i < 10; ++i)
        rig.text.step();
    QCOMPARE(rig.text.position(), 10);
    rig.text.setText(LongText);
    QCOMPARE(rig.text.position(), 10);
    rig.text.setText(LongText + QStringLiteral("!"));
    QCOMPARE(rig.text.position(), 0);
}

void TestScrollingText::hiddenLabelDoesNotTick()
{
    LabelRig rig;
    rig.text.setText(LongText);
    rig.text.step();
    QVERIFY(rig.text.timerRunning());
    rig.text.setShown(false);
    QVERIFY(!rig.text.timerRunning());
    // A new text on a hidden page is drawn, but does not move.
    rig.text.setText(LongText + QStringLiteral(" and more"));
    QVERIFY(!rig.text.timerRunning());
    rig.text.setShown(true);
    QVERIFY(rig.text.timerRunning());
    QCOMPARE(rig.text.timerInterval(), ScrollingText::PauseMs);
}

void TestScrollingText::darkPalette()
{
    LabelRig rig;
    rig.text.setText(QStringLiteral("Jazz at night"));
    // The theme changes while the text is shown.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 34));
    dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
    rig.label.setPalette(dark);
    const QImage shown = rig.shown();
    QCOMPARE(shown.pixel(shown.width() - 1, 0), QColor(30, 30, 34).rgb());
    int light = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            light += qGray(shown.pixel(x, y)) > 180;
    QVERIFY2(light > 20, "the text must be drawn light on the dark background");
}

QTEST_MAIN(TestScrollingText)
#include "tst_scrollingtext.moc"
