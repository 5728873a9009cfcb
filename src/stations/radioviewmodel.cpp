/*
 * Presents a StationList as a one-column Qt item model. Under an invisible root sit up to three
 * headings: favourites, DAB ensembles with their services, and FM stations. A tree node holds only
 * its kind and place, and data() fetches a row's content from the list by the node's row and its
 * parent's row, so list order and tree order must stay equal. Each change runs begin*Rows, then
 * the list change, then the tree change, then end*Rows, and the list is saved afterwards. take()
 * returns a Removed record holding the row, its place and the favourites it took, and restore()
 * puts these back.
 */
#include "stations/radioviewmodel.h"

#include "common/logging.h"

#include <QDebug>

#include <algorithm>
#include <climits>

namespace {

// Put before the display text of a station that is a favourite, except on its row under the
// favourites heading.
const QString FavouriteMark = QStringLiteral("\u2605 ");

QString stationText(const FmStation &station)
{
    const QString name = station.shownName();
    const QString frequency = fmFrequencyText(station.frequency);
    // An unnamed station shows its frequency alone; otherwise the frequency, a dash, and the name.
    return name.isEmpty() ? frequency : frequency + QStringLiteral(" \u2013 ") + name;
}

// "Mux (5C, 178.352 MHz)"; "Mux (0.001 MHz)" on a frequency that is no Band III channel.
QString ensembleText(const DabEnsemble &ensemble)
{
    const QString label = ensemble.label.isEmpty() ? RadioViewModel::tr("Ensemble") : ensemble.label;
    const QString channel = dabChannelName(ensemble.frequency);
    const QString frequency = fmFrequencyText(ensemble.frequency);
    return channel.isEmpty() ? QStringLiteral("%1 (%2)").arg(label, frequency)
                             : QStringLiteral("%1 (%2, %3)").arg(label, channel, frequency);
}

QVariant channelOf(quint32 frequency)
{
    const QString channel = dabChannelName(frequency);
    // A null QVariant rather than an empty string, so a frequency outside Band III has no channel
    // at all.
    return channel.isEmpty() ? QVariant() : QVariant(channel);
}

} // namespace

RadioViewModel::RadioViewModel(QObject *parent)
    : QAbstractItemModel(parent)
    , rootItem(new radioTreeItem(radioTreeItem::Root, nullptr))
{
}

RadioViewModel::~RadioViewModel()
{
    delete rootItem;
}

radioTreeItem *RadioViewModel::itemFor(const QModelIndex &index) const
{
    // An invalid index stands for the root; every valid index carries its node as the internal
    // pointer set by createIndex.
    return index.isValid() ? static_cast<radioTreeItem *>(index.internalPointer()) : rootItem;
}

QModelIndex RadioViewModel::indexFor(radioTreeItem *item) const
{
    if (!item || item == rootItem)
        return QModelIndex();
    return createIndex(item->row(), 0, item);
}

QModelIndex RadioViewModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    // child() may make pending children here; hasIndex has already checked the row against
    // rowCount.
    radioTreeItem *child = itemFor(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex RadioViewModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    radioTreeItem *parentNode = itemFor(index)->parentItem();
    // Headings hang under the root, which views know only as the invalid index.
    if (!parentNode || parentNode == rootItem)
        return QModelIndex();
    return createIndex(parentNode->row(), 0, parentNode);
}

int RadioViewModel::rowCount(const QModelIndex &parent) const
{
    // Only column 0 has children.
    if (parent.column() > 0)
        return 0;
    return itemFor(parent)->childCount();
}

int RadioViewModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return 1;
}

const DabService *RadioViewModel::serviceAt(const radioTreeItem *item) const
{
    // A favourite row looks up its key by its row in the favourites. Both serviceAt and stationAt
    // ask the list, and stationData uses whichever pointer is not null.
    if (item->isFavourite())
        return list.service(list.favourites().at(item->row()));
    if (!item->isDABData())
        return nullptr;
    // The ensemble is found by the parent row's place and the service by this row's place, which
    // holds only while tree order matches list order.
    return &list.ensembles().at(item->parentItem()->row()).services.at(item->row());
}

const FmStation *RadioViewModel::stationAt(const radioTreeItem *item) const
{
    if (item->isFavourite())
        return list.station(list.favourites().at(item->row()));
    if (!item->isFMData())
        return nullptr;
    return &list.stations().at(item->row());
}

