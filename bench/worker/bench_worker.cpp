// The worker on its own: a real worker in its own thread, through the linked device library,
// against the virtual driver service with the default scenario.
//
// 1. Idle cost: after each tune the worker settles, then its thread's CPU time and wake-ups,
//    the whole process's CPU time and the service's are measured over a window (10 s by
//    default; the first argument changes it). With RDS, the groups the worker took are
//    counted against those the service put on air in the window (one every 87.579 ms), and
//    a gap of more than one and a half group times between two new groups is a missed group.
// 2. Latency: how long after the call (in the calling thread) a mute, and a tune within the
//    band, have been carried to the service and answered (20 of each, 150 ms apart).
//
//   bench_worker [seconds]
#include "common/wakeups.h"
#include "device/devicelibrary.h"
#include "device/requests.h"
#include "support/driverservice.h"
#include "support/processcpu.h"
#include "worker/worker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <vector>

namespace {

constexpr int SettleMs = 4000;
constexpr double RdsGroupMs = 87.579;

using Clock = std::chrono::steady_clock;

double threadCpuSeconds(pthread_t thread)
{
    clockid_t clock;
    timespec ts{};
    if (pthread_getcpuclockid(thread, &clock) != 0 || clock_gettime(clock, &ts) != 0)
        return 0;
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The linked library, watched: when each new RDS group was taken, and when the last mute and
// tune requests came back from the service.
class WatchedLibrary final : public DeviceLibrary
{
public:
    int connect(int reserved) override { return real.connect(reserved); }
    void* deviceEnum(int connection, int* group, int index) override
    {
        return real.deviceEnum(connection, group, index);
    }
    int open(const char* path, int flags) override { return real.open(path, flags); }
    void close(int handle) override { real.close(handle); }
    int ioctl(int handle, unsigned long request, void* record) override
    {
        const int result = real.ioctl(handle, request, record);
        const auto now = Clock::now();
        if (request == quandrel::RequestSetControl)
            lastMute.store(now.time_since_epoch().count());
        else if (request == quandrel::RequestSetFrequency)
            lastTune.store(now.time_since_epoch().count());
        else if (request == quandrel::RequestFmStatistics)
            ++statisticsReads;
        else if (request == quandrel::RequestRdsGroup && result == 0) {
            ++groupReads;
            const auto* rds = static_cast<const quandrel::rds_record*>(record);
            if (rds->valid && std::memcmp(rds->blocks, lastGroup, sizeof lastGroup) != 0) {
                std::memcpy(lastGroup, rds->blocks, sizeof lastGroup);
                std::lock_guard<std::mutex> lock(mutex);
                newGroups.push_back(now);
            }
        }
        return result;
    }

    std::vector<Clock::time_point> takeGroups()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<Clock::time_point> taken;
        taken.swap(newGroups);
        return taken;
    }

    // Requests made, for the reads a second of each case.
    std::atomic<int> groupReads{0};
    std::atomic<int> statisticsReads{0};
    std::atomic<Clock::rep> lastMute{0};
    std::atomic<Clock::rep> lastTune{0};

private:
    DeviceLibrary& real = DeviceLibrary::system();
    unsigned char lastGroup[8] = {};
    std::mutex mutex;
    std::vector<Clock::time_point> newGroups;
};

struct Latency {
    double median = 0;
    double worst = 0;
};

// Calls `call` 20 times and waits each time for `answered` to move past the call's time.
Latency commandLatency(const std::function<void(int)>& call, const std::atomic<Clock::rep>& answered)
{
    std::vector<double> delays;
    for (int i = 0; i < 20; ++i) {
        runEvents(150);
        const Clock::time_point called = Clock::now();
        call(i);
        QElapsedTimer patience;
        patience.start();
        while (answered.load() < called.time_since_epoch().count() && patience.elapsed() < 2000)
            QThread::usleep(50);
        const Clock::time_point done(Clock::duration(answered.load()));
        delays.push_back(std::chrono::duration<double, std::milli>(done - called).count());
    }
    std::sort(delays.begin(), delays.end());
    return {delays[delays.size() / 2], delays.back()};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int windowMs = argc > 1 ? qMax(1, atoi(argv[1])) * 1000 : 10000;

    QTemporaryDir runtime;  // slideshow pictures
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    DriverService service(DriverService::scenario(QStringLiteral("default.json")));
    if (!service.isRunning()) {
        std::fprintf(stderr, "driver service did not start:\n%s\n", qPrintable(service.output()));
        return 1;
    }

    WatchedLibrary library;
    Worker worker(&library, nullptr);
    bool haveDevice = false;
    // The signals the program listens to: the published status and what the station sends.
    int signalCount = 0;
    QObject::connect(&worker, &Worker::statusChanged, &app, [&](const TunerStatus& status) {
        haveDevice = status.devicePresent;
        ++signalCount;
    });
    QObject::connect(&worker, &Worker::nowPlayingChanged, &app, [&] { ++signalCount; });

    std::atomic<pthread_t> workerThread{};
    std::atomic<long> workerTid{0};
    std::unique_ptr<QThread> thread(QThread::create([&] {
        workerThread = pthread_self();
        workerTid = bench::currentThreadId();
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

    const TunedStation lumenRadio = TunedStation::dab(178352, 0xD210, true, 1);
    struct Case {
        const char* name;
        std::function<void()> tune;
        bool rds;
    };
    const Case cases[] = {
        {"no mode (tuner attached, nothing tuned yet)", nullptr, false},
        {"DAB 5C Lumen Radio (label and slideshow)", [&] { worker.tune(lumenRadio); }, false},
        {"FM 88.8 MHz with RDS", [&] { worker.tune(TunedStation::fm(88800)); }, true},
        {"FM 99.5 MHz without RDS", [&] { worker.tune(TunedStation::fm(99500)); }, false},
    };

    std::printf("worker at rest, %d s windows, one core = 100%%\n", windowMs / 1000);
    std::printf("%-44s %8s %9s %8s %8s %9s %9s\n", "case", "worker", "wakes/s", "process", "service",
                "signals/s", "RDS");
    for (const Case& c : cases) {
        if (c.tune)
            c.tune();
        runEvents(SettleMs);
        library.takeGroups();
        library.groupReads = 0;
        library.statisticsReads = 0;
        signalCount = 0;
        const double workerStart = threadCpuSeconds(workerThread);
        const qint64 wakesStart = bench::threadContextSwitches(workerTid);
        const double processStart = bench::processCpuSeconds();
        const double serviceStart = processCpuSeconds(service.processId());
        QElapsedTimer wall;
        wall.start();
        runEvents(windowMs);
        const double seconds = double(wall.elapsed()) / 1000.0;
        const double workerCpu = threadCpuSeconds(workerThread) - workerStart;
        const double wakes = double(bench::threadContextSwitches(workerTid) - wakesStart);
        const double processCpu = bench::processCpuSeconds() - processStart;
        const double serviceCpu = processCpuSeconds(service.processId()) - serviceStart;
        const std::vector<Clock::time_point> groups = library.takeGroups();

        QByteArray rds = "-";
        if (c.rds) {
            int missed = 0;
            for (size_t i = 1; i < groups.size(); ++i) {
                const double gap = std::chrono::duration<double, std::milli>(groups[i] - groups[i - 1]).count();
                missed += std::max(0, int(gap / RdsGroupMs + 0.5) - 1);
            }
            rds = QByteArray::number(qulonglong(groups.size())) + "/"
                + QByteArray::number(seconds * 1000.0 / RdsGroupMs, 'f', 0) + " missed "
                + QByteArray::number(missed) + ", reads/s: groups "
                + QByteArray::number(library.groupReads.load() / seconds, 'f', 1) + " statistics "
                + QByteArray::number(library.statisticsReads.load() / seconds, 'f', 1);
        }
        std::printf("%-44s %7.2f%% %9.1f %7.2f%% %7.2f%% %9.1f %s\n", c.name, 100 * workerCpu / seconds,
                    wakes / seconds, 100 * processCpu / seconds, 100 * serviceCpu / seconds,
                    double(signalCount) / seconds, rds.constData());
        std::fflush(stdout);
    }

    // Back in DAB, playing: a mute and an unmute; then in FM, a tune within the band.
    worker.tune(lumenRadio);
    runEvents(SettleMs);
    const Latency mute = commandLatency([&](int i) { worker.setMuted(i % 2 == 0); }, library.lastMute);
    worker.tune(TunedStation::fm(88800));
    runEvents(SettleMs);
    const Latency tune = commandLatency(
        [&](int i) { worker.tune(TunedStation::fm(i % 2 == 0 ? 96100 : 88800)); }, library.lastTune);
    std::printf("call to answer from the service: mute (DAB playing) median %.2f ms, worst %.2f ms; "
                "FM tune median %.2f ms, worst %.2f ms\n",
                mute.median, mute.worst, tune.median, tune.worst);

    worker.requestStop();
    thread->wait();
    return 0;
}
