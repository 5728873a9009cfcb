// Measures the station list with 100 ensembles of 20 services each and 1000 FM stations:
//  - filling a fresh model from scan results (two saves included),
//  - handing the same results in again (nothing new: the repeats check and two saves),
//  - saving, and loading the saved file into a fresh model (two saves included),
//  - walking every row through the model as a view does, and a tree view showing it all
//    expanded, also while the results arrive,
//  - the listener's changes, each saved once: deleting a service (and bringing it back),
//    renaming one, starring one,
//  - with --big: a list of 10 000 ensembles x 20 services and 10 000 FM stations, opening
//    the channel list window on it in fresh processes, once per repetition: wall time,
//    where it went (CPU, the run queue, other waits), peak memory, and a rename's save.
// The debug lines are formatted but not printed unless --print-debug is given (then send
// standard error to /dev/null). HOME points at a temporary directory.
// Run: bench_stations [repetitions, default 5] [--print-debug] [--big]
#include "stations/radioviewmodel.h"
#include "ui/scanwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QtEndian>
#include <QTextStream>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <sys/resource.h>

namespace {

int EnsembleCount = 100;
constexpr int ServicesPerEnsemble = 20;
int StationCount = 1000;
constexpr int BigEnsembleCount = 10000;
constexpr int BigStationCount = 10000;

struct ScanResults {
    std::vector<std::unique_ptr<dab_service>> services;
    std::vector<std::unique_ptr<dabtransponder>> ensembleRecords;
    std::vector<std::unique_ptr<fmfrequency>> stationRecords;
    QVector<dabtransponder *> ensembles;
    QVector<fmfrequency *> stations;
};

ScanResults makeResults()
{
    ScanResults results;
    for (int e = 0; e < EnsembleCount; ++e) {
        auto ensemble = std::make_unique<dabtransponder>();
        ensemble->frequency = quint32(174928 + e * 16);
        ensemble->label = QString("Ensemble %1").arg(e);
        for (int s = 0; s < ServicesPerEnsemble; ++s) {
            auto service = std::make_unique<dab_service>();
            service->index = quint8(s);
            service->serviceId = quint32(0xD000 + e * 64 + s);
            qsnprintf(service->label, sizeof service->label, "Service %03d-%02d", e, s);
            service->componentCount = 2;
            service->componentIds[0] = quint16(e * 64 + s);
            service->componentIds[1] = quint16(0x4000 + s);
            ensemble->services.append(service.get());
            results.services.push_back(std::move(service));
        }
        results.ensembles.append(ensemble.get());
        results.ensembleRecords.push_back(std::move(ensemble));
    }
    for (int i = 0; i < StationCount; ++i) {
        auto station = std::make_unique<fmfrequency>();
        station->frequency = quint32(87500 + i * 2);
        station->name = i % 2 ? QString() : QString("Station %1").arg(i);
        results.stations.append(station.get());
        results.stationRecords.push_back(std::move(station));
    }
    return results;
}

// Every row's text and parent, as a view asks for them.
int walk(const QAbstractItemModel &model, const QModelIndex &parent, qint64 *textLength)
{
    int rows = 0;
    const int count = model.rowCount(parent);
    for (int row = 0; row < count; ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        *textLength += model.data(index).toString().size();
        if (model.parent(index) != parent)
            std::fprintf(stderr, "wrong parent\n");
        model.flags(index);
        rows += 1 + walk(model, index, textLength);
    }
    return rows;
}

double medianMs(int repetitions, const std::function<void()> &prepare,
                const std::function<void()> &measured)
{
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        measured();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// "VmHWM" (peak) or "VmRSS" (now) of this process, in MB.
double memoryMb(const char *field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field)) + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Where the wall time of a step went: on a core (user and system time), waiting in the run
// queue for a core (other programs had it), or waiting for something else (disk, a lock,
// a sleep). Page faults are counted because each one costs system time.
struct Clock {
    double wallMs = 0;
    double cpuMs = 0;
    double systemMs = 0;
    double queueMs = 0;        // runnable, but another thread had the core
    long pageFaults = 0;
    long voluntarySwitches = 0;   // the thread gave up its core: it waited for something

