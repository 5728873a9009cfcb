// An empty main window of the radio's size, shown for a while: what Qt itself costs in memory,
// to compare the whole radio with. Like the radio it loads no OpenGL driver.
//
//   bench_emptywindow SECONDS      (prints its peak memory, VmHWM, when it ends)
#include "common/highdpi.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    enableHighDpi();
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 10;
    QMainWindow window;
    window.resize(753, 346);  // the size of the radio's main window
    window.show();
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    const int result = app.exec();
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM"))
                std::printf("%s\n", line.simplified().constData());
    }
    return result;
}
