#include "ui/scrollingtext.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>

namespace {

// Room at the bottom so that the descenders of the last line are never cut.
constexpr int BottomMargin = 2;

} // namespace

ScrollingText::ScrollingText(QLabel* label, QObject* parent) : QObject(parent), label(label)
{
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &ScrollingText::step);
    label->installEventFilter(this);
}

bool ScrollingText::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == label && !shownText.isEmpty()
        && (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange
            || event->type() == QEvent::Resize))
        redraw();
    return QObject::eventFilter(watched, event);
}

// The text wrapped anew goes on where it was; where it rested at its end, it rests at its
// new end, whole lines in view.
void ScrollingText::redraw()
{
    render();
    if (scrollEnd == 0) {
        scrollPosition = 0;
        phase = Phase::Still;
    } else if (phase == Phase::Still) {
        phase = Phase::AtTop;
    } else if (phase == Phase::AtEnd || scrollPosition >= scrollEnd) {
        scrollPosition = scrollEnd;
        phase = Phase::AtEnd;
    }
    showFrame();
    schedule();
}

void ScrollingText::setText(const QString& text)
{
    if (text == shownText && !page.isNull())
        return;
    shownText = text;
    if (text.isEmpty()) {
        clear();
        return;
    }
    render();
    scrollPosition = 0;
    phase = scrollEnd > 0 ? Phase::AtTop : Phase::Still;
    showFrame();
    schedule();
}

void ScrollingText::clear()
{
    timer.stop();
    if (page.isNull() && shownText.isEmpty())
        return;  // nothing shown: nothing to repaint
    shownText.clear();
    page = QPixmap();
    scrollPosition = 0;
    scrollEnd = 0;
    viewport = 0;
    phase = Phase::Still;
    label->clear();
}

void ScrollingText::setShown(bool visible)
{
    if (shown == visible)
        return;
    shown = visible;
    schedule();
}

void ScrollingText::step()
{
    switch (phase) {
    case Phase::Still:
        return;
    case Phase::AtTop:
        phase = Phase::Moving;
        break;
    case Phase::Moving:
        break;
    case Phase::AtEnd:
        // Start over from the top.
        scrollPosition = 0;
        phase = Phase::AtTop;
        showFrame();
        schedule();
        return;
    }
    ++scrollPosition;
    if (scrollPosition >= scrollEnd) {
        scrollPosition = scrollEnd;
        phase = Phase::AtEnd;
    }
    showFrame();
    schedule();
}

int ScrollingText::nextStepMs() const
{
    switch (phase) {
    case Phase::Still:
        return 0;
    case Phase::Moving:
        return StepMs;
    default:
        return PauseMs;
    }
}

void ScrollingText::schedule()
{
    if (!shown || phase == Phase::Still) {
        timer.stop();
        return;
    }
    timer.start(nextStepMs());
}

void ScrollingText::render()
{
    const int width = label->width();
    const int height = label->height();
    const qreal ratio = label->devicePixelRatioF();
    const QFont font = label->font();
    const int lineSpacing = QFontMetrics(font).lineSpacing();

    // Lines one line spacing apart, so that the label's height holds a known number of them.
    // A word longer than the label breaks inside rather than running off its edge.
    QTextLayout layout(QString(shownText).replace(QLatin1Char('\n'), QChar::LineSeparator), font, label);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, lines * lineSpacing));
        ++lines;
    }
    layout.endLayout();

    const int wholeLines = qMax(1, (height - BottomMargin) / lineSpacing);
    viewport = qMin(height, wholeLines * lineSpacing);
    scrollEnd = qMax(0, lines - wholeLines) * lineSpacing;

    page = QPixmap(QSize(width, scrollEnd + height) * ratio);
    page.setDevicePixelRatio(ratio);
    const QPalette palette = label->palette();
    page.fill(palette.color(QPalette::Window));
    QPainter painter(&page);
    painter.setPen(palette.color(QPalette::WindowText));
    layout.draw(&painter, QPointF(0, 0));
}

void ScrollingText::showFrame()
{
    const qreal ratio = page.devicePixelRatio();
    QPixmap frame = page.copy(QRect(QPoint(0, qRound(scrollPosition * ratio)),
                                    label->size() * ratio));
    frame.setDevicePixelRatio(ratio);
    // Below the whole lines the label stays empty: no line shows only its top there.
    if (viewport < label->height()) {
        QPainter painter(&frame);
        painter.fillRect(QRect(0, viewport, label->width(), label->height() - viewport),
                         label->palette().color(QPalette::Window));
    }
    label->setPixmap(frame);
}
