#include "stations/radioviewmodel.h"

#include "common/logging.h"
#include "stations/stationdocument.h"
#include "stations/stationfile.h"

#include <QDebug>
#include <QHash>
#include <QSet>

RadioViewModel::RadioViewModel(QObject *parent)
    : QAbstractItemModel(parent)
    , rootItem(new radioTreeItem(nullptr))
{
}

RadioViewModel::~RadioViewModel()
{
    // The nodes go first: some of them point at the records in loadedRecords.
    delete rootItem;
}

radioTreeItem *RadioViewModel::itemFor(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<radioTreeItem *>(index.internalPointer()) : rootItem;
}

QModelIndex RadioViewModel::indexFor(radioTreeItem *item) const
{
    if (item == rootItem)
        return QModelIndex();
    return createIndex(item->row(), 0, item);
}

QModelIndex RadioViewModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    radioTreeItem *child = itemFor(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex RadioViewModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    radioTreeItem *parentNode = itemFor(index)->parentItem();
    if (!parentNode || parentNode == rootItem)
        return QModelIndex();
    return createIndex(parentNode->row(), 0, parentNode);
}

int RadioViewModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    return itemFor(parent)->childCount();
}

int RadioViewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? itemFor(parent)->columnCount() : 1;
}

QVariant RadioViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    return itemFor(index)->data(index.column());
}

bool RadioViewModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(role)
    qCDebug(lcStations) << "setdata request" << value;
    itemFor(index)->setData(index.column(), value);
    return false;
}

QVariant RadioViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return rootItem->data(section);
    return QVariant();
}

Qt::ItemFlags RadioViewModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags itemFlags = QAbstractItemModel::flags(index);
    itemFor(index)->flags(index, itemFlags);
    return itemFlags;
}

// Rows are inserted with the row signals rather than a model reset, so that attached
// views keep their selection and expanded branches across scans.
void RadioViewModel::setFMData(QVector<fmfrequency *> stations)
{
    if (stations.isEmpty())
        return;
    qCDebug(lcStations) << "received setFMData request";

    if (!fmHeaderItem) {
        const int row = rootItem->childCount();
        beginInsertRows(QModelIndex(), row, row);
        fmHeaderItem = new radioTreeItem(rootItem);
        fmHeaderItem->fmHeader = true;
        rootItem->appendChild(fmHeaderItem);
        endInsertRows();
    }

    // A frequency that already has a row is not listed again: every scan hands in all the
    // stations found so far, and a file may hold repeats.
    QSet<quint32> listed;
    for (const radioTreeItem *stationRow : qAsConst(fmHeaderItem->children))
        listed.insert(stationRow->fmStation->frequency);
    QVector<fmfrequency *> newStations;
    for (fmfrequency *station : qAsConst(stations)) {
        if (!listed.contains(station->frequency)) {
            listed.insert(station->frequency);
            newStations.append(station);
        }
    }

    if (!newStations.isEmpty()) {
        const int first = fmHeaderItem->childCount();
        beginInsertRows(indexFor(fmHeaderItem), first, first + newStations.size() - 1);
        for (fmfrequency *station : qAsConst(newStations)) {
            qCDebug(lcStations) << "adding radio frequency" << station->frequency;
            auto *stationRow = new radioTreeItem(fmHeaderItem);
            stationRow->fmData = true;
            stationRow->fmStation = station;
            fmHeaderItem->appendChild(stationRow);
        }
        endInsertRows();
    }

    qCDebug(lcStations) << "leaving setFmdata";
    getJSONData();
}