    static Clock now()
    {
        Clock clock;
        timespec wall {};
        clock_gettime(CLOCK_MONOTONIC, &wall);
        clock.wallMs = wall.tv_sec * 1e3 + wall.tv_nsec / 1e6;
        rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        clock.systemMs = usage.ru_stime.tv_sec * 1e3 + usage.ru_stime.tv_usec / 1e3;
        clock.cpuMs = clock.systemMs + usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3;
        clock.pageFaults = usage.ru_minflt + usage.ru_majflt;
        clock.voluntarySwitches = usage.ru_nvcsw;
        // Time on the core, time in the run queue, slices: in nanoseconds.
        QFile schedstat("/proc/thread-self/schedstat");
        if (schedstat.open(QIODevice::ReadOnly)) {
            const QList<QByteArray> fields = schedstat.readAll().simplified().split(' ');
            if (fields.size() >= 2)
                clock.queueMs = fields.at(1).toDouble() / 1e6;
        }
        return clock;
    }
    Clock since(const Clock &start) const
    {
        Clock spent;
        spent.wallMs = wallMs - start.wallMs;
        spent.cpuMs = cpuMs - start.cpuMs;
        spent.systemMs = systemMs - start.systemMs;
        spent.queueMs = queueMs - start.queueMs;
        spent.pageFaults = pageFaults - start.pageFaults;
        spent.voluntarySwitches = voluntarySwitches - start.voluntarySwitches;
        return spent;
    }
};

// The figures one fresh process reports, one number each, in this order.
const QStringList OpenFigures = {"open wall", "CPU", "system", "run queue", "page faults", "waits",
                                 "peak MB", "before MB", "after MB", "load wall", "load CPU",
                                 "rename wall", "rename CPU"};

// In a fresh process: the channel list window opened on the station list file in HOME.
// Prints the figures of OpenFigures on one line.
int openWindow(QApplication &app)
{
    const double baseline = memoryMb("VmHWM");
    if (qEnvironmentVariableIsSet("BENCH_LOAD_ONLY")) {
        const Clock start = Clock::now();
        RadioViewModel model;
        model.loadJSONFromFile();
        const Clock load = Clock::now().since(start);
        std::printf("  load the list alone: %8.1f ms, CPU %.1f ms, peak %.1f MB\n", load.wallMs, load.cpuMs,
                    memoryMb("VmHWM"));
        return 0;
    }
    const Clock start = Clock::now();
    scanwindow window;
    const Clock built = Clock::now();
    window.show();
    app.processEvents();
    const Clock open = Clock::now().since(start);
    const Clock load = built.since(start);   // mostly the list's loading
    const double peak = memoryMb("VmHWM");
    const double after = memoryMb("VmRSS");

    RadioViewModel *model = window.stationModel();
    const QModelIndex service = model->index(7, 0, model->index(5000, 0, model->index(0, 0)));
    const Clock renameStart = Clock::now();
    model->setData(service, QStringLiteral("Renamed %1").arg(QCoreApplication::applicationPid()));
    const Clock rename = Clock::now().since(renameStart);
    std::printf("%.1f %.1f %.1f %.1f %ld %ld %.1f %.1f %.1f %.1f %.1f %.1f %.1f\n", open.wallMs, open.cpuMs,
                open.systemMs, open.queueMs, open.pageFaults, open.voluntarySwitches, peak, baseline, after,
                load.wallMs, load.cpuMs, rename.wallMs, rename.cpuMs);
    return 0;
}

// Opens the window in a fresh process runs times over a copy of the file, and prints the
// median and the spread of each figure.
void openInChildren(const QString &program, const QString &file, int runs)
{
    QFile original(file);
    original.open(QIODevice::ReadOnly);
    const QByteArray bytes = original.readAll();
    original.close();
    std::vector<std::vector<double>> figures(size_t(OpenFigures.size()));
    for (int run = 0; run < runs; ++run) {
        QFile copy(file);   // the rename of the run before saved over it
        copy.open(QIODevice::WriteOnly);
        copy.write(bytes);
        copy.close();
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(program, {"--open-window"});
        child.waitForFinished(-1);
        const QList<QByteArray> numbers = child.readAllStandardOutput().trimmed().split(' ');
        if (numbers.size() != OpenFigures.size()) {
            std::fprintf(stderr, "the window's process gave no figures\n");
            return;
        }
        for (int i = 0; i < numbers.size(); ++i)
            figures[size_t(i)].push_back(numbers.at(i).toDouble());
    }
    auto show = [&](const char *label, int figure, const char *unit) {
        std::vector<double> values = figures[size_t(figure)];
        std::sort(values.begin(), values.end());
        std::printf("  %-34s median %8.1f %s   (%.1f to %.1f)\n", label, values[values.size() / 2], unit,
                    values.front(), values.back());
    };
    std::printf(" %d fresh processes:\n", runs);
    show("open the channel list window", 0, "ms");
    show("  CPU (user and system)", 1, "ms");
    show("  of it in the system", 2, "ms");
    show("  waiting for a core (run queue)", 3, "ms");
    show("  page faults", 4, "   ");
    show("  waits for something else", 5, "   ");
    show("  of it building the dialog", 9, "ms");
    show("    CPU", 10, "ms");
    show("peak memory", 6, "MB");
    show("  before the window", 7, "MB");
    show("  after it opened", 8, "MB");
    show("rename a service in it (1 save)", 11, "ms");
    show("  CPU", 12, "ms");
    std::fflush(stdout);
}

// A big list is written by a model, and opened by fresh processes.
void measureBigList(const QString &program, const QString &home, int runs)
{
    EnsembleCount = BigEnsembleCount;
    StationCount = BigStationCount;
    {
        const ScanResults results = makeResults();
        RadioViewModel model;
        model.addDabResults(copyScanResults(results.ensembles));
        model.addFmResults(copyScanResults(results.stations));
    }
    const QString path = home + "/.radio_stations.json";
    std::printf("big list: %d ensembles x %d services, %d FM stations, file %lld bytes\n", BigEnsembleCount,
                ServicesPerEnsemble, BigStationCount, (long long)QFile(path).size());
    std::fflush(stdout);
    openInChildren(program, path, runs);

    // The same list without the indentation, as a hand-made file may hold it.
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray indented = file.readAll().mid(4).chopped(1);
    file.close();
    const QByteArray compact = QJsonDocument::fromJson(indented).toJson(QJsonDocument::Compact);
    QByteArray container(4, '\0');
    qToBigEndian<quint32>(quint32(compact.size() + 1), container.data());
    file.open(QIODevice::WriteOnly);
    file.write(container + compact + '\0');
    file.close();
    std::printf("the same list without indentation, file %lld bytes\n", (long long)(compact.size() + 5));
    std::fflush(stdout);
    openInChildren(program, path, runs);
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int repetitions = 5;
    bool printDebug = false;
    bool big = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--print-debug") == 0)
            printDebug = true;
        else if (std::strcmp(argv[i], "--big") == 0)
            big = true;
        else if (std::strcmp(argv[i], "--open-window") == 0)
            return openWindow(app);
        else
            repetitions = std::max(1, std::atoi(argv[i]));
    }
    if (!printDebug)
        qInstallMessageHandler(quiet);

    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    const QString file = home.path() + "/.radio_stations.json";
    const ScanResults results = makeResults();
    std::unique_ptr<RadioViewModel> model;
    auto freshModel = [&] { model = std::make_unique<RadioViewModel>(); };
    auto fill = [&] {
        model->setDABData(results.ensembles);
        model->setFMData(results.stations);
    };
    auto filledModel = [&] { freshModel(); fill(); };

