#include "ui/scrollingtext.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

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
        && (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)) {
        render();
        scrollPosition = qMin(scrollPosition, scrollEnd);
        if (scrollEnd == 0)
            phase = Phase::Still;
        else if (phase == Phase::Still)
            phase = Phase::AtTop;
        showFrame();
        schedule();
    }
    return QObject::eventFilter(watched, event);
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
    const QRect textRect = QFontMetrics(font).boundingRect(QRect(0, 0, width, 1 << 20),
                                                           Qt::TextWordWrap, shownText);
    const int pageHeight = qMax(height, textRect.height() + BottomMargin);
    scrollEnd = pageHeight - height;

    page = QPixmap(QSize(width, pageHeight) * ratio);
    page.setDevicePixelRatio(ratio);
    const QPalette palette = label->palette();
    page.fill(palette.color(QPalette::Window));
    QPainter painter(&page);
    painter.setFont(font);
    painter.setPen(palette.color(QPalette::WindowText));
    painter.drawText(QRect(0, 0, width, pageHeight), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                     shownText);
}

void ScrollingText::showFrame()
{
    const qreal ratio = page.devicePixelRatio();
    QPixmap frame = page.copy(QRect(QPoint(0, qRound(scrollPosition * ratio)),
                                    label->size() * ratio));
    frame.setDevicePixelRatio(ratio);
    label->setPixmap(frame);
}
