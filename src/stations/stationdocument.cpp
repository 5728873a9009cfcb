#include "stations/stationdocument.h"

#include "common/logging.h"
#include "common/utf8cut.h"
#include "stations/radiotreeitem.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <cstring>

namespace StationDocument {

namespace {

QString labelText(const dab_service &service)
{
    return QString::fromUtf8(service.label, int(qstrnlen(service.label, MaxLabelBytes)));
}

QJsonArray serviceEntry(const dab_service &service)
{
    // A count above the record's capacity is cut, so the ids are never read past their end.
    const int count = qMin(int(service.componentCount), MaxComponents);
    QJsonArray componentIds;
    for (int i = 0; i < count; ++i)
        componentIds.append(int(service.componentIds[i]));

    QJsonArray entry;
    entry.append(int(service.index));
    entry.append(QString::asprintf("%x", unsigned(service.serviceId)));
    entry.append(count);
    entry.append(componentIds);
    entry.append(labelText(service));
    return entry;
}

QJsonObject ensembleObject(const radioTreeItem &ensembleRow)
{
    QJsonArray services;
    for (const radioTreeItem *serviceRow : ensembleRow.children)
        services.append(serviceEntry(*serviceRow->service));

    QJsonObject ensemble;
    ensemble.insert("E", ensembleRow.ensembleName);
    ensemble.insert("F", qint64(ensembleRow.transponder->frequency));
    ensemble.insert("L", services);
    return ensemble;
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

// At most MaxLabelBytes bytes of the UTF-8 form, never ending inside a character.
void setLabel(dab_service &service, const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    const int length = utf8CutLength(utf8, MaxLabelBytes);
    std::memcpy(service.label, utf8.constData(), size_t(length));
    service.label[length] = '\0';
}

std::unique_ptr<dab_service> readService(const QJsonValue &value)
{
    qCDebug(lcStations) << "new service: ";
    auto service = std::make_unique<dab_service>();   // every byte zero
    const QJsonArray entry = value.toArray();

    if (entry.size() > 0) {
        const qint64 index = wholeNumber(element(entry, 0));
        service->index = quint8(index);
        qCDebug(lcStations) << "ItemID: " << index;
    }
    if (entry.size() > 1) {
        const QJsonValue id = entry.at(1);
        service->serviceId = serviceIdFromHex(id);
        qCDebug(lcStations) << "serviceID: " << id.toString();
    }
    if (entry.size() > 2) {
        const QJsonValue count = entry.at(2);
        service->componentCount = qint8(quint8(wholeNumber(count)));
        if (service->componentCount > MaxComponents)
            service->componentCount = MaxComponents;
        qCDebug(lcStations) << "ncomp: " << count.toString() << int(service->componentCount);
    }
    if (entry.size() > 3) {
        const QJsonArray ids = entry.at(3).toArray();
        const int count = qMin(ids.size(), MaxComponents);
        for (int i = 0; i < count; ++i)
            service->componentIds[i] = quint16(wholeNumber(ids.at(i)));
    }
    if (entry.size() > 4) {
        const QString name = entry.at(4).toString();
        setLabel(*service, name);
        qCDebug(lcStations) << "Station Name: " << name;
    }
    return service;
}

} // namespace

QJsonDocument build(const radioTreeItem *dabHeader, const radioTreeItem *fmHeader)
{
    QJsonObject document;
    QJsonArray ensembles;
    QJsonArray stations;

    if (fmHeader) {
        for (const radioTreeItem *stationRow : fmHeader->children) {
            const fmfrequency &station = *stationRow->fmStation;
            qCDebug(lcStations) << "saving frequency" << station.frequency;
            stations.append(QJsonArray{qint64(station.frequency), station.name});
        }
    }
    if (dabHeader) {
        qCDebug(lcStations) << "there are Ensembles: " << dabHeader->childCount();
        for (int row = 0; row < dabHeader->childCount(); ++row) {
            qCDebug(lcStations) << "iterating: " << row;
            ensembles.append(ensembleObject(*dabHeader->children.at(row)));
        }
    }

    if (!ensembles.isEmpty())
        document.insert("d", ensembles);
    if (!stations.isEmpty())
        document.insert("r", stations);
    return QJsonDocument(document);
}

StationRecords read(const QByteArray &jsonText)
{
    StationRecords records;
    const QJsonObject document = QJsonDocument::fromJson(jsonText).object();

    for (const QJsonValue value : document.value("r").toArray()) {
        auto station = std::make_unique<fmfrequency>();
        const QJsonArray entry = value.toArray();
        station->frequency = quint32(wholeNumber(element(entry, 0)));
        station->name = element(entry, 1).toString();
        qCDebug(lcStations) << "adding fm station";
        records.stations.push_back(std::move(station));
    }

    for (const QJsonValue value : document.value("d").toArray()) {
        auto ensemble = std::make_unique<dabtransponder>();
        const QJsonObject object = value.toObject();
        ensemble->label = object.value("E").toString();
        qCDebug(lcStations) << "setting" << ensemble->label;
        ensemble->frequency = quint32(wholeNumber(object.value("F")));
        qCDebug(lcStations) << "loaded Ensemble" << object.value("E");

        const QJsonArray services = object.value("L").toArray();
        qCDebug(lcStations) << "ID: " << element(services, 0).toString() << "SID: "
                 << element(services, 1).toString();
        for (const QJsonValue serviceValue : services) {
            std::unique_ptr<dab_service> service = readService(serviceValue);
            ensemble->services.append(service.get());
            records.services.push_back(std::move(service));
        }
        records.ensembles.push_back(std::move(ensemble));
    }
    return records;
}

} // namespace StationDocument
