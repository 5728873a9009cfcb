/*
 * Slides between the pages of the parent QStackedWidget, not pages of its own. slideInNext,
 * slideInPrev and slideInIdx turn a step or an index into a page and a direction for slideInWgt.
 * slideInWgt starts the incoming page one frame width or height off to the side and animates both
 * pages together. Only animationDoneSlot makes that page current, hides the old page and moves it
 * back. The sliding flag spans that whole time.
 */
#include "ui/slidingstackedwidget.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

// Any other kind of parent leaves target null, and every slide then returns at once.
SlidingStackedWidget::SlidingStackedWidget(QWidget* parent)
    : QStackedWidget(parent), target(qobject_cast<QStackedWidget*>(parent))
{
}

void SlidingStackedWidget::setSpeed(int speed) { this->speed = speed; }

void SlidingStackedWidget::setAnimation(QEasingCurve::Type animationtype)
{
    this->animationtype = animationtype;
}

void SlidingStackedWidget::setVerticalMode(bool vertical) { this->vertical = vertical; }

void SlidingStackedWidget::setWrap(bool wrap) { this->wrap = wrap; }

void SlidingStackedWidget::slideInNext()
{
    if (!target)
        return;
    const int now = target->currentIndex();
    // Without wrap the last page stays put; with wrap, index count goes on to slideInIdx, which
    // turns it into page 0.
    if (wrap || now < target->count() - 1)
        slideInIdx(now + 1);
}

void SlidingStackedWidget::slideInPrev()
{
    if (!target)
        return;
    const int now = target->currentIndex();
    if (wrap || now > 0)
        slideInIdx(now - 1);
}

void SlidingStackedWidget::slideInIdx(int idx, t_direction direction)
{
    // Without a stacked parent or without pages there is nothing to slide to.
    if (!target || target->count() == 0)
        return;
    const int count = target->count();
    // An index past either end overrides the caller's direction, so wrapping still looks like a
    // step forward or back.
    if (idx >= count) {
        direction = vertical ? MoveDown : MoveLeft;
        idx = idx % count;
    } else if (idx < 0) {
        direction = vertical ? MoveUp : MoveRight;
        // With 4 pages, -1 gives (-1 % 4 + 4) % 4 = 3; % keeps the sign of -1, hence the added
        // count.
        idx = (idx % count + count) % count;
    }
    slideInWgt(target->widget(idx), direction);
}

void SlidingStackedWidget::slideInWgt(QWidget* widget, t_direction direction)
{
    // A request during a slide is dropped, not queued.
    if (sliding)
        return;
    if (!target)
        return;
    const int now = target->currentIndex();
    const int next = target->indexOf(widget);
    // Only the target's own pages can be slid in.
    if (next < 0 || now < 0 || now == next)
        return;
    sliding = true;

    if (direction == Automatic) {
        if (now < next)
            direction = vertical ? MoveDown : MoveLeft;
        else
            direction = vertical ? MoveUp : MoveRight;
    }

    const int width = target->frameRect().width();
    const int height = target->frameRect().height();
    QWidget* pageNext = target->widget(next);
    QWidget* pageNow = target->widget(now);
    pageNext->setGeometry(0, 0, width, height);

    int dx = 0;
    int dy = 0;
    switch (direction) {
    case MoveRight: dx = width; break;
    case MoveLeft: dx = -width; break;
    case MoveDown: dy = height; break;
    case MoveUp: dy = -height; break;
    case Automatic: break;
    }

    const QPoint pnext = pageNext->pos();
    const QPoint pnow = pageNow->pos();
    restPosition = pnow;

    // Example, 400 wide, MoveLeft: dx is -400, so the new page starts 400 to the right and both
    // pages end 400 further left.
    pageNext->move(pnext.x() - dx, pnext.y() - dy);
    pageNext->show();
    pageNext->raise();

    auto* animNow = new QPropertyAnimation(pageNow, "pos");
    animNow->setDuration(speed);
    animNow->setEasingCurve(animationtype);
    animNow->setStartValue(pnow);
    animNow->setEndValue(QPoint(pnow.x() + dx, pnow.y() + dy));

    auto* animNext = new QPropertyAnimation(pageNext, "pos");
    animNext->setDuration(speed);
    animNext->setEasingCurve(animationtype);
    animNext->setStartValue(QPoint(pnext.x() - dx, pnext.y() - dy));
    animNext->setEndValue(pnext);

    // The group owns both animations and deletes itself (and them) once it has finished;
    // as the slider's child it also goes with the slider when that is destroyed mid-slide.
    auto* group = new QParallelAnimationGroup(this);
    group->addAnimation(animNow);
    group->addAnimation(animNext);
    connect(group, &QParallelAnimationGroup::finished, this, &SlidingStackedWidget::animationDoneSlot);

    // These are read back in animationDoneSlot; sliding stays true until then, so no other slide
    // overwrites them.
    nextPage = next;
    currentPage = now;
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void SlidingStackedWidget::animationDoneSlot()
{
    // target->currentIndex() names the old page for the whole slide and changes only here.
    target->setCurrentIndex(nextPage);
    QWidget* left = target->widget(currentPage);
    left->hide();
    left->move(restPosition);
    sliding = false;
    emit animationFinished();
}