QVariant RadioViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const radioTreeItem *item = itemFor(index);
    // Answered for every row, headings included, before the per-kind roles.
    if (role == KindRole)
        return int(item->kind());

    switch (item->kind()) {
    case radioTreeItem::FavouritesHeader:
        return role == Qt::DisplayRole ? QVariant(tr("Favourites")) : QVariant();
    case radioTreeItem::DabHeader:
        return role == Qt::DisplayRole ? QVariant(tr("DAB")) : QVariant();
    case radioTreeItem::FmHeader:
        return role == Qt::DisplayRole ? QVariant(tr("FM", "the heading of the FM stations")) : QVariant();
    case radioTreeItem::DabEnsemble: {
        // An ensemble's row under the DAB heading is its index in the list.
        const DabEnsemble &ensemble = list.ensembles().at(item->row());
        switch (role) {
        case Qt::DisplayRole:
            return ensembleText(ensemble);
        case FrequencyRole:
            return ensemble.frequency;
        case ChannelRole:
            return channelOf(ensemble.frequency);
        case EnsembleRole:
            return ensemble.label;
        default:
            return QVariant();
        }
    }
    case radioTreeItem::DabService:
    case radioTreeItem::FmStation:
    case radioTreeItem::Favourite:
        return stationData(keyOf(item), serviceAt(item), stationAt(item), item->isFavourite(), role);
    case radioTreeItem::Root:
        break;
    }
    return QVariant();
}

// The roles of a service or FM station row, also when it is listed under the favourites.
QVariant RadioViewModel::stationData(const StationKey &key, const DabService *service,
                                     const FmStation *station, bool favouriteRow, int role) const
{
    // A key the list no longer holds gives no data for any role.
    if (!service && !station)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: {
        const QString text = service ? service->shownName() : stationText(*station);
        // The favourites heading says it already; elsewhere a star marks a favourite.
        return !favouriteRow && isFavourite(key) ? FavouriteMark + text : text;
    }
    case Qt::EditRole:
    case NameRole:
        return service ? service->shownName() : station->shownName();
    case UserNameRole:
        return service ? service->userName : station->userName;
    case ModeRole:
        // 1 marks a DAB service and 2 an FM station.
        return service ? 1 : 2;
    case FrequencyRole:
        return key.frequency;
    case ServiceIdRole:
        return service ? QVariant(service->serviceId) : QVariant();
    case ComponentIdRole:
        // Only the first component id is given, as uint.
        return service && service->hasComponentId() ? QVariant(uint(service->componentIds[0])) : QVariant();
    case FavouriteRole:
        return favouriteRow || isFavourite(key);
    case ChannelRole:
        return service ? channelOf(key.frequency) : QVariant();
    case EnsembleRole:
        return service ? QVariant(list.ensembles().at(list.ensembleIndex(key.frequency)).label) : QVariant();
    default:
        return QVariant();
    }
}

bool RadioViewModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    qCDebug(lcStations) << "setdata request" << value;
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const StationKey key = keyAt(index);
    if (!key.isValid())
        return false;
    // A name equal to the received one is stored as an empty user name, so the row falls back to
    // the received name. If the user types "Radio X" for a station received as "Radio X", its user
    // name is cleared.
    QString name = value.toString().trimmed();
    if (key.fm) {
        const int position = list.stationIndex(key.frequency);
        if (name == list.stations().at(position).name)
            name.clear();
        // An unchanged user name counts as success without a signal or a save.
        if (name == list.stations().at(position).userName)
            return true;
        list.setStationUserName(position, name);
    } else {
        const int ensemble = list.ensembleIndex(key.frequency);
        const int position = list.serviceIndex(ensemble, key.serviceId);
        const DabService &service = list.ensembles().at(ensemble).services.at(position);
        if (name == service.label())
            name.clear();
        if (name == service.userName)
            return true;
        list.setServiceUserName(ensemble, position, name);
    }
    // Both the section row and the favourite row of the station are repainted before the save.
    rowChanged(key);
    list.save();
    return true;
}

QVariant RadioViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    Q_UNUSED(section)
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return tr("Station");
    return QVariant();
}

Qt::ItemFlags RadioViewModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags itemFlags = QAbstractItemModel::flags(index);
    switch (itemFor(index)->kind()) {
    case radioTreeItem::DabService:
    case radioTreeItem::FmStation:
    case radioTreeItem::Favourite:
        // Only station-like rows can be renamed; headings and ensembles cannot.
        itemFlags |= Qt::ItemIsEditable;
        break;
    default:
        break;
    }
    return itemFlags;
}

