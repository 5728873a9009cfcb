// Soak and fault runs of a real worker (its own thread, the linked device library) against
// the virtual driver service with the default scenario. Prints figures; fails nothing.
//
//   bench_soak [plug cycles, default 1000] [unplugs per band, default 20]
//
// 1. Plug cycles while DAB plays: the tuner is unplugged and plugged in again as fast as
//    tunerctl can, then left alone. Resident memory, open descriptors and threads of this
//    process before and after; how long until the tuner is shown again and a tune locks;
//    and whether the lock then holds for 10 s (a late detach message would close the node).
// 2. The service stopped (TERM, then KILL) and started again while DAB plays: how long
//    until the tuner is shown again, and until a tune locks again.
// 3. Unplugs in the middle of DAB and FM scans: how long each scan takes to end ("never":
//    not within 10 s).
#include "worker/worker.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr const char* TunerId = "velmora-0001";
constexpr const char* TunerName = "Velmora DR-1";
constexpr int DabFrequency = 178352;  // 5C
constexpr int DabService = 0xD210;

QString binary(const char* name)
{
    return QDir(QStringLiteral(VELMORA_BIN_DIR)).filePath(QString::fromLatin1(name));
}

// The driver service on a fixed socket, so that it can be stopped and started again.
class Service
{
public:
    explicit Service(const QString& socket) : socket(socket) {}
    ~Service() { stop(SIGTERM); }

    bool start()
    {
        process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(binary("quandreld"),
                       {"--scenario", QStringLiteral(VELMORA_SOURCE_DIR "/platform/scenarios/default.json"),
                        "--socket", socket});
        QByteArray output;
        QElapsedTimer waited;
        waited.start();
        while (process->state() != QProcess::NotRunning && waited.elapsed() < 10000) {
            process->waitForReadyRead(50);
            output += process->readAll();
            if (output.contains("ready on"))
                return true;
        }
        std::fprintf(stderr, "driver service did not start: %s\n", output.constData());
        return false;
    }

    void stop(int signal)
    {
        if (!process || process->state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(process->processId()), signal);
        process->waitForFinished(5000);
        process.reset();
    }

    bool control(const QStringList& arguments) const
    {
        QProcess tunerctl;
        tunerctl.start(binary("tunerctl"), QStringList{"--socket", socket} + arguments);
        return tunerctl.waitForFinished(10000) && tunerctl.exitCode() == 0;
    }

private:
    QString socket;
    std::unique_ptr<QProcess> process;
};

void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `done` holds; the milliseconds it took, or -1 after `limitMs`.
qint64 waitFor(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limitMs)
            return -1;
        runEvents(5);
    }
    return timer.elapsed();
}

struct ProcessFigures {
    long rssKb = 0;
    int descriptors = 0;
    int threads = 0;
};

ProcessFigures processFigures()
{
    ProcessFigures figures;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                figures.rssKb = line.mid(6).trimmed().split(' ').first().toLong();
            if (line.startsWith("Threads:"))
                figures.threads = line.mid(8).trimmed().toInt();
        }
    }
    figures.descriptors = int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System
                                                                              | QDir::NoDotAndDotDot).size());
    return figures;
}

QString milliseconds(qint64 ms)
{
    return ms < 0 ? QStringLiteral("never") : QStringLiteral("%1 ms").arg(ms);
}

