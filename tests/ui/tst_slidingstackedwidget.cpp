// The page slider: which page comes in, from which side, what is dropped, and the state
// the pages are left in.
#include "ui/slidingstackedwidget.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <memory>

namespace {

constexpr int Width = 300;
constexpr int Height = 200;
constexpr int WaitMs = 5000;

// A shown stacked widget with plain pages and a fast slider on it.
struct SliderRig {
    QStackedWidget host;
    SlidingStackedWidget* slider;
    std::unique_ptr<QSignalSpy> finished;

    SliderRig(int pages, int start)
    {
        host.resize(Width, Height);
        for (int i = 0; i < pages; ++i)
            host.addWidget(new QWidget);
        host.setCurrentIndex(start);
        slider = new SlidingStackedWidget(&host);
        slider->setSpeed(30);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        finished.reset(new QSignalSpy(slider, &SlidingStackedWidget::animationFinished));
    }
};

} // namespace

class TestSlidingStackedWidget : public QObject
{
    Q_OBJECT

private slots:
    void slideChoosesPageAndSide_data();
    void slideChoosesPageAndSide();
    void requestDuringSlideIsDropped();
    void leftPageIsHiddenAndRestored();
};

void TestSlidingStackedWidget::slideChoosesPageAndSide_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QString>("request");  // "next", "prev" or "idx"
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expectedPage"); // -1: no slide
    QTest::addColumn<QPoint>("entersAt");  // where the incoming page starts

    const QPoint fromRight(Width, 0), fromLeft(-Width, 0);
    const QPoint fromTop(0, -Height), fromBottom(0, Height);

    QTest::newRow("forward") << 2 << 0 << false << false << "idx" << 1 << 1 << fromRight;
    QTest::newRow("backward") << 2 << 1 << false << false << "idx" << 0 << 0 << fromLeft;
    QTest::newRow("forward vertical") << 2 << 0 << false << true << "idx" << 1 << 1 << fromTop;
    QTest::newRow("backward vertical") << 2 << 1 << false << true << "idx" << 0 << 0 << fromBottom;
    QTest::newRow("index beyond count") << 2 << 0 << false << false << "idx" << 5 << 1 << fromRight;
    QTest::newRow("index beyond count vertical")
        << 2 << 0 << false << true << "idx" << 5 << 1 << fromTop;
    // A negative index enters from the left although the page has a higher index.
    QTest::newRow("negative index") << 2 << 0 << false << false << "idx" << -1 << 1 << fromLeft;
    QTest::newRow("negative index vertical")
        << 2 << 0 << false << true << "idx" << -1 << 1 << fromBottom;
    QTest::newRow("same page") << 2 << 1 << false << false << "idx" << 1 << -1 << QPoint();
    QTest::newRow("next in the middle") << 3 << 1 << false << false << "next" << 0 << 2 << fromRight;
    QTest::newRow("prev in the middle") << 3 << 1 << false << false << "prev" << 0 << 0 << fromLeft;
    QTest::newRow("next on last page") << 3 << 2 << false << false << "next" << 0 << -1 << QPoint();
    QTest::newRow("prev on first page") << 3 << 0 << false << false << "prev" << 0 << -1 << QPoint();
    QTest::newRow("next wraps") << 3 << 2 << true << false << "next" << 0 << 0 << fromRight;
    QTest::newRow("next wraps vertical") << 3 << 2 << true << true << "next" << 0 << 0 << fromTop;
    QTest::newRow("prev wraps") << 3 << 0 << true << false << "prev" << 0 << 2 << fromLeft;
    QTest::newRow("prev wraps vertical") << 3 << 0 << true << true << "prev" << 0 << 2 << fromBottom;
}

void TestSlidingStackedWidget::slideChoosesPageAndSide()
{
    QFETCH(int, pages);
    QFETCH(int, start);
    QFETCH(bool, wrap);
    QFETCH(bool, vertical);
    QFETCH(QString, request);
    QFETCH(int, index);
    QFETCH(int, expectedPage);
    QFETCH(QPoint, entersAt);

    SliderRig rig(pages, start);
    rig.slider->setWrap(wrap);
    rig.slider->setVerticalMode(vertical);

    if (request == "next")
        rig.slider->slideInNext();
    else if (request == "prev")
        rig.slider->slideInPrev();
    else
        rig.slider->slideInIdx(index);

    if (expectedPage < 0) {
        QCOMPARE(rig.host.currentIndex(), start);
        // Nothing was started: the slider is idle and takes the next request at once.
        const int other = (start + 1) % pages;
        rig.slider->slideInIdx(other);
        QVERIFY(rig.finished->wait(WaitMs));
        QCOMPARE(rig.host.currentIndex(), other);
        return;
    }

    QWidget* incoming = rig.host.widget(expectedPage);
    QVERIFY(incoming->isVisible());
    QCOMPARE(incoming->pos(), entersAt);
    // The index changes only at the end of the slide.
    QCOMPARE(rig.host.currentIndex(), start);

    QVERIFY(rig.finished->wait(WaitMs));
    QCOMPARE(rig.finished->count(), 1);
    QCOMPARE(rig.host.currentIndex(), expectedPage);
    QCOMPARE(incoming->pos(), QPoint(0, 0));
}

void TestSlidingStackedWidget::requestDuringSlideIsDropped()
{
    SliderRig rig(2, 0);
    rig.slider->slideInIdx(1);
    rig.slider->slideInIdx(0);  // dropped: a slide is running
    QVERIFY(rig.finished->wait(WaitMs));
    QCOMPARE(rig.host.currentIndex(), 1);
    // No second slide was queued: page 0 is hidden and stays where it rests.
    QVERIFY(rig.host.widget(0)->isHidden());
    QCOMPARE(rig.finished->count(), 1);

    // Once idle, the same request is taken.
    rig.slider->slideInIdx(0);
    QVERIFY(rig.finished->wait(WaitMs));
    QCOMPARE(rig.host.currentIndex(), 0);
}

void TestSlidingStackedWidget::leftPageIsHiddenAndRestored()
{
    SliderRig rig(2, 0);
    QWidget* first = rig.host.widget(0);
    const QPoint rest = first->pos();

    rig.slider->slideInIdx(1);
    QVERIFY(rig.finished->wait(WaitMs));
    QVERIFY(first->isHidden());
    QCOMPARE(first->pos(), rest);

    // A later slide back starts from the same geometry and ends where it began.
    rig.slider->slideInIdx(0);
    QCOMPARE(first->pos(), QPoint(rest.x() - Width, rest.y()));
    QVERIFY(rig.finished->wait(WaitMs));
    QVERIFY(first->isVisible());
    QVERIFY(rig.host.widget(1)->isHidden());
    QCOMPARE(first->pos(), rest);
    QCOMPARE(rig.host.widget(1)->pos(), rest);
}

QTEST_MAIN(TestSlidingStackedWidget)
#include "tst_slidingstackedwidget.moc"
