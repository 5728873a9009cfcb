// Helpers for the station list tests: station values as scans find them, a home directory
// of the test's own, the debug lines the code writes, and
// a readable outline of a model's rows.
#pragma once

#include "stations/radioviewmodel.h"

#include <QAbstractItemModelTester>
#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtGlobal>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

// The fields of a service record that RecordStore makes.
struct ServiceFields {
    quint32 serviceId;
    const char *label;
    std::vector<quint16> componentIds = {};
    int componentCount = AllComponents;
    static constexpr int AllComponents = 1000;   // as many as componentIds holds
    quint8 index = 0;
};

// Station values as a scan finds them: services from the tuner's records, ensembles and FM
// stations with their fields.
class RecordStore
{
public:
    DabService service(const ServiceFields &wanted)
    {
        quandrel::dab_service record{};
        record.index = wanted.index;
        qstrncpy(record.label, wanted.label, sizeof record.label);
        record.serviceId = wanted.serviceId;
        for (size_t i = 0; i < wanted.componentIds.size() && i < 10; ++i)
            record.componentIds[i] = wanted.componentIds[i];
        record.componentCount = qint8(wanted.componentCount == ServiceFields::AllComponents
                                          ? int(wanted.componentIds.size())
                                          : wanted.componentCount);
        return DabService::fromRecord(record);
    }

    DabEnsemble ensemble(quint32 frequency, const QString &label,
                         std::initializer_list<ServiceFields> serviceFields = {})
    {
        DabEnsemble ensemble;
        ensemble.frequency = frequency;
        ensemble.label = label;
        for (const ServiceFields &wanted : serviceFields)
            ensemble.services.append(service(wanted));
        return ensemble;
    }

    FmStation station(quint32 frequency, const QString &name = QString())
    {
        FmStation station;
        station.frequency = frequency;
        station.name = name;
        return station;
    }
};

// Collects the debug lines written while it exists.
class DebugCapture
{
public:
    DebugCapture()
    {
        current = this;
        QLoggingCategory::setFilterRules(QStringLiteral("velmora.*.debug=true"));
        previous = qInstallMessageHandler(&DebugCapture::handle);
    }
    ~DebugCapture()
    {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        current = nullptr;
    }

    int count(const QString &line) const { return lines.count(line); }
    QStringList startingWith(const QString &prefix) const
    {
        QStringList found;
        for (const QString &line : lines)
            if (line.startsWith(prefix))
                found.append(line);
        return found;
    }

    QStringList lines;

private:
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (current)
            current->lines.append(message);
    }
    static inline DebugCapture *current = nullptr;
    QtMessageHandler previous;
};

// Points HOME at a fresh empty directory for as long as it exists; the settings go below
// it too.
class TemporaryHome
{
public:
    TemporaryHome()
        : savedHome(qgetenv("HOME"))
        , savedConfig(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", dir.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
    }
    ~TemporaryHome()
    {
        qputenv("HOME", savedHome);
        if (!savedConfig.isNull())
            qputenv("XDG_CONFIG_HOME", savedConfig);
    }

    QString path() const { return dir.path(); }
    QString stationFile() const { return dir.path() + "/.radio_stations.json"; }
    bool hasStationFile() const { return QFile::exists(stationFile()); }

    QByteArray stationFileBytes() const
    {
        QFile file(stationFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeStationFile(const QByteArray &bytes) const
    {
        QFile file(stationFile());
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
    }

private:
    QTemporaryDir dir;
    QByteArray savedHome;
    QByteArray savedConfig;
};

// The container the station file uses: big-endian count, text, zero byte.
inline QByteArray stationContainer(const QByteArray &jsonText)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(quint32(jsonText.size() + 1), bytes.data());
    return bytes + jsonText + '\0';
}

// The JSON text inside a container, or a null array when it is not one.
inline QByteArray containerText(const QByteArray &bytes)
{
    if (bytes.size() < 5 || !bytes.endsWith('\0'))
        return QByteArray();
    if (qFromBigEndian<quint32>(bytes.constData()) != quint32(bytes.size() - 4))
        return QByteArray();
    return bytes.mid(4, bytes.size() - 5);
}

// The rows under parent as "text[children],text": e.g. "DAB[Mux[A,B]],FM[87600]".
inline QString outline(const QAbstractItemModel &model, const QModelIndex &parent = QModelIndex())
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        QString text = model.data(index).toString();
        if (model.rowCount(index) > 0)
            text += "[" + outline(model, index) + "]";
        rows.append(text);
    }
    return rows.join(",");
}

inline radioTreeItem *itemAt(const QModelIndex &index)
{
    return static_cast<radioTreeItem *>(index.internalPointer());
}

// The row at a path of row numbers from the top.
inline QModelIndex rowAt(const QAbstractItemModel &model, std::initializer_list<int> path)
{
    QModelIndex index;
    for (int row : path)
        index = model.index(row, 0, index);
    return index;
}

// The saved document's top-level object, or an empty one when the file is no container.
inline QJsonObject documentOf(const QByteArray &fileBytes)
{
    return QJsonDocument::fromJson(containerText(fileBytes)).object();
}

// A model watched by Qt's model tester for its whole life.
struct TestedModel {
    RadioViewModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
};