StationKey RadioViewModel::keyAt(const QModelIndex &index) const
{
    // An index from another model gives the invalid key instead of being read as a node of this
    // one.
    if (!index.isValid() || index.model() != this)
        return StationKey();
    return keyOf(itemFor(index));
}

StationKey RadioViewModel::keyOf(const radioTreeItem *item) const
{
    switch (item->kind()) {
    case radioTreeItem::DabService: {
        // A DAB key is the ensemble's frequency plus the service id, read from the list through
        // the parent's row and the item's row.
        const DabEnsemble &ensemble = list.ensembles().at(item->parentItem()->row());
        return StationKey::dab(ensemble.frequency, ensemble.services.at(item->row()).serviceId);
    }
    case radioTreeItem::FmStation:
        return StationKey::fmStation(list.stations().at(item->row()).frequency);
    case radioTreeItem::Favourite:
        return list.favourites().at(item->row());
    default:
        return StationKey();
    }
}

QModelIndex RadioViewModel::indexOf(const StationKey &key) const
{
    if (key.fm) {
        const int position = list.stationIndex(key.frequency);
        radioTreeItem *section = header(radioTreeItem::FmHeader);
        return position < 0 || !section ? QModelIndex() : indexFor(section->child(position));
    }
    const int ensemble = list.ensembleIndex(key.frequency);
    const int position = list.serviceIndex(ensemble, key.serviceId);
    radioTreeItem *section = header(radioTreeItem::DabHeader);
    if (position < 0 || !section)
        return QModelIndex();
    return indexFor(section->child(ensemble)->child(position));
}

QModelIndex RadioViewModel::indexOfEnsemble(quint32 frequency) const
{
    const int position = list.ensembleIndex(frequency);
    radioTreeItem *section = header(radioTreeItem::DabHeader);
    return position < 0 || !section ? QModelIndex() : indexFor(section->child(position));
}

QModelIndex RadioViewModel::indexOfFavourite(const StationKey &key) const
{
    const int position = list.favouriteIndex(key);
    radioTreeItem *section = header(radioTreeItem::FavouritesHeader);
    return position < 0 || !section ? QModelIndex() : indexFor(section->child(position));
}

// ---- headings

radioTreeItem *RadioViewModel::header(radioTreeItem::Kind kind) const
{
    // A linear search over the root's children that gives null when the heading is absent.
    for (int row = 0; row < rootItem->childCount(); ++row)
        if (rootItem->child(row)->kind() == kind)
            return rootItem->child(row);
    return nullptr;
}

// Favourites first, then DAB, then FM: the row a heading has or would have.
int RadioViewModel::headerRow(radioTreeItem::Kind kind) const
{
    // Counts the headings that come before this one. For FM, with favourites present and no DAB,
    // the row is 1. For favourites, the loop stops at once with 0.
    int row = 0;
    for (radioTreeItem::Kind before : {radioTreeItem::FavouritesHeader, radioTreeItem::DabHeader}) {
        if (before == kind)
            break;
        if (header(before))
            ++row;
    }
    return row;
}

radioTreeItem *RadioViewModel::ensureHeader(radioTreeItem::Kind kind)
{
    if (radioTreeItem *existing = header(kind))
        return existing;
    const int row = headerRow(kind);
    // The heading gets its own insert signals at the root, separate from those of the rows later
    // put under it.
    beginInsertRows(QModelIndex(), row, row);
    rootItem->insertChildren(row, 1, kind);
    endInsertRows();
    return rootItem->child(row);
}

void RadioViewModel::dropHeaderIfEmpty(radioTreeItem::Kind kind)
{
    radioTreeItem *existing = header(kind);
    if (!existing || existing->childCount() > 0)
        return;
    // A heading has no entry in the list, so nothing is taken besides the tree node.
    removeRow(existing, [] {});
}

// ---- adding

void RadioViewModel::insertEnsemble(int position, const DabEnsemble &ensemble)
{
    // The heading is made before beginInsertRows, since its own insertion must finish first.
    radioTreeItem *section = ensureHeader(radioTreeItem::DabHeader);
    beginInsertRows(indexFor(section), position, position);
    list.insertEnsemble(position, ensemble);
    section->insertChildren(position, 1, radioTreeItem::DabEnsemble);
    // The new ensemble's services enter the tree with it, inside the same signal pair, because the
    // ensemble row itself is new.
    section->child(position)->insertChildren(0, ensemble.services.size(), radioTreeItem::DabService);
    endInsertRows();
}

