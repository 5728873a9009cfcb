#include "ui/growtofit.h"

#include <QEvent>
#include <QLayout>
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
    if (window->minimumHeight() != needed)
        window->setMinimumHeight(needed);
    // Also when the window system answers an earlier resize with a smaller size than the one
    // asked for since.
    if (window->height() < needed)
        window->resize(window->width(), needed);
}