    const double fillMs = medianMs(repetitions, freshModel, fill);
    const double repeatMs = medianMs(repetitions, filledModel, fill);
    const double saveMs = medianMs(repetitions, filledModel, [&] { model->getJSONData(); });
    const qint64 fileBytes = QFile(file).size();
    const double loadMs = medianMs(repetitions, freshModel, [&] { model->loadJSONFromFile(); });
    const int loadedRows = model->rowCount(model->index(0, 0)) + model->rowCount(model->index(1, 0));

    int rows = 0;
    qint64 textLength = 0;
    const double walkMs = medianMs(repetitions, filledModel, [&] {
        textLength = 0;
        rows = walk(*model, QModelIndex(), &textLength);
    });

    std::unique_ptr<QTreeView> view;
    auto viewOnFilledModel = [&] {
        view.reset();
        filledModel();
        view = std::make_unique<QTreeView>();
        view->resize(480, 320);
    };
    const double viewMs = medianMs(repetitions, viewOnFilledModel, [&] {
        view->setModel(model.get());
        view->expandAll();
        view->show();
        app.processEvents();
    });
    auto expandedViewOnFreshModel = [&] {
        view.reset();
        freshModel();
        view = std::make_unique<QTreeView>();
        view->resize(480, 320);
        view->setModel(model.get());
        view->show();
        app.processEvents();
    };
    const double fillShownMs = medianMs(repetitions, expandedViewOnFreshModel, [&] {
        fill();
        view->expandAll();
        app.processEvents();
    });
    view.reset();