void RadioViewModel::insertServices(int ensemble, int position, const QVector<DabService> &services)
{
    if (services.isEmpty())
        return;
    // The DAB heading must exist here: ensemble is an index into the list's ensembles, which are
    // all shown under it.
    radioTreeItem *ensembleRow = header(radioTreeItem::DabHeader)->child(ensemble);
    // The rows run from position over the services' count: 3 services at position 5 fill rows 5 to
    // 7.
    beginInsertRows(indexFor(ensembleRow), position, position + services.size() - 1);
    list.insertServices(ensemble, position, services);
    ensembleRow->insertChildren(position, services.size(), radioTreeItem::DabService);
    endInsertRows();
}

void RadioViewModel::insertStations(int position, const QVector<FmStation> &stations)
{
    if (stations.isEmpty())
        return;
    radioTreeItem *section = ensureHeader(radioTreeItem::FmHeader);
    beginInsertRows(indexFor(section), position, position + stations.size() - 1);
    list.insertStations(position, stations);
    section->insertChildren(position, stations.size(), radioTreeItem::FmStation);
    endInsertRows();
}

void RadioViewModel::setDABData(const QVector<DabEnsemble> &ensembles)
{
    // Each addition is either a new ensemble (existing below 0), appended at the end, or new
    // services for an ensemble already at index existing, appended after its services.
    const QVector<StationList::DabAddition> additions = list.dabAdditions(ensembles);
    for (const StationList::DabAddition &addition : additions) {
        if (addition.existing < 0)
            insertEnsemble(list.ensembles().size(), addition.ensemble);
        else
            insertServices(addition.existing, list.ensembles().at(addition.existing).services.size(),
                           addition.ensemble.services);
    }
    // Saved only when something was added.
    if (!additions.isEmpty())
        list.save();
}

void RadioViewModel::setFMData(const QVector<FmStation> &stations)
{
    if (stations.isEmpty())
        return;
    qCDebug(lcStations) << "received setFMData request";
    const QVector<FmStation> additions = list.fmAdditions(stations);
    for (const FmStation &station : additions)
        qCDebug(lcStations) << "adding radio frequency" << station.frequency;
    // The new stations go after the existing ones. An empty result returns early in
    // insertStations, so no heading is made for it.
    insertStations(list.stations().size(), additions);
    if (!additions.isEmpty())
        list.save();
    qCDebug(lcStations) << "leaving setFmdata";
}

// ---- favourites

void RadioViewModel::insertFavourite(int position, const StationKey &key)
{
    radioTreeItem *section = ensureHeader(radioTreeItem::FavouritesHeader);
    beginInsertRows(indexFor(section), position, position);
    list.insertFavourite(position, key);
    section->insertChildren(position, 1, radioTreeItem::Favourite);
    endInsertRows();
    // The section row of the station now gains its star.
    rowChanged(key);
}

void RadioViewModel::removeFavouriteAt(int position)
{
    const StationKey key = list.favourites().at(position);
    // The list entry goes between the remove signals; if it was the last favourite, the heading
    // then goes too.
    removeRow(header(radioTreeItem::FavouritesHeader)->child(position),
              [&] { list.removeFavourite(position); });
    // After removal favouriteIndex no longer finds the key, so only the section row is repainted,
    // without its star.
    rowChanged(key);
}

bool RadioViewModel::setFavourite(const StationKey &key, bool favourite)
{
    // False for a key the list lacks, or for no change, and nothing is saved then.
    if (!list.contains(key) || isFavourite(key) == favourite)
        return false;
    if (favourite)
        insertFavourite(list.favourites().size(), key);
    else
        removeFavouriteAt(list.favouriteIndex(key));
    list.save();
    return true;
}

QVector<QPair<int, StationKey>> RadioViewModel::takeFavourites(const QVector<StationKey> &keys)
{
    QVector<QPair<int, StationKey>> taken;
    for (const StationKey &key : keys) {
        const int position = list.favouriteIndex(key);
        if (position >= 0)
            taken.append({position, key});
    }
    // Sorted by place and removed from the last, so each removal leaves the earlier places valid.
    // Places 4 and 1 become 1 and 4, and 4 is removed first. The returned places are those from
    // before any removal, which restore relies on.
    std::sort(taken.begin(), taken.end(),
              [](const QPair<int, StationKey> &a, const QPair<int, StationKey> &b) { return a.first < b.first; });
    for (int i = taken.size() - 1; i >= 0; --i)
        removeFavouriteAt(taken.at(i).first);
    return taken;
}

