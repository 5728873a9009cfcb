// What the scans find: DAB ensembles with their services, and FM stations.
// The worker's result lists own these records; the station list model points at them.
#pragma once

#include "device/bandplan.h"
#include "device/requests.h"

#include <QString>
#include <QVector>

// One service of an ensemble: a byte copy of the request 111 record (exactly 43 bytes).
using dab_service = quandrel::dab_service;

// One DAB ensemble on one Band III channel.
struct dabtransponder {
    quint32 frequency = 0;          // kHz
    QString label;                  // ensemble label, empty until listed or loaded
    QVector<dab_service*> services; // in listing order; not owned by the record
};

// One FM station.
struct fmfrequency {
    quint32 frequency;              // kHz; every creator sets it at once
    QString name;                   // empty for stations found by a scan
};