    // The listener's changes on the filled list; each saves the file once.
    QModelIndex serviceRow;
    auto findService = [&] { serviceRow = model->indexOf(StationKey::dab(results.ensembles[50]->frequency, 0xD000 + 50 * 64 + 7)); };
    RadioViewModel::Removed removed;
    const double deleteMs = medianMs(repetitions, [&] { filledModel(); findService(); },
                                     [&] { removed = model->take(serviceRow); });
    const double undoMs = medianMs(repetitions, [&] { filledModel(); findService(); removed = model->take(serviceRow); },
                                   [&] { model->restore(removed); });
    int renameRound = 0;
    const double renameMs = medianMs(repetitions, [&] { filledModel(); findService(); },
                                     [&] { model->setData(serviceRow, QString("Renamed %1").arg(++renameRound)); });
    const double favouriteMs = medianMs(repetitions, [&] { filledModel(); findService(); },
                                        [&] { model->setFavourite(model->keyAt(serviceRow), true); });
    model.reset();

    std::printf("station list: %d ensembles x %d services, %d FM stations; %d rows, file %lld bytes\n",
                EnsembleCount, ServicesPerEnsemble, StationCount, rows, (long long)fileBytes);
    std::printf("median of %d runs, debug lines %s\n", repetitions,
                printDebug ? "printed" : "formatted, not printed");
    std::printf("  fill a fresh model from scan results (2 saves): %8.2f ms\n", fillMs);
    std::printf("  same results again, nothing new (no save):      %8.2f ms\n", repeatMs);
    std::printf("  save (getJSONData):                             %8.2f ms\n", saveMs);
    std::printf("  load into a fresh model (no save):              %8.2f ms  (%d rows under the headers)\n",
                loadMs, loadedRows);
    std::printf("  walk every row through the model:               %8.2f ms  (%lld characters)\n",
                walkMs, (long long)textLength);
    std::printf("  tree view: set model, expand all, lay out:      %8.2f ms\n", viewMs);
    std::printf("  fill while a tree view shows it, expand all:    %8.2f ms\n", fillShownMs);
    std::printf("  delete a service (1 save):                      %8.2f ms\n", deleteMs);
    std::printf("  bring it back (1 save):                         %8.2f ms\n", undoMs);
    std::printf("  rename a service (1 save):                      %8.2f ms\n", renameMs);
    std::printf("  star a service (1 save):                        %8.2f ms\n", favouriteMs);
    std::fflush(stdout);
    if (big)
        measureBigList(QCoreApplication::applicationFilePath(), home.path(), repetitions);
    return 0;
}
