// CPU use of the whole program while it plays: the real window (with its channel list and
// the worker thread) against the virtual driver service, tuned to a DAB service and then to
// an FM station the way the channel list tunes them, measured over a quiet interval.
//
//   bench_window [seconds]      (offscreen platform unless QT_QPA_PLATFORM says otherwise)
#include "support/driverservice.h"
#include "ui/orbino.h"
#include "ui/uitestsupport.h"

#include <QApplication>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <sys/resource.h>

namespace {

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Lets the program run for `seconds` and returns its CPU use in percent of one core.
double measure(int seconds)
{
    const double before = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(seconds * 1000);
    return 100.0 * (processCpuSeconds() - before) / (double(wall.elapsed()) / 1000.0);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;  // the channel list saves its station list here, not in the real home
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 10;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    DriverService service(DriverService::scenario("default.json"));
    if (!service.isRunning()) {
        std::fprintf(stderr, "bench_window: the driver service did not start\n");
        return 1;
    }

    orbino window;
    window.show();
    if (!QTest::qWaitFor([&] {
            const QString text = window.statusBar()->currentMessage();
            return !text.isEmpty() && text != QLatin1String("No device connected");
        }, 20000)) {
        std::fprintf(stderr, "bench_window: no tuner found\n");
        return 1;
    }
    std::printf("tuner attached, no station: %5.2f %% of one core\n", measure(seconds));

    // What a double-click in the channel list does: the window shows the station and the
    // worker tunes it (Lumen Radio on 5C, then 88.8 MHz, of the default scenario).
    Worker* worker = OrbinoTestAccess::worker(window);
    window.setDABStation(QStringLiteral("Lumen Radio"));
    worker->tuneDabChannel(178352, 1, true, 0xD210, true);
    QTest::qWait(5000);  // mode switch, lock, first label
    std::printf("DAB, locked, label and slideshow: %5.2f %% of one core\n", measure(seconds));

    window.setFMStation(QStringLiteral("88800"));
    worker->setFmFrequency(88800);
    QTest::qWait(5000);
    std::printf("FM with RDS:                      %5.2f %% of one core\n", measure(seconds));
    return 0;
}