void RadioViewModel::setLearnedName(quint32 frequency, const QString &name)
{
    const int position = list.stationIndex(frequency);
    // An empty name, or one the station already has, changes nothing.
    if (position < 0 || name.isEmpty() || list.stations().at(position).name == name)
        return;
    list.setStationName(position, name);
    rowChanged(StationKey::fmStation(frequency));
    list.save();
}

QVector<StationKey> RadioViewModel::tuningOrder() const
{
    // When there are favourites, they alone set the order; otherwise every DAB service, ensemble
    // by ensemble, comes first, then the FM stations.
    if (!list.favourites().isEmpty())
        return list.favourites();
    QVector<StationKey> order;
    for (const DabEnsemble &ensemble : list.ensembles())
        for (const DabService &service : ensemble.services)
            order.append(StationKey::dab(ensemble.frequency, service.serviceId));
    for (const FmStation &station : list.stations())
        order.append(StationKey::fmStation(station.frequency));
    return order;
}

// Both rows of a station, in its section and among the favourites.
void RadioViewModel::rowChanged(const StationKey &key)
{
    const QModelIndex row = indexOf(key);
    if (row.isValid())
        emit dataChanged(row, row);
    const int favourite = list.favouriteIndex(key);
    if (favourite >= 0) {
        // The favourites heading exists whenever favouriteIndex finds the key, because it is
        // dropped only with its last row.
        const QModelIndex favouriteRow = indexFor(header(radioTreeItem::FavouritesHeader)->child(favourite));
        emit dataChanged(favouriteRow, favouriteRow);
    }
}

// ---- deleting and bringing back

// The stations that go with a row: an ensemble's services, or the row's own station.
QVector<StationKey> RadioViewModel::stationKeysOf(const radioTreeItem *item) const
{
    // Any row but an ensemble gives its own key; a favourite row gives the key it lists.
    if (!item->isDABEnsemble())
        return {keyOf(item)};
    QVector<StationKey> keys;
    const DabEnsemble &ensemble = list.ensembles().at(item->row());
    for (const DabService &service : ensemble.services)
        keys.append(StationKey::dab(ensemble.frequency, service.serviceId));
    return keys;
}

void RadioViewModel::removeRow(radioTreeItem *item, const std::function<void()> &takeEntry)
{
    radioTreeItem *parentRow = item->parentItem();
    // The place is read before the node goes; takeEntry changes the list between the signals, so
    // the list and the tree change together.
    const int position = item->row();
    beginRemoveRows(indexFor(parentRow), position, position);
    takeEntry();
    parentRow->removeChild(position);
    endRemoveRows();
    // The heading is checked only after endRemoveRows, since dropping it is a removal of its own.
    if (parentRow->isFavouritesHeader() || parentRow->isDABHeader() || parentRow->isFMHeader())
        dropHeaderIfEmpty(parentRow->kind());
}

RadioViewModel::Removed RadioViewModel::takeRow(radioTreeItem *item)
{
    Removed removed;
    const radioTreeItem::Kind kind = item->kind();
    const int position = item->row();
    // A favourite row goes here, with its place; any other row's stations leave the
    // favourites before the row itself goes.
    removed.favourites = takeFavourites(stationKeysOf(item));
    switch (kind) {
    case radioTreeItem::DabEnsemble:
        // The whole ensemble leaves the list with all its services.
        removeRow(item, [&] { removed.ensemble = list.takeEnsemble(position); });
        break;
    case radioTreeItem::DabService: {
        const int ensemble = item->parentItem()->row();
        // The record holds the ensemble's frequency and label with just this one service, so
        // restore can find the ensemble or make it again.
        removed.ensemble.frequency = list.ensembles().at(ensemble).frequency;
        removed.ensemble.label = list.ensembles().at(ensemble).label;
        removeRow(item, [&] { removed.ensemble.services.append(list.takeService(ensemble, position)); });
        break;
    }
    case radioTreeItem::FmStation:
        removeRow(item, [&] { removed.station = list.takeStation(position); });
        break;
    default:   // a favourite row: gone with the favourites above
        break;
    }
    return removed;
}

RadioViewModel::Removed RadioViewModel::take(const QModelIndex &index)
{
    if (!index.isValid() || index.model() != this)
        return Removed();
    radioTreeItem *item = itemFor(index);
    const radioTreeItem::Kind kind = item->kind();
    if (kind != radioTreeItem::DabEnsemble && kind != radioTreeItem::DabService
        && kind != radioTreeItem::FmStation && kind != radioTreeItem::Favourite)
        return Removed();
    const int position = item->row();
    // takeRow may delete the item, so kind and position were read before it.
    Removed removed = takeRow(item);   // the item is gone from here on
    removed.kind = kind;
    removed.position = position;
    list.save();
    return removed;
}

