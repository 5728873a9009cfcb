/*
 * Holds the listener's DAB ensembles, FM stations and favourites in memory and finds stations in
 * them by frequency and service id. Frequency lookups go through two hashes built lazily from the
 * vectors: the insert and take edits call changed() to drop them, and the next ensembleIndex or
 * stationIndex rebuilds them. Scan results pass through dabAdditions and fmAdditions, which return
 * only what the list lacks, and the caller applies them with the insert methods. load() fills the
 * list from the station file and merges repeats the same way. save() writes the list back, first
 * moving aside any file that load() could not read, so that the file is not written over.
 */
#include "stations/stationlist.h"

#include "common/logging.h"
#include "stations/stationdocument.h"
#include "stations/stationfile.h"

#include <QDebug>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <vector>

StationList::StationList(QObject *parent)
    : QObject(parent)
{
}

StationList::~StationList()
{
    // Writes only when an earlier save failed; a list whose last save succeeded is not written
    // again here, since edits alone never set unsaved.
    saveIfUnsaved();
}

void StationList::buildLookup() const
{
    // The hashes stay until changed() clears lookupValid; const callers can still build them
    // because the hashes and the flag are mutable.
    if (lookupValid)
        return;
    ensembleLookup.clear();
    stationLookup.clear();
    ensembleLookup.reserve(content.ensembles.size());
    stationLookup.reserve(content.stations.size());
    // The first of repeats wins, as a search from the front would find it.
    for (int i = content.ensembles.size() - 1; i >= 0; --i)
        ensembleLookup.insert(content.ensembles.at(i).frequency, i);
    // As for ensembles: going from the back, each insert replaces the value a later index left, so
    // a frequency held at indexes 5 and 2 ends up mapped to 2.
    for (int i = content.stations.size() - 1; i >= 0; --i)
        stationLookup.insert(content.stations.at(i).frequency, i);
    lookupValid = true;
}

int StationList::ensembleIndex(quint32 frequency) const
{
    buildLookup();
    // Gives -1, the default passed to QHash::value, for a frequency that is not listed.
    return ensembleLookup.value(frequency, -1);
}

int StationList::serviceIndex(int ensemble, quint32 serviceId) const
{
    // An ensemble of -1, as ensembleIndex gives for an unknown frequency, yields -1 here too, so
    // callers can chain the two lookups without a check in between.
    if (ensemble < 0 || ensemble >= content.ensembles.size())
        return -1;
    const QVector<DabService> &services = content.ensembles.at(ensemble).services;
    // Services are not hashed: this is a linear search, and the first service with the id wins.
    for (int i = 0; i < services.size(); ++i)
        if (services.at(i).serviceId == serviceId)
            return i;
    return -1;
}

int StationList::stationIndex(quint32 frequency) const
{
    buildLookup();
    return stationLookup.value(frequency, -1);
}

bool StationList::contains(const StationKey &key) const
{
    // An FM key is found by its frequency alone; a DAB key needs both its ensemble's frequency and
    // its service id.
    return key.fm ? stationIndex(key.frequency) >= 0 : service(key) != nullptr;
}

const DabService *StationList::service(const StationKey &key) const
{
    if (key.fm)
        return nullptr;
    const int ensemble = ensembleIndex(key.frequency);
    const int position = serviceIndex(ensemble, key.serviceId);
    // The pointer points into content, so it is only good until the next insert or take.
    return position < 0 ? nullptr : &content.ensembles.at(ensemble).services.at(position);
}

const FmStation *StationList::station(const StationKey &key) const
{
    if (!key.fm)
        return nullptr;
    const int position = stationIndex(key.frequency);
    return position < 0 ? nullptr : &content.stations.at(position);
}

