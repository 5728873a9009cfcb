// Runs a full DAB band scan and a full FM scan of the default scenario through a real
// worker (its loop in a thread of its own, as in the program) and the linked device library
// against the driver service, and prints for each: the wall time from the scan command to
// its results, the time the service itself takes to scan the band (from the scenario's
// timing block), the difference (the program's overhead) and the program's CPU time. The
// tuner plays a station of the band before each scan, so that the switch of node is not
// counted.
//
//   bench_scan [runs]     (default 3; each run uses a fresh worker)
#include "support/driverservice.h"
#include "worker/syncannotations.h"
#include "worker/worker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <sys/resource.h>

namespace {

// The FM band the service searches, in kHz.
constexpr int FmBandStart = 87500;
constexpr int FmBandEnd = 108000;
constexpr int FmBandStep = 100;

double processCpuMs()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Figures {
    double wallMs;
    double cpuMs;
    int found;
};

struct Simulated {
    double dabMs = 0;
    double fmMs = 0;
};

// What the service's own scan takes: each channel or step lasts as long as the scenario
// says, longer on a channel that carries an ensemble.
Simulated simulatedTimes(const QJsonObject& scenario)
{
    const QJsonObject timing = scenario["timing"].toObject();
    QSet<QString> ensembleChannels;
    for (const QJsonValue& ensemble : scenario["ensembles"].toArray())
        ensembleChannels.insert(ensemble.toObject()["channel"].toString());
    Simulated simulated;
    for (const dab_channel& channel : dab_frequency_list)
        simulated.dabMs += ensembleChannels.contains(QLatin1String(channel.name))
                               ? timing["dabScanEnsembleMs"].toDouble()
                               : timing["dabScanChannelMs"].toDouble();
    const int fmSteps = (FmBandEnd - FmBandStart) / FmBandStep + 1;
    simulated.fmMs = fmSteps * timing["fmScanStepMs"].toDouble();
    return simulated;
}

constexpr int PatienceMs = 120000;

// Runs the event loop until `done` holds or the patience runs out; whether it held.
bool waitFor(Worker& worker, const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer patience;
    patience.setSingleShot(true);
    QObject::connect(&patience, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&worker, &Worker::statusChanged, &loop, [&] {
        if (done())
            loop.quit();
    });
    patience.start(PatienceMs);
    if (!done())
        loop.exec();
    return done();
}

// Plays a station of the band until it is received, then scans the band; what it found is
// counted from the results. -1 as the count when the scan did not end.
Figures measure(Worker& worker, Band band)
{
    const TunedStation station = band == Band::Dab ? TunedStation::dab(178352, 0xD210, true, 1)
                                                   : TunedStation::fm(88800);
    worker.tune(station);
    waitFor(worker, [&] {
        const TunerStatus status = worker.status();
        return status.tuned == station && status.reception == Reception::Receiving;
    });

    ScanResults results;
    QEventLoop loop;
    QTimer patience;
    patience.setSingleShot(true);
    QObject::connect(&patience, &QTimer::timeout, &loop, &QEventLoop::quit);
    bool ended = false;
    QObject::connect(&worker, &Worker::scanResults, &loop, [&](const ScanResults& found) {
        results = found;
        ended = true;
        loop.quit();
    });
    const double cpuBefore = processCpuMs();
    QElapsedTimer wall;
    wall.start();
    worker.startScan(band);
    patience.start(PatienceMs);
    loop.exec();
    const int found = !ended ? -1 : band == Band::Dab ? results.ensembles.size() : results.stations.size();
    return {double(wall.nsecsElapsed()) / 1e6, processCpuMs() - cpuBefore, found};
}

QString row(const char* scan, const Figures& f, double simulatedMs)
{
    return QString::asprintf("%-4s  %9.1f  %9.1f  %9.1f  %7.1f%%  %8.1f  %7.2f%%  %5d\n", scan,
                             f.wallMs, simulatedMs, f.wallMs - simulatedMs,
                             100.0 * (f.wallMs - simulatedMs) / simulatedMs, f.cpuMs,
                             100.0 * f.cpuMs / f.wallMs, f.found);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    // The scans log every channel; the figures are what matters here.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));

    const QString scenarioPath = DriverService::scenario(QStringLiteral("default.json"));
    QFile file(scenarioPath);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(scenarioPath));
        return 1;
    }
    const Simulated simulated = simulatedTimes(QJsonDocument::fromJson(file.readAll()).object());

    DriverService service(scenarioPath);
    if (!service.isRunning()) {
        std::fprintf(stderr, "driver service did not start:\n%s\n", qPrintable(service.output()));
        return 1;
    }

    // Printed at the end: the FM scan writes its own line to standard output.
    QString table = QStringLiteral(
        "scan  wall (ms)  sim. (ms)  over (ms)  overhead  CPU (ms)  CPU/wall  found\n");
    for (int run = 0; run < runs; ++run) {
        Worker worker(&DeviceLibrary::system(), nullptr);
        std::unique_ptr<QThread> thread(QThread::create([&worker] { worker.process(); }));
        thread->start();
        if (!waitFor(worker, [&] { return worker.status().devicePresent; })) {
            std::fprintf(stderr, "no tuner appeared\n");
            worker.requestStop();
            thread->wait();
            return 1;
        }
        table += row("DAB", measure(worker, Band::Dab), simulated.dabMs);
        table += row("FM", measure(worker, Band::Fm), simulated.fmMs);
        worker.requestStop();
        thread->wait();
        announceJoined(&worker);
    }
    std::printf("%s", qPrintable(table));
    return 0;
}
