#include "stations/stationdocument.h"

#include "common/logging.h"
#include "stations/entryreader.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <cstring>

namespace StationDocument {

namespace {

const QString FavouritesKey = QStringLiteral("favourites");

QString serviceIdText(quint32 serviceId)
{
    return QString::number(serviceId, 16);
}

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
    if (station.userName.isEmpty())
        return QJsonArray{qint64(station.frequency), station.name};
    return QJsonArray{qint64(station.frequency), station.userName, station.name};
}

QJsonArray favouriteEntry(const StationKey &key)
{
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
    const uint id = value.toString().toUInt(&ok, 16);
    return ok ? id : 0;
}

DabService readService(const QJsonValue &value)
{
    qCDebug(lcStations) << "new service: ";
    DabService service;
    const QJsonArray entry = value.toArray();

    if (entry.size() > 0) {
        const qint64 index = wholeNumber(entry.at(0));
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
        service.componentCount = qint8(quint8(wholeNumber(count)));
        if (service.componentCount > MaxComponentIds)
            service.componentCount = MaxComponentIds;
        qCDebug(lcStations) << "ncomp: " << count.toString() << int(service.componentCount);
    }
    if (entry.size() > 3) {
        const QJsonArray ids = entry.at(3).toArray();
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

} // namespace

namespace {

// The indented text of one entry, as QJsonDocument writes it, set `indent` spaces deeper:
// its strings hold no line breaks (they are written as \n), so every line break of the
// text starts a line of its own.
void appendIndented(QByteArray &out, const QByteArray &json, int indent)
{
    const QByteArray pad(indent, ' ');
    const char *at = json.constData();
    const char *end = at + json.size() - 1;   // without the final line break
    out += pad;
    while (at < end) {
        const char *lineEnd = static_cast<const char *>(std::memchr(at, '\n', size_t(end - at)));
        if (!lineEnd) {
            out.append(at, int(end - at));
            break;
        }
        out.append(at, int(lineEnd - at) + 1);
        out += pad;
        at = lineEnd + 1;
    }
}

// One member of the top-level object whose value is a list, written entry by entry; a
// list without entries is left out.
template <typename Entry>
void appendList(QByteArray &out, const char *key, int count, Entry entryText)
{
    if (count == 0)
        return;
    if (out.size() > 2)   // after "{\n" and an earlier member
        out += ",\n";
    out += "    \"";
    out += key;
    out += "\": [\n";
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            out += ",\n";
        appendIndented(out, entryText(i), 8);
    }
    out += "\n    ]";
}

} // namespace

// The text QJsonDocument would write for the whole list, made an entry at a time: the
// list never stands in memory as one document. The members stand in key order.
QByteArray build(const StationListData &list)
{
    // The FM stations are gone through first, the ensembles after, but written after them.
    QByteArray stations("{\n");
    appendList(stations, "r", list.stations.size(), [&](int i) {
        const FmStation &station = list.stations.at(i);
        qCDebug(lcStations) << "saving frequency" << station.frequency;
        return QJsonDocument(stationEntry(station)).toJson(QJsonDocument::Indented);
    });

    QByteArray out("{\n");
    if (!list.ensembles.isEmpty())
        qCDebug(lcStations) << "there are Ensembles: " << list.ensembles.size();
    appendList(out, "d", list.ensembles.size(), [&](int row) {
        qCDebug(lcStations) << "iterating: " << row;
        return QJsonDocument(ensembleObject(list.ensembles.at(row))).toJson(QJsonDocument::Indented);
    });
    appendList(out, "favourites", list.favourites.size(), [&](int i) {
        return QJsonDocument(favouriteEntry(list.favourites.at(i))).toJson(QJsonDocument::Indented);
    });
    if (stations.size() > 2) {
        if (out.size() > 2)
            out += ",\n";
        out.append(stations.constData() + 2, stations.size() - 2);
    }
    if (out.size() > 2)
        out += "\n";
    out += "}\n";
    return out;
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
    for (const QJsonValue serviceValue : services)
        ensemble.services.append(readService(serviceValue));
    return ensemble;
}

namespace {

// The lists are read an entry at a time, so that a big list never stands in memory as
// one parsed document. A key given twice counts with its last value, as in a QJsonObject.
template <typename Text>
ReadResult readText(const Text &text, Entries entries)
{
    ReadResult result;
    StationListData &list = result.list;
    const QString ensemblesKey = QStringLiteral("d");
    const QString stationsKey = QStringLiteral("r");
    auto clear = [&](const QString &key) {
        if (key == ensemblesKey)
            list.ensembles.clear();
        else if (key == stationsKey)
            list.stations.clear();
        else if (key == FavouritesKey)
            list.favourites.clear();
    };
    JsonPieces::Handlers handlers;
    handlers.split = QStringList{ensemblesKey, stationsKey, FavouritesKey};
    handlers.member = [&](const QString &key, const QJsonValue &) { clear(key); };
    handlers.arrayStarts = clear;
    handlers.element = [&](const QString &key, const QJsonValue &value) {
        if (key == ensemblesKey)
            list.ensembles.append(readEnsemble(value));
        else if (key == stationsKey)
            list.stations.append(readStation(value));
        else
            list.favourites.append(readFavourite(value));
    };
    EntryReader reader;
    if (entries == Entries::ReadDirectly) {
        handlers.elementText = [&](const QString &key, const char *begin, const char *end) -> const char * {
            const char *entryEnd;
            if (key == ensemblesKey) {
                DabEnsemble ensemble;
                if ((entryEnd = reader.readEnsemble(begin, end, ensemble)))
                    list.ensembles.append(std::move(ensemble));
            } else if (key == stationsKey) {
                FmStation station;
                if ((entryEnd = reader.readStation(begin, end, station)))
                    list.stations.append(std::move(station));
            } else {
                StationKey favourite;
                if ((entryEnd = reader.readFavourite(begin, end, favourite)))
                    list.favourites.append(favourite);
            }
            return entryEnd;
        };
    }
    result.parsed = JsonPieces::readObject(text, handlers);
    if (!result.parsed)
        result.list = StationListData();
    return result;
}

} // namespace

ReadResult read(const QByteArray &jsonText, Entries entries)
{
    return readText(jsonText, entries);
}

ReadResult read(const JsonPieces::Source &source, Entries entries)
{
    return readText(source, entries);
}

} // namespace StationDocument