// Every scan hands in all it found so far in the run, and a scan may find again what the
// file holds: a frequency or service already listed is not listed twice.
QVector<StationList::DabAddition> StationList::dabAdditions(const QVector<DabEnsemble> &found) const
{
    QVector<DabAddition> additions;
    QHash<quint32, int> newEnsembles;   // frequency -> place in additions
    for (const DabEnsemble &ensemble : found) {
        // existing is looked up in the list as it stood before this call; nothing here changes
        // content.
        const int existing = ensembleIndex(ensemble.frequency);
        int addition = newEnsembles.value(ensemble.frequency, -1);
        // The first time a frequency shows up in found, its addition is made. A listed ensemble
        // keeps its own label, and a new one takes the scan's label.
        if (addition < 0) {
            DabAddition entry;
            entry.existing = existing;
            entry.ensemble.frequency = ensemble.frequency;
            entry.ensemble.label = existing < 0 ? ensemble.label : content.ensembles.at(existing).label;
            additions.append(entry);
            addition = additions.size() - 1;
            newEnsembles.insert(ensemble.frequency, addition);
        }
        DabAddition &entry = additions[addition];
        // listed gathers every service id already in the listed ensemble or already added for this
        // frequency. A service seen twice in found, or in two found ensembles of one frequency, is
        // therefore added once.
        QSet<quint32> listed;
        if (existing >= 0)
            for (const DabService &service : content.ensembles.at(existing).services)
                listed.insert(service.serviceId);
        for (const DabService &service : qAsConst(entry.ensemble.services))
            listed.insert(service.serviceId);
        for (const DabService &service : ensemble.services)
            if (!listed.contains(service.serviceId)) {
                listed.insert(service.serviceId);
                entry.ensemble.services.append(service);
            }
    }
    // A listed ensemble with nothing new adds nothing.
    QVector<DabAddition> needed;
    for (const DabAddition &entry : qAsConst(additions))
        if (entry.existing < 0 || !entry.ensemble.services.isEmpty())
            needed.append(entry);
    return needed;
}

QVector<FmStation> StationList::fmAdditions(const QVector<FmStation> &found) const
{
    QVector<FmStation> additions;
    QSet<quint32> listed;
    for (const FmStation &station : found) {
        // A frequency listed in the file, or taken earlier from found, is skipped, so the first
        // station found on a frequency is the one kept.
        if (stationIndex(station.frequency) >= 0 || listed.contains(station.frequency))
            continue;
        listed.insert(station.frequency);
        additions.append(station);
    }
    return additions;
}

void StationList::insertEnsemble(int position, const DabEnsemble &ensemble)
{
    // position may equal the size, which appends; changed() is needed because every index after
    // position shifts.
    content.ensembles.insert(position, ensemble);
    changed();
}

void StationList::insertServices(int ensemble, int position, const QVector<DabService> &services)
{
    QVector<DabService> &list = content.ensembles[ensemble].services;
    // Each service goes in after the one before it, so the block keeps its order starting at
    // position.
    for (int i = 0; i < services.size(); ++i)
        list.insert(position + i, services.at(i));
    changed();
}

void StationList::insertStations(int position, const QVector<FmStation> &stations)
{
    for (int i = 0; i < stations.size(); ++i)
        content.stations.insert(position + i, stations.at(i));
    changed();
}

DabEnsemble StationList::takeEnsemble(int position)
{
    // Marking the lookups stale before the take works as well as after it, since they are only
    // rebuilt on the next lookup.
    changed();
    return content.ensembles.takeAt(position);
}

DabService StationList::takeService(int ensemble, int position)
{
    changed();
    return content.ensembles[ensemble].services.takeAt(position);
}

FmStation StationList::takeStation(int position)
{
    changed();
    return content.stations.takeAt(position);
}

// No changed() here or in the other name and favourite setters: names and favourites are no lookup
// keys, so the hashes stay valid.
void StationList::setServiceUserName(int ensemble, int position, const QString &name)
{
    content.ensembles[ensemble].services[position].userName = name;
}

void StationList::setStationUserName(int position, const QString &name)
{
    content.stations[position].userName = name;
}

void StationList::setStationName(int position, const QString &name)
{
    content.stations[position].name = name;
}

void StationList::insertFavourite(int position, const StationKey &key)
{
    content.favourites.insert(position, key);
}

void StationList::removeFavourite(int position)
{
    content.favourites.removeAt(position);
}

namespace {

// Two ensembles of one frequency, two services of one id in an ensemble, or two FM
// stations of one frequency.
bool hasRepeats(const StationListData &list)
{
    QSet<quint32> frequencies;
    frequencies.reserve(list.ensembles.size());
    std::vector<quint32> serviceIds;
    for (const DabEnsemble &ensemble : list.ensembles) {
        if (frequencies.contains(ensemble.frequency))
            return true;
        frequencies.insert(ensemble.frequency);
        // Service ids need only be unique within one ensemble, so the vector is cleared for each
        // ensemble and then sorted, and two equal neighbours mark a repeat.
        serviceIds.clear();
        for (const DabService &service : ensemble.services)
            serviceIds.push_back(service.serviceId);
        std::sort(serviceIds.begin(), serviceIds.end());
        if (std::adjacent_find(serviceIds.begin(), serviceIds.end()) != serviceIds.end())
            return true;
    }
    frequencies.clear();
    frequencies.reserve(list.stations.size());
    for (const FmStation &station : list.stations) {
        if (frequencies.contains(station.frequency))
            return true;
        frequencies.insert(station.frequency);
    }
    return false;
}

} // namespace

