// CPU use and wake-ups of the whole program while it plays: the program's session (with its
// worker thread) and window against the virtual driver service, tuned to a DAB service and
// then to an FM station the way the channel list tunes them, measured over a quiet interval.
// An empty main window of the same size, measured the same way first, shows what Qt itself
// costs. Wake-ups are the context switches of every thread of the process (from /proc).
//
//   bench_window [seconds]      (offscreen platform unless QT_QPA_PLATFORM says otherwise)
#include "app/radiosession.h"
#include "common/wakeups.h"
#include "stations/radioviewmodel.h"
#include "support/driverservice.h"
#include "ui/orbino.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// Lets the program run for `seconds` in a plain event loop (QTest::qWait would wake every
// 10 ms itself) and prints its CPU use in percent of one core and its wake-ups a second.
void measure(const char* name, int seconds)
{
    const double cpuBefore = bench::processCpuSeconds();
    const QMap<QString, bench::ThreadSwitches> threadsBefore = bench::threadsContextSwitches();
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const double elapsed = double(wall.elapsed()) / 1000.0;
    const double cpu = 100.0 * (bench::processCpuSeconds() - cpuBefore) / elapsed;
    const QMap<QString, bench::ThreadSwitches> threadsAfter = bench::threadsContextSwitches();
    // Each thread's share: the window's, the worker's ("QThread"), Qt's own helpers'.
    QString byThread;
    qint64 switches = 0;
    for (auto thread = threadsAfter.cbegin(); thread != threadsAfter.cend(); ++thread) {
        const bench::ThreadSwitches before = threadsBefore.value(thread.key());
        switches += thread->switches - before.switches;
        byThread += QStringLiteral(" %1 %2 % %3/s;").arg(thread->name)
                        .arg(100.0 * double(thread->cpuNs - before.cpuNs) / 1e9 / elapsed, 0, 'f', 2)
                        .arg(double(thread->switches - before.switches) / elapsed, 0, 'f', 1);
    }
    std::printf("%-36s %6.2f %% of one core %8.1f wake-ups/s\n", name, cpu, double(switches) / elapsed);
    std::printf("%-36s%s\n", "  by thread:", qPrintable(byThread));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;  // the channel list saves its station list here, not in the real home
    qputenv("HOME", home.path().toLocal8Bit());
    QTemporaryDir runtime;  // slideshow pictures
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 10;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    DriverService service(DriverService::scenario("default.json"));
    if (!service.isRunning()) {
        std::fprintf(stderr, "bench_window: the driver service did not start\n");
        return 1;
    }

    {
        QMainWindow empty;
        empty.resize(753, 346);  // the size of the radio's main window form
        empty.show();
        QTest::qWait(500);
        measure("empty main window", seconds);
    }

    RadioSession session;
    orbino window(&session);
    window.show();
    // The status bar's lasting field names the tuner once the worker has found it.
    const QLabel* tunerField = window.findChild<QLabel*>(QStringLiteral("tunerStatus"));
    if (!tunerField || !QTest::qWaitFor([&] { return tunerField->text().startsWith(QLatin1String("Velmora")); }, 20000)) {
        std::fprintf(stderr, "bench_window: no tuner found\n");
        return 1;
    }
    QTest::qWait(1000);
    measure("tuner attached, no station", seconds);

    // What a double-click in the channel list does: Lumen Radio on 5C, then 88.8 MHz, of the
    // default scenario, as a scan would have listed them.
    DabEnsemble ensemble;
    ensemble.frequency = 178352;
    DabService lumen;
    lumen.serviceId = 0xD210;
    lumen.componentIds[0] = 1;
    lumen.componentCount = 1;
    lumen.setLabel(QStringLiteral("Lumen Radio"));
    ensemble.services = {lumen};
    session.stations()->setDABData({ensemble});
    FmStation station;
    station.frequency = 88800;
    session.stations()->setFMData({station});

    session.tune(StationKey::dab(178352, 0xD210));
    QTest::qWait(5000);  // mode switch, lock, first label
    measure("DAB, locked, label and slideshow", seconds);

    session.tune(StationKey::fmStation(88800));
    QTest::qWait(5000);
    measure("FM with RDS", seconds);
    return 0;
}
