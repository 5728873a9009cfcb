// The Velmora radio: one session, whose worker thread owns the tuner, shown in one main
// window, on the desktop's media controls and in its system tray. One copy runs per user; a
// second start brings the first one's window to the front.
#include "app/radiosession.h"
#include "common/highdpi.h"
#include "desktop/mediacontrols.h"
#include "desktop/mprisservice.h"
#include "desktop/trayicon.h"
#include "ui/actionicons.h"
#include "ui/language.h"
#include "ui/orbino.h"
#include "ui/singleinstance.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    // Answered before the application opens a display, so that it works in any terminal.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("velmora-radio %s\n", VELMORA_VERSION);
        return 0;
    }
    enableHighDpi();
    // Every widget is drawn by Qt's raster engine; the radio never uses OpenGL. Qt's X11
    // platform would still open GLX at start, which loads the system's OpenGL driver for
    // nothing: with Mesa's software renderer that is LLVM, over 50 MB resident and a tenth
    // of a second. A value the user sets wins.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    // The texts in the listener's language, numbers and dates as the listener's locale writes them.
    installTranslations(app);
    QApplication::setWindowIcon(ActionIcons::application());

    SingleInstance instance;
    if (!instance.claim()) {
        const QString text = QCoreApplication::translate("main", "The radio is already running; its window comes to the front.");
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        return 0;
    }

    RadioSession session;
    orbino window(&session);
    MprisService mediaControls;
    showSessionOnDesktop(&session, &mediaControls, &window);
    // The icon in the tray, and above Quit the choice to keep playing there when closed.
    TrayIcon tray(&session, &window);
    if (auto* fileMenu = window.findChild<QMenu*>(QStringLiteral("menuFile"))) {
        QAction* quit = window.findChild<QAction*>(QStringLiteral("actionQuit"));
        fileMenu->insertAction(quit, tray.keepPlayingAction());
        fileMenu->insertSeparator(quit);
    }
    QObject::connect(&instance, &SingleInstance::activationRequested, &window, [&window] {
        window.showNormal();
        window.raise();
        window.activateWindow();
    });
    window.show();
    return app.exec();
}
