// What a scan found, as values of the station list.
#pragma once

#include "stations/stationvalues.h"
#include "worker/tunerstatus.h"

QVector<DabEnsemble> stationValues(const QVector<dabtransponder>& ensembles);
QVector<FmStation> stationValues(const QVector<fmfrequency>& stations);
