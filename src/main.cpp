// The Velmora radio: one main window, whose worker thread owns the tuner.
#include "ui/orbino.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    orbino window;
    window.show();
    return app.exec();
}