struct Spread {
    std::vector<qint64> values;
    int never = 0;
    void add(qint64 value)
    {
        if (value < 0)
            ++never;
        else
            values.push_back(value);
    }
    QString text()
    {
        if (values.empty())
            return QStringLiteral("none ended (%1 never)").arg(never);
        std::sort(values.begin(), values.end());
        return QStringLiteral("median %1 ms, worst %2 ms, %3 never ended")
            .arg(values[values.size() / 2])
            .arg(values.back())
            .arg(never);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int plugCycles = argc > 1 ? std::max(1, atoi(argv[1])) : 1000;
    const int unplugsPerBand = argc > 2 ? std::max(1, atoi(argv[2])) : 20;

    QTemporaryDir directory;
    const QString socket = directory.filePath(QStringLiteral("driver.sock"));
    qputenv("QUANDREL_SOCKET", socket.toLocal8Bit());
    Service service(socket);
    if (!directory.isValid() || !service.start())
        return 1;

    Worker worker;
    QString shown;
    int dabScansEnded = 0;
    int fmScansEnded = 0;
    QObject::connect(&worker, &Worker::deviceConnected, &app, [&](const QString& name) { shown = name; });
    QObject::connect(&worker, &Worker::scanFinished, &app, [&] { ++dabScansEnded; });
    QObject::connect(&worker, &Worker::scanFmFinished, &app, [&] { ++fmScansEnded; });
    // The lock as the status polls after the latest tune report it: a tune counts as playing
    // once a poll reported no lock (the new tuning) and a later one the lock.
    bool sawUnlocked = false;
    bool playing = false;
    int lockLosses = 0;
    QObject::connect(&worker, &Worker::signalstatsUpdated, &app, [&] {
        const bool locked = worker.getLock() != 0;
        if (!locked && playing)
            ++lockLosses;
        if (!locked)
            sawUnlocked = true;
        playing = locked && sawUnlocked;
    });
    std::unique_ptr<QThread> thread(QThread::create([&] { worker.process(); }));
    thread->start();

    const auto tunerShown = [&] { return shown == QLatin1String(TunerName); };
    const auto locked = [&] { return playing; };
    const auto tuneDab = [&] {
        sawUnlocked = playing = false;
        lockLosses = 0;
        worker.tuneDabChannel(DabFrequency, 1, true, DabService, true);
    };
    if (waitFor(tunerShown, 10000) < 0) {
        std::fprintf(stderr, "no tuner appeared\n");
        worker.requestStop();
        thread->wait();
        return 1;
    }
    tuneDab();
    waitFor(locked, 5000);
    runEvents(2000);

    // 1. Plug cycles while playing.
    const ProcessFigures before = processFigures();
    QElapsedTimer cycling;
    cycling.start();
    for (int cycle = 0; cycle < plugCycles; ++cycle) {
        service.control({"detach", TunerId});
        service.control({"attach", TunerId});
        QCoreApplication::processEvents();
    }
    const qint64 cyclingMs = cycling.elapsed();
    const qint64 shownAgainMs = waitFor(tunerShown, 30000);
    runEvents(2000);  // the worker reads what is left of the hot-plug messages
    tuneDab();
    const qint64 lockedMs = waitFor(locked, 10000);
    runEvents(10000);
    const ProcessFigures after = processFigures();
    std::printf("plug cycles while playing DAB: %d cycles in %.1f s\n", plugCycles, cyclingMs / 1000.0);
    std::printf("  resident memory %ld -> %ld kB, descriptors %d -> %d, threads %d -> %d\n", before.rssKb,
                after.rssKb, before.descriptors, after.descriptors, before.threads, after.threads);
    std::printf("  tuner shown again %s after the last plug-in; a tune locked after %s\n",
                qPrintable(milliseconds(shownAgainMs)), qPrintable(milliseconds(lockedMs)));
    std::printf("  lock lost %d times in the 10 s after that tune\n", lockLosses);
    std::fflush(stdout);

    // 2. The service stopped and started again while playing.
    for (int signal : {SIGTERM, SIGKILL}) {
        tuneDab();
        waitFor(locked, 5000);
        service.stop(signal);
        const qint64 goneMs = waitFor([&] { return !tunerShown(); }, 5000);
        runEvents(500);
        if (!service.start())
            break;
        const qint64 backMs = waitFor(tunerShown, 10000);
        // Playing on by itself: the polls report the lock again without a new tune.
        const qint64 stillLockedMs = waitFor(locked, 3000);
        tuneDab();
        const qint64 relockMs = waitFor(locked, 10000);
        std::printf("service stopped with %s while playing DAB: tuner gone from the status after %s; after the "
                    "restart shown again after %s, playing on by itself: %s, a new tune locked after %s\n",
                    signal == SIGTERM ? "TERM" : "KILL", qPrintable(milliseconds(goneMs)),
                    qPrintable(milliseconds(backMs)), stillLockedMs >= 0 ? "yes" : "no",
                    qPrintable(milliseconds(relockMs)));
        std::fflush(stdout);
    }

    // 3. Unplugs in the middle of scans.
    for (const bool dab : {true, false}) {
        Spread ends;
        for (int round = 0; round < unplugsPerBand; ++round) {
            const int endedBefore = dab ? dabScansEnded : fmScansEnded;
            if (dab)
                worker.startDabScan();
            else
                worker.startFmScan();
            runEvents(200 + int(QRandomGenerator::global()->bounded(600)));
            shown.clear();
            service.control({"detach", TunerId});
            ends.add(waitFor([&] { return (dab ? dabScansEnded : fmScansEnded) > endedBefore; }, 10000));
            service.control({"attach", TunerId});
            waitFor(tunerShown, 10000);
            runEvents(1000);  // let a scan that ended late go, and the tuner settle
        }
        std::printf("unplugged mid-scan, %s, %d times: scan ended %s after the unplug\n", dab ? "DAB" : "FM",
                    unplugsPerBand, qPrintable(ends.text()));
        std::fflush(stdout);
    }

    worker.requestStop();
    thread->wait();
    return 0;
}