bool RadioViewModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // An invalid parent would mean the headings themselves, which cannot be removed this way.
    if (!parent.isValid() || row < 0 || count <= 0 || row + count > rowCount(parent))
        return false;
    radioTreeItem *parentItem = itemFor(parent);
    // From the last one, so that the rows before keep their places. A heading goes with
    // its last row, which is the last one taken here.
    for (int i = row + count - 1; i >= row; --i)
        takeRow(parentItem->child(i));
    list.save();
    return true;
}

void RadioViewModel::restore(const Removed &removed)
{
    switch (removed.kind) {
    case radioTreeItem::DabEnsemble:
    case radioTreeItem::DabService: {
        const int existing = list.ensembleIndex(removed.ensemble.frequency);
        if (existing < 0) {
            // A whole ensemble goes back to its old place, clamped to the list's size. A lone
            // service whose ensemble is gone makes a new ensemble at the end: INT_MAX clamped to 4
            // ensembles gives 4.
            const int position = removed.kind == radioTreeItem::DabEnsemble ? removed.position : INT_MAX;
            insertEnsemble(qMin(position, list.ensembles().size()), removed.ensemble);
            break;
        }
        // A scan listed the ensemble again meanwhile: bring back what it lacks.
        QVector<DabService> missing;
        // Only services the ensemble lacks are inserted, so no service id appears twice.
        for (const DabService &service : removed.ensemble.services)
            if (list.serviceIndex(existing, service.serviceId) < 0)
                missing.append(service);
        const int size = list.ensembles().at(existing).services.size();
        // A service goes back to its old place, clamped to the ensemble's size; an ensemble's
        // services are appended.
        const int position = removed.kind == radioTreeItem::DabService ? qMin(removed.position, size) : size;
        insertServices(existing, position, missing);
        break;
    }
    case radioTreeItem::FmStation:
        // The station comes back only if no station now has its frequency.
        if (list.stationIndex(removed.station.frequency) < 0)
            insertStations(qMin(removed.position, list.stations().size()), {removed.station});
        break;
    case radioTreeItem::Favourite:
        // A favourite row brings back nothing but the favourites below.
        break;
    default:
        // Any other kind returns without touching the favourites or saving.
        return;
    }
    for (const auto &favourite : removed.favourites)
        if (list.contains(favourite.second) && !isFavourite(favourite.second))
            insertFavourite(qMin(favourite.first, list.favourites().size()), favourite.second);
    list.save();
}

// ---- the file

QString RadioViewModel::getJSONData()
{
    list.save();
    return QString();
}

// The rows under the headings are made when a view or a search first needs them.
void RadioViewModel::rebuildTree()
{
    // Called between beginResetModel and endResetModel, so no view holds an index into the old
    // nodes.
    delete rootItem;
    rootItem = new radioTreeItem(radioTreeItem::Root, nullptr);
    auto addSection = [this](radioTreeItem::Kind heading, int rows, radioTreeItem::Kind rowKind) {
        // Headings are appended in the order favourites, DAB, FM, the same order headerRow
        // assumes, and only for sections that are not empty.
        rootItem->insertChildren(rootItem->childCount(), 1, heading);
        radioTreeItem *section = rootItem->child(rootItem->childCount() - 1);
        section->addChildrenLater(rows, rowKind);
        return section;
    };
    if (!list.favourites().isEmpty())
        addSection(radioTreeItem::FavouritesHeader, list.favourites().size(), radioTreeItem::Favourite);
    if (!list.ensembles().isEmpty()) {
        radioTreeItem *section = addSection(radioTreeItem::DabHeader, list.ensembles().size(),
                                            radioTreeItem::DabEnsemble);
        for (int i = 0; i < list.ensembles().size(); ++i)
            section->child(i)->addChildrenLater(list.ensembles().at(i).services.size(), radioTreeItem::DabService);
    }
    if (!list.stations().isEmpty())
        addSection(radioTreeItem::FmHeader, list.stations().size(), radioTreeItem::FmStation);
}

void RadioViewModel::loadJSONFromFile()
{
    beginResetModel();
    // When load asks for it, the list is written back, after the reset has finished.
    const bool writeBack = list.load();
    rebuildTree();
    endResetModel();
    if (writeBack)
        list.save();
}
