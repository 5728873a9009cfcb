// The station list's save paths without a window, for bench_soak to kill at random moments:
// the list is loaded as the channel list loads it at start (written back once when the
// file needs it), then changed as the channel list changes it, each change saved through
// the same model: what a scan found (new ensembles and stations beside known ones), a
// deletion and its undo, a rename, a favourite. Runs until it is killed.
//
//   soak_stationsaver SEED        (HOME says where the station list file is)
//
// Before each step it writes a line to standard output, unbuffered, so that whoever kills
// it knows what may legitimately be missing from the file:
//   "load", "loaded", "scan", "rename <key>", "favourite <key>", "delete <key>",
//   "restored <key>" (the deletion is undone and saved), "idle".
#include "stations/radioviewmodel.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QThread>

#include <cstdlib>
#include <unistd.h>

namespace {

void announce(const QString& line)
{
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    [[maybe_unused]] const ssize_t written = ::write(1, bytes.constData(), size_t(bytes.size()));
}

// The rows of every station of the list, in its DAB and FM sections.
QVector<QModelIndex> stationRows(RadioViewModel& model)
{
    QVector<QModelIndex> rows;
    for (int section = 0; section < model.rowCount(); ++section) {
        const QModelIndex heading = model.index(section, 0);
        const int kind = heading.data(RadioViewModel::KindRole).toInt();
        if (kind == radioTreeItem::FmHeader) {
            for (int row = 0; row < model.rowCount(heading); ++row)
                rows.append(model.index(row, 0, heading));
        } else if (kind == radioTreeItem::DabHeader) {
            for (int e = 0; e < model.rowCount(heading); ++e) {
                const QModelIndex ensemble = model.index(e, 0, heading);
                for (int row = 0; row < model.rowCount(ensemble); ++row)
                    rows.append(model.index(row, 0, ensemble));
            }
        }
    }
    return rows;
}

// What a scan hands in: a few listed ensembles and stations again, and one of each that is new.
void scan(RadioViewModel& model, QRandomGenerator& random)
{
    const StationList* list = model.stations();
    QVector<DabEnsemble> ensembles;
    for (int i = 0; i < 3 && !list->ensembles().isEmpty(); ++i)
        ensembles.append(list->ensembles().at(int(random.bounded(list->ensembles().size()))));
    DabEnsemble found;
    do
        found.frequency = 174000 + random.bounded(70000u);
    while (list->ensembleIndex(found.frequency) >= 0);
    found.label = QStringLiteral("Found %1").arg(found.frequency);
    for (int s = 0; s < 4; ++s) {
        DabService service;
        service.index = quint8(s);
        service.serviceId = 0xE000 + quint32(s);
        service.componentCount = 1;
        service.componentIds[0] = quint16(s + 1);
        service.setLabel(QStringLiteral("Service %1").arg(s));
        found.services.append(service);
    }
    ensembles.append(found);

    QVector<FmStation> stations;
    for (int i = 0; i < 3 && !list->stations().isEmpty(); ++i)
        stations.append(list->stations().at(int(random.bounded(list->stations().size()))));
    FmStation station;
    do
        station.frequency = 87500 + 10 * random.bounded(2051u);
    while (list->stationIndex(station.frequency) >= 0);
    stations.append(station);

    model.setDABData(ensembles);
    model.setFMData(stations);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QRandomGenerator random(argc > 1 ? quint32(std::strtoul(argv[1], nullptr, 10)) : 1u);

    announce(QStringLiteral("load"));
    RadioViewModel model;
    model.loadJSONFromFile();
    announce(QStringLiteral("loaded"));

    for (int step = 0;; ++step) {
        const QVector<QModelIndex> rows = stationRows(model);
        const QModelIndex row = rows.isEmpty() ? QModelIndex() : rows.at(int(random.bounded(rows.size())));
        const StationKey key = model.keyAt(row);
        switch (random.bounded(4)) {
        case 0:
            announce(QStringLiteral("scan"));
            scan(model, random);
            break;
        case 1:
            if (!key.isValid())
                break;
            announce(QStringLiteral("rename ") + key.toText());
            model.setData(row, QStringLiteral("Renamed %1").arg(step));
            break;
        case 2:
            if (!key.isValid())
                break;
            announce(QStringLiteral("favourite ") + key.toText());
            model.setFavourite(key, true);
            break;
        case 3: {
            if (!key.isValid())
                break;
            announce(QStringLiteral("delete ") + key.toText());
            const RadioViewModel::Removed removed = model.take(row);
            QThread::msleep(random.bounded(20u));  // the listener has not pressed Ctrl+Z yet
            model.restore(removed);
            announce(QStringLiteral("restored ") + key.toText());
            break;
        }
        }
        announce(QStringLiteral("idle"));
        QThread::msleep(random.bounded(10u));
    }
}
