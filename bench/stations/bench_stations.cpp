// Measures the station list at the largest size a real list reaches: lists are keyed by
// frequency, so it holds at most the 38 DAB ensembles of Band III (5A to 13F), here with 32
// services each, an FM station on each of 410 of the 50 kHz steps of 87.5 to 108 MHz, and 50
// favourites; a tenth of the stations carry a name of the listener's.
//  - saving it (one save, as after any change),
//  - loading the saved file into a fresh list, and into a fresh model (the rows made too),
//    with the debug lines off as by default, and with them on (formatted, not printed),
//  - filling a fresh model from scan results, and handing the same results in again,
//  - walking every row through the model as a view does, and a tree view showing it all
//    expanded,
//  - the listener's changes, each saved once: deleting a service (and bringing it back),
//    renaming one, starring one.
// Each figure is the median of the runs, with the lowest and the highest. HOME points at a
// temporary directory.
// Run: bench_stations [runs, default 21]
#include "device/bandplan.h"
#include "stations/radioviewmodel.h"
#include "stations/stationdocument.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int ServicesPerEnsemble = 32;
constexpr int StationCount = 410;
constexpr int FavouriteCount = 50;

struct FoundStations {
    QVector<DabEnsemble> ensembles;
    QVector<FmStation> stations;
};

FoundStations makeResults()
{
    FoundStations results;
    for (int e = 0; e < DabChannelCount; ++e) {
        DabEnsemble ensemble;
        ensemble.frequency = dab_frequency_list[e].frequency;
        ensemble.label = QString("Ensemble %1 %2").arg(QLatin1String(dab_frequency_list[e].name)).arg(e, 4, 10, QChar('0'));
        for (int s = 0; s < ServicesPerEnsemble; ++s) {
            DabService service;
            service.index = quint8(s);
            service.serviceId = quint32(0xD000 + e * 64 + s);
            service.setLabel(QString::asprintf("Service %02d-%02d R", e, s));
            service.componentCount = qint8(1 + s % 2);
            service.componentIds[0] = quint16(e * 64 + s);
            service.componentIds[1] = quint16(0x4000 + s);
            ensemble.services.append(service);
        }
        results.ensembles.append(ensemble);
    }
    for (int i = 0; i < StationCount; ++i) {
        FmStation station;
        station.frequency = quint32(87500 + i * 50);
        station.name = i % 3 ? QString() : QString("RADIO%1").arg(i, 3, 10, QChar('0'));
        results.stations.append(station);
    }
    return results;
}

// The listener's names (a tenth of the stations) and favourites (every 30th service and
// every 41st FM station: 50 in all) on a filled model; each saves.
void personalise(RadioViewModel &model, const FoundStations &results)
{
    int favourites = 0;
    for (int e = 0; e < DabChannelCount; ++e)
        for (int s = 0; s < ServicesPerEnsemble; ++s) {
            const int n = e * ServicesPerEnsemble + s;
            const StationKey key = StationKey::dab(results.ensembles[e].frequency,
                                                   results.ensembles[e].services[s].serviceId);
            if (n % 10 == 0)
                model.setData(model.indexOf(key), QString("My service %1").arg(n));
            if (n % 30 == 0 && favourites < FavouriteCount && model.setFavourite(key, true))
                ++favourites;
        }
    for (int i = 0; i < StationCount; ++i) {
        const StationKey key = StationKey::fmStation(results.stations[i].frequency);
        if (i % 10 == 0)
            model.setData(model.indexOf(key), QString("My FM %1").arg(i));
        if (i % 41 == 0 && favourites < FavouriteCount && model.setFavourite(key, true))
            ++favourites;
    }
}

struct Figure {
    double median = 0;
    double lowest = 0;
    double highest = 0;
};

Figure measure(int runs, const std::function<void()> &prepare, const std::function<void()> &measured)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        measured();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.front(), times.back()};
}

