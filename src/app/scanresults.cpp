/*
 * Turns what a scan found into values for the station list: each DAB ensemble with its frequency,
 * label and services, and each FM station with its frequency and name, in the order found.
 */
#include "app/scanresults.h"

QVector<DabEnsemble> stationValues(const QVector<dabtransponder>& ensembles)
{
    QVector<DabEnsemble> values;
    values.reserve(ensembles.size());
    for (const dabtransponder& found : ensembles) {
        DabEnsemble ensemble;
        ensemble.frequency = found.frequency;
        ensemble.label = found.label;
        ensemble.services.reserve(found.services.size());
        // Each service record becomes a list value through DabService::fromRecord.
        for (const dab_service& service : found.services)
            ensemble.services.append(DabService::fromRecord(service));
        values.append(ensemble);
    }
    return values;
}

QVector<FmStation> stationValues(const QVector<fmfrequency>& stations)
{
    QVector<FmStation> values;
    values.reserve(stations.size());
    // An empty scan gives an empty vector.
    for (const fmfrequency& found : stations) {
        FmStation station;
        station.frequency = found.frequency;
        station.name = found.name;
        values.append(station);
    }
    return values;
}