void RadioViewModel::setDABData(QVector<dabtransponder *> ensembles)
{
    if (!ensembles.isEmpty()) {
        if (!dabHeaderItem) {
            // The DAB header is always the first row, also when the FM header came first.
            beginInsertRows(QModelIndex(), 0, 0);
            dabHeaderItem = new radioTreeItem(rootItem);
            dabHeaderItem->dabHeader = true;
            if (rootItem->childCount() > 0)
                rootItem->prependChild(dabHeaderItem);
            else
                rootItem->appendChild(dabHeaderItem);
            endInsertRows();
        }

        // Each scan hands in every ensemble found so far in the run: a frequency that
        // already has a row only gets the services it does not list yet.
        QHash<quint32, radioTreeItem *> ensembleRows;
        for (radioTreeItem *ensembleRow : qAsConst(dabHeaderItem->children))
            ensembleRows.insert(ensembleRow->transponder->frequency, ensembleRow);
        for (dabtransponder *ensemble : qAsConst(ensembles)) {
            radioTreeItem *ensembleRow = ensembleRows.value(ensemble->frequency);
            if (ensembleRow) {
                addNewServices(ensembleRow, *ensemble);
            } else {
                addEnsemble(ensemble);
                ensembleRows.insert(ensemble->frequency, dabHeaderItem->children.last());
            }
        }
    }
    if (dabHeaderItem)
        getJSONData();
}

void RadioViewModel::addEnsemble(dabtransponder *ensemble)
{
    const int row = dabHeaderItem->childCount();
    beginInsertRows(indexFor(dabHeaderItem), row, row);
    auto *ensembleRow = new radioTreeItem(dabHeaderItem);
    ensembleRow->dabEnsemble = true;
    ensembleRow->transponder = ensemble;
    ensembleRow->ensembleName = ensemble->label;
    dabHeaderItem->appendChild(ensembleRow);
    const QVector<dab_service *> services = ensemble->services;
    for (dab_service *service : services)
        appendServiceRow(ensembleRow, service);
    endInsertRows();
}

void RadioViewModel::addNewServices(radioTreeItem *ensembleRow, const dabtransponder &ensemble)
{
    // The service record is packed: its id is copied out rather than bound to.
    QSet<quint32> listed;
    for (const radioTreeItem *serviceRow : qAsConst(ensembleRow->children))
        listed.insert(quint32(serviceRow->service->serviceId));
    QVector<dab_service *> newServices;
    for (dab_service *service : ensemble.services) {
        const quint32 serviceId = service->serviceId;
        if (!listed.contains(serviceId)) {
            listed.insert(serviceId);
            newServices.append(service);
        }
    }
    if (newServices.isEmpty())
        return;

    const int first = ensembleRow->childCount();
    beginInsertRows(indexFor(ensembleRow), first, first + newServices.size() - 1);
    for (dab_service *service : qAsConst(newServices))
        appendServiceRow(ensembleRow, service);
    endInsertRows();
}

void RadioViewModel::appendServiceRow(radioTreeItem *ensembleRow, dab_service *service)
{
    auto *serviceRow = new radioTreeItem(ensembleRow);
    serviceRow->service = service;
    serviceRow->dabData = true;
    // Tuning takes the frequency from the row's ensemble.
    serviceRow->transponder = ensembleRow->transponder;
    serviceRow->serviceName = QString::fromUtf8(
        service->label, int(qstrnlen(service->label, StationDocument::MaxLabelBytes)));
    ensembleRow->appendChild(serviceRow);
}

QString RadioViewModel::getJSONData()
{
    const QByteArray text = StationDocument::build(dabHeaderItem, fmHeaderItem).toJson();
    const QString path = StationFile::path();
    qCDebug(lcStations) << "SAVING JSON: " << QString::fromUtf8(text);
    qCDebug(lcStations) << "saving to " << path;
    StationFile::write(path, text);
    return QString();
}

void RadioViewModel::loadJSONFromFile()
{
    QByteArray text;
    if (!StationFile::read(StationFile::path(), &text))
        return;
    qCDebug(lcStations) << "read json: " << QString::fromUtf8(text);

    StationRecords records = StationDocument::read(text);
    const QVector<dabtransponder *> ensembles = records.ensembleList();
    const QVector<fmfrequency *> stations = records.stationList();
    // The model keeps the records for as long as its rows may point at them.
    loadedRecords.push_back(std::move(records));
    setDABData(ensembles);
    setFMData(stations);
}
