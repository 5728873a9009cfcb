// Scan records made by the station file reader. Unlike the worker's records, which the
// worker keeps, these have no other owner: whoever holds this set frees them with it.
#pragma once

#include "worker/scanrecords.h"

#include <QVector>

#include <memory>
#include <vector>

struct StationRecords {
    std::vector<std::unique_ptr<dabtransponder>> ensembles;
    std::vector<std::unique_ptr<dab_service>> services;   // those of every ensemble above
    std::vector<std::unique_ptr<fmfrequency>> stations;

    QVector<dabtransponder *> ensembleList() const
    {
        QVector<dabtransponder *> list;
        list.reserve(int(ensembles.size()));
        for (const auto &ensemble : ensembles)
            list.append(ensemble.get());
        return list;
    }

    QVector<fmfrequency *> stationList() const
    {
        QVector<fmfrequency *> list;
        list.reserve(int(stations.size()));
        for (const auto &station : stations)
            list.append(station.get());
        return list;
    }
};
