// The Velmora radio: one session, whose worker thread owns the tuner, shown in one main
// window and on the desktop's media controls. One copy runs per user; a second start brings
// the first one's window to the front.
#include "app/radiosession.h"
#include "desktop/mediacontrols.h"
#include "desktop/mprisservice.h"
#include "ui/actionicons.h"
#include "ui/orbino.h"
#include "ui/singleinstance.h"

#include <QAction>
#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // Sizes in the window are logical pixels: on a 2x screen everything is drawn twice as
    // large and as sharp, instead of clipped.
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    // Every widget is drawn by Qt's raster engine; the radio never uses OpenGL. Qt's X11
    // platform would still open GLX at start, which loads the system's OpenGL driver for
    // nothing: with Mesa's software renderer that is LLVM, over 50 MB resident and a tenth
    // of a second. A value the user sets wins.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    QApplication::setWindowIcon(ActionIcons::application());

    SingleInstance instance;
    if (!instance.claim()) {
        std::fprintf(stderr, "The radio is already running; its window comes to the front.\n");
        return 0;
    }

    RadioSession session;
    orbino window(&session);
    MprisService mediaControls;
    showSessionOnDesktop(&session, &mediaControls, &window);
    QObject::connect(&instance, &SingleInstance::activationRequested, &window, [&window] {
        window.showNormal();
        window.raise();
        window.activateWindow();
    });
    window.show();
    return app.exec();
}