void print(const char *what, const Figure &figure)
{
    std::printf("  %-52s %8.2f ms  (%.2f to %.2f)\n", what, figure.median, figure.lowest, figure.highest);
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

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

int rowsUnder(const QAbstractItemModel &model, const QModelIndex &parent = QModelIndex())
{
    int rows = 0;
    for (int row = 0; row < model.rowCount(parent); ++row)
        rows += 1 + rowsUnder(model, model.index(row, 0, parent));
    return rows;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    qInstallMessageHandler(quiet);
    QLoggingCategory::setFilterRules(QStringLiteral("velmora.*.debug=false"));

    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    const QString file = home.path() + "/.radio_stations.json";
    const FoundStations results = makeResults();

    std::unique_ptr<RadioViewModel> model;
    auto freshModel = [&] { model = std::make_unique<RadioViewModel>(); };
    auto fill = [&] {
        model->setDABData(results.ensembles);
        model->setFMData(results.stations);
    };
    auto filledModel = [&] { freshModel(); fill(); };

    // The list, written once: the file every load below reads.
    filledModel();
    personalise(*model, results);
    const int favourites = model->stations()->favourites().size();
    const Figure save = measure(runs, [] {}, [&] { model->getJSONData(); });
    QByteArray text;
    const Figure build = measure(runs, [] {}, [&] { text = StationDocument::build(model->stations()->data()); });
    QFile written(file);
    written.open(QIODevice::ReadOnly);
    const QByteArray saved = written.readAll();
    written.close();
    model.reset();

    std::unique_ptr<StationList> list;
    const Figure loadList = measure(runs, [&] { list = std::make_unique<StationList>(); }, [&] { list->load(); });
    const bool loadedWhole = list->data().favourites.size() == favourites;
    list.reset();
    StationListData parsed;
    const Figure parse = measure(runs, [] {}, [&] { parsed = StationDocument::read(text).list; });
    const Figure loadModel = measure(runs, freshModel, [&] { model->loadJSONFromFile(); });
    const int loadedRows = rowsUnder(*model);
    QLoggingCategory::setFilterRules(QStringLiteral("velmora.stations.debug=true"));
    const Figure loadListDebug
        = measure(runs, [&] { list = std::make_unique<StationList>(); }, [&] { list->load(); });
    const Figure saveDebug = measure(runs, [] {}, [&] { list->save(); });
    list.reset();
    QLoggingCategory::setFilterRules(QStringLiteral("velmora.*.debug=false"));
    QFile after(file);
    after.open(QIODevice::ReadOnly);
    const bool untouched = after.readAll() == saved;
    after.close();

    const Figure fillFigure = measure(runs, freshModel, fill);
    const Figure repeat = measure(runs, filledModel, fill);

    int rows = 0;
    qint64 textLength = 0;
    const Figure walkFigure = measure(runs, filledModel, [&] {
        textLength = 0;
        rows = walk(*model, QModelIndex(), &textLength);
    });

    std::unique_ptr<QTreeView> view;
    const Figure viewFigure = measure(
        runs,
        [&] {
            view.reset();
            filledModel();
            view = std::make_unique<QTreeView>();
            view->resize(480, 320);
        },
        [&] {
            view->setModel(model.get());
            view->expandAll();
            view->show();
            app.processEvents();
        });
    view.reset();

    // The listener's changes on the filled list; each saves the file once.
    QModelIndex serviceRow;
    auto findService = [&] {
        serviceRow = model->indexOf(StationKey::dab(results.ensembles[20].frequency, 0xD000 + 20 * 64 + 7));
    };
    RadioViewModel::Removed removed;
    const Figure deleteFigure = measure(runs, [&] { filledModel(); findService(); },
                                        [&] { removed = model->take(serviceRow); });
    const Figure undo = measure(runs, [&] { filledModel(); findService(); removed = model->take(serviceRow); },
                                [&] { model->restore(removed); });
    int renameRound = 0;
    const Figure rename = measure(runs, [&] { filledModel(); findService(); },
                                  [&] { model->setData(serviceRow, QString("Renamed %1").arg(++renameRound)); });
    const Figure star = measure(runs, [&] { filledModel(); findService(); },
                                [&] { model->setFavourite(model->keyAt(serviceRow), true); });
    model.reset();

    std::printf("largest real station list: %d ensembles x %d services, %d FM stations, %d favourites; "
                "file %d bytes\n",
                DabChannelCount, ServicesPerEnsemble, StationCount, favourites, int(saved.size()));
    std::printf("median of %d runs (lowest to highest)\n", runs);
    print("save the list (1 save):", save);
    print("  of it, making the text:", build);
    print("load it into a fresh list:", loadList);
    print("  of it, reading the text:", parse);
    print("load it into a fresh model (rows made):", loadModel);
    print("load it into a fresh list, debug lines on:", loadListDebug);
    print("save the list, debug lines on:", saveDebug);
    std::printf("  loaded %d rows, favourites whole: %s, file untouched by the loads: %s\n", loadedRows,
                loadedWhole ? "yes" : "NO", untouched ? "yes" : "NO");
    print("fill a fresh model from scan results (2 saves):", fillFigure);
    print("same results again, nothing new (no save):", repeat);
    std::printf("  walk every row through the model (%d rows, %lld characters):\n", rows, (long long)textLength);
    print("", walkFigure);
    print("tree view: set model, expand all, lay out:", viewFigure);
    print("delete a service (1 save):", deleteFigure);
    print("bring it back (1 save):", undo);
    print("rename a service (1 save):", rename);
    print("star a service (1 save):", star);
    std::fflush(stdout);
    return loadedWhole && untouched ? 0 : 1;
}
