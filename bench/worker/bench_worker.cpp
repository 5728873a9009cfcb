// CPU use of an idle radio: a real worker in its own thread, through the linked device
// library, against the virtual driver service with the default scenario. After each tune
// the worker settles, then its thread's CPU time, the whole process's and the service's
// are measured over a window (10 s by default; the first argument changes it).
//
//   bench_worker [seconds]
#include "support/driverservice.h"
#include "worker/worker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <cstdio>
#include <ctime>
#include <memory>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int SettleMs = 4000;

double threadCpuSeconds(pthread_t thread)
{
    clockid_t clock;
    timespec ts{};
    if (pthread_getcpuclockid(thread, &clock) != 0 || clock_gettime(clock, &ts) != 0)
        return 0;
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& tv) { return double(tv.tv_sec) + double(tv.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// utime + stime of another process, from /proc/<pid>/stat.
double otherProcessCpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Counts {
    int dabStatus = 0;
    int fmUpdates = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int windowMs = argc > 1 ? qMax(1, atoi(argv[1])) * 1000 : 10000;

    DriverService service(DriverService::scenario(QStringLiteral("default.json")));
    if (!service.isRunning()) {
        std::fprintf(stderr, "driver service did not start:\n%s\n", qPrintable(service.output()));
        return 1;
    }

    Worker worker;
    Counts counts;
    bool haveDevice = false;
    QObject::connect(&worker, &Worker::deviceConnected, &app,
                     [&](const QString& name) { haveDevice = name != QLatin1String("No device connected"); });
    QObject::connect(&worker, &Worker::signalstatsUpdated, &app, [&] { ++counts.dabStatus; });
    QObject::connect(&worker, &Worker::fmsignalstatsUpdated, &app, [&] { ++counts.fmUpdates; });

    std::atomic<pthread_t> workerThread{};
    std::unique_ptr<QThread> thread(QThread::create([&] {
        workerThread = pthread_self();
        worker.process();
    }));
    thread->start();
    for (int i = 0; i < 100 && !haveDevice; ++i)
        runEvents(100);
    if (!haveDevice) {
        std::fprintf(stderr, "no tuner appeared\n");
        worker.requestStop();
        thread->wait();
        return 1;
    }

    struct Case {
        const char* name;
        std::function<void()> tune;
    };
    const Case cases[] = {
        {"DAB 5C Lumen Radio (locked, label and slideshow data)",
         [&] { worker.tuneDabChannel(178352, 1, true, 0xD210, true); }},
        {"FM 88.8 MHz with RDS", [&] { worker.setFmFrequency(88800); }},
        {"FM 99.5 MHz without RDS", [&] { worker.setFmFrequency(99500); }},
        {"no mode (tuner attached, nothing tuned yet)", nullptr},
    };

    std::printf("worker idle CPU, %d s windows, one core = 100%%\n", windowMs / 1000);
    std::printf("%-52s %10s %10s %10s %12s\n", "case", "worker", "process", "service", "signals/s");
    for (const Case& c : cases) {
        if (c.tune)
            c.tune();
        runEvents(SettleMs);
        counts = Counts();
        const double workerStart = threadCpuSeconds(workerThread);
        const double processStart = processCpuSeconds();
        const double serviceStart = otherProcessCpuSeconds(service.processId());
        QElapsedTimer wall;
        wall.start();
        runEvents(windowMs);
        const double seconds = double(wall.elapsed()) / 1000.0;
        const double workerCpu = threadCpuSeconds(workerThread) - workerStart;
        const double processCpu = processCpuSeconds() - processStart;
        const double serviceCpu = otherProcessCpuSeconds(service.processId()) - serviceStart;
        std::printf("%-52s %9.2f%% %9.2f%% %9.2f%% %12.1f\n", c.name, 100 * workerCpu / seconds,
                    100 * processCpu / seconds, 100 * serviceCpu / seconds,
                    double(counts.dabStatus + counts.fmUpdates) / seconds);
        std::fflush(stdout);
        if (!c.tune)
            break;
        if (&c == &cases[2]) {
            // Back to no mode: unplug and plug the tuner, which leaves it attached without a mode.
            service.control({"detach", "velmora-0001"});
            runEvents(1500);
            service.control({"attach", "velmora-0001"});
        }
    }

    worker.requestStop();
    thread->wait();
    return 0;
}
