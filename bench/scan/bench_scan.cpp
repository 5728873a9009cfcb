// Runs a full DAB band scan and a full FM scan of the default scenario through a real
// worker and the linked device library against the driver service, and prints for each:
// the wall time, the time the service itself takes to scan the band (from the scenario's
// timing block), the difference (the program's overhead) and the program's CPU time.
//
//   bench_scan [runs]     (default 3; each run uses a fresh worker, so a DAB scan lists
//                          every ensemble again)
#include "support/driverservice.h"
#include "worker/worker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <ctime>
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

template <typename Scan>
Figures measure(Worker& worker, int mode, Scan scan)
{
    worker.setRadioMode(mode);
    const double cpuBefore = processCpuMs();
    QElapsedTimer wall;
    wall.start();
    const int found = scan(worker);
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
        Worker worker;
        worker.checkDevices();
        worker.connectDevice();
        const Figures dab = measure(worker, RadioModeDab, [](Worker& w) {
            w.scan_dabfrequencies();
            return int(w.dabResultsSnapshot().size());
        });
        table += row("DAB", dab, simulated.dabMs);
        const Figures fm = measure(worker, RadioModeFm, [](Worker& w) {
            w.scan_fmfrequencies();
            return int(w.fmResultsSnapshot().size());
        });
        table += row("FM", fm, simulated.fmMs);
    }
    std::printf("%s", qPrintable(table));
    return 0;
}