bool StationList::load()
{
    // The old content and its lookups are dropped first, so every early return below leaves an
    // empty list.
    content = StationListData();
    changed();
    QByteArray text;
    switch (StationFile::readText(StationFile::path(), &text)) {
    // No file, or an empty one, is a fresh start: there is nothing to keep aside, and false
    // because there is nothing to write back.
    case StationFile::ReadStatus::Missing:
    case StationFile::ReadStatus::Empty:
        return false;
    case StationFile::ReadStatus::Unreadable:
        // keepAside makes the next save() move the file away before writing, so a file that could
        // not be read is not lost.
        keepAside = KeepAside::Unreadable;
        return false;
    case StationFile::ReadStatus::TooLarge:
        keepAside = KeepAside::TooLarge;
        return false;
    case StationFile::ReadStatus::Read:
        break;
    }

    // qCDebug makes the line (a copy of the whole text) only while the category is on.
    qCDebug(lcStations) << "read json: " << QString::fromUtf8(text);
    StationDocument::ReadResult read = StationDocument::read(text);
    if (!read.parsed) {
        keepAside = KeepAside::Unreadable;
        return false;
    }

    // Older versions wrote repeats: merge them as scan results are merged. A list without
    // repeats, as this version writes it, is taken as it is.
    const bool repeats = hasRepeats(read.list);
    if (repeats) {
        // content is empty here, so every addition is a new ensemble. Repeats of one frequency
        // come back as one ensemble with the label of the first and the services of all, each id
        // once. Ensembles at 225648 holding A, B and then B, C become one ensemble holding A, B,
        // C.
        for (const DabAddition &addition : dabAdditions(read.list.ensembles)) {
            if (addition.existing < 0)
                insertEnsemble(content.ensembles.size(), addition.ensemble);
            else
                insertServices(addition.existing, content.ensembles.at(addition.existing).services.size(),
                               addition.ensemble.services);
        }
        // Goes into the empty station vector; the first station of each frequency stays.
        insertStations(0, fmAdditions(read.list.stations));
    } else {
        // The vectors are moved rather than copied, and they bypass the insert methods, so
        // changed() must drop the lookups by hand.
        content.ensembles = std::move(read.list.ensembles);
        content.stations = std::move(read.list.stations);
        changed();
    }
    // A favourite is kept only if its station is listed and it is not kept already; contains()
    // rebuilds the lookups from the new content.
    for (const StationKey &key : qAsConst(read.list.favourites))
        if (contains(key) && favouriteIndex(key) < 0)
            content.favourites.append(key);
    // Dropped favourites make the two counts differ, so the file then needs writing back as well.
    return repeats || read.list.favourites.size() != content.favourites.size();
}

bool StationList::save()
{
    const QString path = StationFile::path();
    // Only a file still at the path is moved aside; if it is gone, there is nothing to keep and
    // the save goes ahead.
    if (keepAside != KeepAside::No && QFile::exists(path)) {
        const bool tooLarge = keepAside == KeepAside::TooLarge;
        const QString megabytes = QString::number(StationFile::MaxBytes / (1024 * 1024));
        const QString aside = StationFile::moveAside(path);
        // An empty name means the move failed. keepAside stays set and nothing is written, so the
        // file is not overwritten and the next save tries the move again.
        if (aside.isEmpty()) {
            unsaved = true;
            emit notice(tooLarge ? tr("The station list file %1 is larger than %2 MB, so it was not read, nor "
                                      "could it be moved aside: your stations are not saved.").arg(path, megabytes)
                                 : tr("The station list file %1 could not be read, nor moved aside: "
                                      "your stations are not saved.").arg(path));
            return false;
        }
        emit notice(tooLarge ? tr("The station list file is larger than %1 MB, far more than any station list "
                                  "takes, so it was not read; it was kept as %2.").arg(megabytes, aside)
                             : tr("The station list file could not be read; it was kept as %1.").arg(aside));
    }
    keepAside = KeepAside::No;

    const QByteArray text = StationDocument::build(content);
    // Made only while the category is on, as every qCDebug line.
    qCDebug(lcStations) << "SAVING JSON: " << QString::fromUtf8(text);
    qCDebug(lcStations) << "saving to " << path;
    QString error;
    if (!StationFile::write(path, text, &error)) {
        // The failure is reported once: while unsaved stays true, later failures stay silent, and
        // the first success after them says the list is saved again.
        if (!unsaved)
            emit notice(tr("The station list could not be saved (%1). The list is kept and saved "
                           "again at the next change.").arg(error));
        unsaved = true;
        return false;
    }
    if (unsaved)
        emit notice(tr("The station list is saved again."));
    unsaved = false;
    emit saved();
    return true;
}

bool StationList::saveIfUnsaved()
{
    // Short-circuits: returns true without writing when nothing is pending.
    return !unsaved || save();
}
