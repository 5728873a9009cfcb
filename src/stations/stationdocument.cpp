/*
 * Turns the station list's values into the JSON document and back. build() walks the FM stations,
 * the ensembles with their services, and the favourites, turns each into a small array or object
 * by position, and drops empty lists. read() parses the text whole and hands each member's
 * elements to the read helpers, which accept short entries and wrongly typed values by keeping
 * defaults. Service ids travel as hexadecimal text, frequencies and counts as JSON numbers, so
 * both directions must agree on the positions set out in serviceEntry and stationEntry.
 */
#include "stations/stationdocument.h"

#include "common/logging.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

namespace StationDocument {

namespace {

const QString FavouritesKey = QStringLiteral("favourites");

// Lower-case hexadecimal without a prefix: 0x1A2B is written "1a2b", and serviceIdFromHex reads it
// back.
QString serviceIdText(quint32 serviceId)
{
    return QString::number(serviceId, 16);
}

// Positions: 0 the index, 1 the hex service id, 2 the component count, 3 the ids, 4 the broadcast
// label, and 5 the listener's name only when there is one, so an entry without that name keeps the
// five-element form.
QJsonArray serviceEntry(const DabService &service)
{
    // A count above the record's capacity is cut, so the ids are never read past their end.
    const int count = qMin(int(service.componentCount), MaxComponentIds);
    QJsonArray componentIds;
    for (int i = 0; i < count; ++i)
        componentIds.append(int(service.componentIds[size_t(i)]));

    QJsonArray entry;
    entry.append(int(service.index));
    entry.append(serviceIdText(service.serviceId));
    entry.append(count);
    entry.append(componentIds);
    entry.append(service.label());
    if (!service.userName.isEmpty())
        entry.append(service.userName);
    return entry;
}

// E is the ensemble label, F its frequency and L the service entries, the keys readEnsemble looks
// up.
QJsonObject ensembleObject(const DabEnsemble &ensemble)
{
    QJsonArray services;
    for (const DabService &service : ensemble.services)
        services.append(serviceEntry(service));

    QJsonObject object;
    object.insert("E", ensemble.label);
    object.insert("F", qint64(ensemble.frequency));
    object.insert("L", services);
    return object;
}

QJsonArray stationEntry(const FmStation &station)
{
    // Without a listener's name the entry is [frequency, name]; with one the name moves to
    // position 2, which readStation recognises by a string at that position.
    if (station.userName.isEmpty())
        return QJsonArray{qint64(station.frequency), station.name};
    return QJsonArray{qint64(station.frequency), station.userName, station.name};
}

QJsonArray favouriteEntry(const StationKey &key)
{
    // An FM favourite is [frequency] alone; readFavourite takes any one-element entry for FM and
    // anything longer for DAB.
    if (key.fm)
        return QJsonArray{qint64(key.frequency)};
    return QJsonArray{qint64(key.frequency), serviceIdText(key.serviceId)};
}

// The element at position, or an undefined value past the end.
QJsonValue element(const QJsonArray &array, int position)
{
    return position < array.size() ? array.at(position) : QJsonValue(QJsonValue::Undefined);
}

// A JSON number without a fraction, else 0.
qint64 wholeNumber(const QJsonValue &value)
{
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::trunc(number) != number || std::fabs(number) > 9.0e15)
        return 0;
    return qint64(number);
}

quint32 serviceIdFromHex(const QJsonValue &value)
{
    bool ok = false;
    // A text that is not hexadecimal, or a value that is not a string, gives 0.
    const uint id = value.toString().toUInt(&ok, 16);
    return ok ? id : 0;
}

DabService readService(const QJsonValue &value)
{
    qCDebug(lcStations) << "new service: ";
    DabService service;
    const QJsonArray entry = value.toArray();

    // Each field is read only when the entry reaches it, so a short entry leaves the rest at the
    // DabService defaults.
    if (entry.size() > 0) {
        const qint64 index = wholeNumber(entry.at(0));
        // Only the low byte is kept: 300 becomes 44.
        service.index = quint8(index);
        qCDebug(lcStations) << "ItemID: " << index;
    }
    if (entry.size() > 1) {
        const QJsonValue id = entry.at(1);
        service.serviceId = serviceIdFromHex(id);
        qCDebug(lcStations) << "serviceID: " << id.toString();
    }
    if (entry.size() > 2) {
        const QJsonValue count = entry.at(2);
        // The count also keeps only its low byte before the cap: 260 becomes 4.
        service.componentCount = qint8(quint8(wholeNumber(count)));
        if (service.componentCount > MaxComponentIds)
            service.componentCount = MaxComponentIds;
        qCDebug(lcStations) << "ncomp: " << count.toString() << int(service.componentCount);
    }
    if (entry.size() > 3) {
        const QJsonArray ids = entry.at(3).toArray();
        // At most MaxComponentIds ids are stored, however many the array holds or the count says.
        const int count = qMin(ids.size(), MaxComponentIds);
        for (int i = 0; i < count; ++i)
            service.componentIds[size_t(i)] = quint16(wholeNumber(ids.at(i)));
    }
    if (entry.size() > 4) {
        const QString name = entry.at(4).toString();
        service.setLabel(name);
        qCDebug(lcStations) << "Station Name: " << name;
    }
    if (entry.size() > 5)
        service.userName = entry.at(5).toString();
    return service;
}

FmStation readStation(const QJsonValue &value)
{
    FmStation station;
    const QJsonArray entry = value.toArray();
    station.frequency = quint32(wholeNumber(element(entry, 0)));
    // A third element that is not a string is ignored, and position 1 is read as the name.
    if (entry.size() > 2 && entry.at(2).isString()) {
        station.userName = entry.at(1).toString();
        station.name = entry.at(2).toString();
    } else {
        station.name = element(entry, 1).toString();
    }
    qCDebug(lcStations) << "adding fm station";
    return station;
}

StationKey readFavourite(const QJsonValue &value)
{
    const QJsonArray entry = value.toArray();
    const quint32 frequency = quint32(wholeNumber(element(entry, 0)));
    if (entry.size() == 1)
        return StationKey::fmStation(frequency);
    return StationKey::dab(frequency, serviceIdFromHex(element(entry, 1)));
}

DabEnsemble readEnsemble(const QJsonValue &value)
{
    DabEnsemble ensemble;
    const QJsonObject object = value.toObject();
    ensemble.label = object.value("E").toString();
    qCDebug(lcStations) << "setting" << ensemble.label;
    ensemble.frequency = quint32(wholeNumber(object.value("F")));
    qCDebug(lcStations) << "loaded Ensemble" << object.value("E");

    const QJsonArray services = object.value("L").toArray();
    qCDebug(lcStations) << "ID: " << element(services, 0).toString() << "SID: "
                        << element(services, 1).toString();
    ensemble.services.reserve(services.size());
    // An element that is not an array still adds a service, with default values.
    for (const QJsonValue serviceValue : services)
        ensemble.services.append(readService(serviceValue));
    return ensemble;
}

} // namespace

