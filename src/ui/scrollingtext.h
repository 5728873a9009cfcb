// A text shown in a label a few lines at a time. The text is wrapped at the label's width
// and drawn once, at the screen's pixel ratio and in the palette's colours, and drawn anew
// when the label changes its size. The label shows as many whole lines as it has room for
// (below them it stays empty), so that where the text rests no line is cut across. When it
// has more lines than that, it stands still for a moment, moves up one pixel per step until
// its last line is in view, stands still again and starts over from the top. The timer does
// not tick during the pauses, and not at all while the label is hidden.
#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>
#include <QTimer>

class QLabel;

class ScrollingText : public QObject
{
    Q_OBJECT

public:
    explicit ScrollingText(QLabel* label, QObject* parent = nullptr);

    // Shows a new text from its top; an equal text changes nothing.
    void setText(const QString& text);
    void clear();
    QString text() const { return shownText; }
    // Whether the label can be seen; a hidden label does not scroll.
    void setShown(bool shown);

    // For tests and measurements.
    bool isScrolling() const { return scrollEnd > 0; }
    bool timerRunning() const { return timer.isActive(); }
    int timerInterval() const { return timer.interval(); }
    // How long the text stays as it is now before the next step: a pause, a step, or 0
    // when it stands still for good.
    int nextStepMs() const;
    int position() const { return scrollPosition; }
    int endPosition() const { return scrollEnd; }
    // The height of the whole lines the label shows.
    int visibleHeight() const { return viewport; }
    QPixmap rendered() const { return page; }

    static constexpr int StepMs = 80;    // one pixel up: about two seconds a line
    static constexpr int PauseMs = 2000; // still at the top and at the end

public slots:
    void step();

protected:
    // A new size, palette or font (a theme change) draws the text anew.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void render();
    void redraw();
    void showFrame();
    void schedule();

    enum class Phase { Still, AtTop, Moving, AtEnd };

    QLabel* label;
    QString shownText;
    QPixmap page;  // the whole text, as wide as the label
    int scrollPosition = 0;
    int scrollEnd = 0;  // highest position: the last line in view; 0 when it fits
    int viewport = 0;   // the whole lines the label has room for, in pixels
    Phase phase = Phase::Still;
    bool shown = true;
    QTimer timer;
};
