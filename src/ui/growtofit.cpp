#include "ui/growtofit.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWidget>

GrowToFit::GrowToFit(QWidget* window) : QObject(window), window(window)
{
    window->installEventFilter(this);
    fit();
}

bool GrowToFit::eventFilter(QObject* watched, QEvent* event)
{
    // A row added or a text changed asks for a new layout; a narrower window needs more lines.
    if (watched == window && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize))
        fit();
    return QObject::eventFilter(watched, event);
}

void GrowToFit::fit()
{
    QLayout* layout = window->layout();
    if (!layout)
        return;
    layout->activate();
    int needed = layout->totalMinimumSize().height();
    if (layout->hasHeightForWidth())
        needed = qMax(needed, layout->totalHeightForWidth(window->width()));
    const bool grows = window->height() < needed;
    if (window->minimumHeight() != needed)
        window->setMinimumHeight(needed);
    // Also when the window system answers an earlier resize with a smaller size than the one
    // asked for since.
    if (window->height() < needed)
        window->resize(window->width(), needed);
    if (grows)
        keepOnScreen();
}

// A window grown past the screen's bottom edge moves up, so that its last rows can be seen.
void GrowToFit::keepOnScreen()
{
    const QScreen* screen = window->screen();
    if (!screen || !window->isVisible())
        return;
    const QRect room = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    const int overhang = frame.bottom() - room.bottom();
    if (overhang > 0 && room.intersects(frame))
        window->move(window->x(), qMax(room.top(), frame.top() - overhang));
}