QByteArray build(const StationListData &list)
{
    // The FM stations are gone through first, the ensembles after, though the members
    // stand in key order: "d", "favourites", "r".
    QJsonArray stations;
    for (const FmStation &station : list.stations) {
        qCDebug(lcStations) << "saving frequency" << station.frequency;
        stations.append(stationEntry(station));
    }
    if (!list.ensembles.isEmpty())
        qCDebug(lcStations) << "there are Ensembles: " << list.ensembles.size();
    QJsonArray ensembles;
    for (int row = 0; row < list.ensembles.size(); ++row) {
        qCDebug(lcStations) << "iterating: " << row;
        ensembles.append(ensembleObject(list.ensembles.at(row)));
    }
    QJsonArray favourites;
    for (const StationKey &key : list.favourites)
        favourites.append(favouriteEntry(key));

    // A list without entries is left out.
    QJsonObject document;
    if (!ensembles.isEmpty())
        document.insert(QStringLiteral("d"), ensembles);
    if (!favourites.isEmpty())
        document.insert(FavouritesKey, favourites);
    if (!stations.isEmpty())
        document.insert(QStringLiteral("r"), stations);
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

ReadResult read(const QByteArray &jsonText)
{
    ReadResult result;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(jsonText, &error);
    if (error.error != QJsonParseError::NoError) {
        qCDebug(lcStations) << "the station list is not JSON:" << error.errorString() << "at" << error.offset;
        return result;
    }
    if (!document.isObject()) {
        qCDebug(lcStations) << "the station list is not a JSON object";
        return result;
    }
    // Set only after both checks, so parsed separates a JSON object, even an empty one, from text
    // that is not.
    result.parsed = true;
    const QJsonObject object = document.object();
    StationListData &list = result.list;
    // An absent member reads as an empty array, so each list loads independently of the others.
    for (const QJsonValue value : object.value(QStringLiteral("r")).toArray())
        list.stations.append(readStation(value));
    for (const QJsonValue value : object.value(QStringLiteral("d")).toArray())
        list.ensembles.append(readEnsemble(value));
    for (const QJsonValue value : object.value(FavouritesKey).toArray())
        list.favourites.append(readFavourite(value));
    return result;
}

} // namespace StationDocument
