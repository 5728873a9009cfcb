// Changes the visible page of a stacked widget with a slide: the page that is left and the
// page that comes in move together by one full width (or height), so the new page pushes
// the old one out. It animates the pages of its parent, not pages of its own.
#pragma once

#include <QEasingCurve>
#include <QPoint>
#include <QStackedWidget>

class SlidingStackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    // The shift (dx, dy) both pages move by; Automatic picks one from the page order.
    enum t_direction {
        MoveRight,  // (W, 0): the new page enters from the left
        MoveLeft,   // (-W, 0): the new page enters from the right
        MoveDown,   // (0, H): the new page enters from the top
        MoveUp,     // (0, -H): the new page enters from the bottom
        Automatic
    };

    // parent is the stacked widget whose pages are animated.
    explicit SlidingStackedWidget(QWidget* parent);

    // Slides to page widget of the target; every other slide operation ends here.
    void slideInWgt(QWidget* widget, t_direction direction = Automatic);

public slots:
    void setSpeed(int speed);
    void setAnimation(QEasingCurve::Type animationtype);
    void setVerticalMode(bool vertical = true);
    void setWrap(bool wrap);

    void slideInNext();
    void slideInPrev();
    void slideInIdx(int idx, t_direction direction = Automatic);

signals:
    void animationFinished();

protected slots:
    void animationDoneSlot();

private:
    QStackedWidget* target;
    int speed = 500;
    QEasingCurve::Type animationtype = QEasingCurve::OutBack;
    bool vertical = false;
    int currentPage = 0;
    int nextPage = 0;
    bool wrap = false;
    QPoint restPosition;
    bool sliding = false;
};
