// Sizes in the windows are logical pixels: on a 2x screen everything is drawn twice as large
// and as sharp, instead of clipped. Qt 6 always does so; Qt 5 is told before the application
// is made.
#pragma once

#include <QApplication>

inline void enableHighDpi()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
}
