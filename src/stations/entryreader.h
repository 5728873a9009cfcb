// Reads the entries of the station list file in the forms this program writes them,
// straight from the text in one pass, without building JSON values: an ensemble object
// {"E","F","L"} with its service arrays [index, "hex id", count, [ids], "label"(, "name")],
// an FM station [kHz, "name"(, "name")] and a favourite [kHz(, "hex id")]. A big list is
// mostly such entries, and parsing each with QJsonDocument was most of its loading time.
//
// An entry in any other form is not read here: escapes and characters this reader does not
// decode, other or repeated keys, fractions, exponents and long numbers, values of other
// types, more elements than the writer writes. The caller then parses the entry as JSON.
// What the reader makes of an entry it reads is exactly what the JSON path makes of it.
#pragma once

#include "stations/stationvalues.h"

#include <QByteArray>
#include <QVector>

class EntryReader
{
public:
    // Each reads the entry whose text starts at begin (white space before it allowed) and
    // ends before end, into the value given; returns where the entry's text ends, or null
    // when the entry is left to the JSON path (then the value is unchanged).
    const char *readEnsemble(const char *begin, const char *end, DabEnsemble &ensemble);
    const char *readStation(const char *begin, const char *end, FmStation &station);
    const char *readFavourite(const char *begin, const char *end, StationKey &key);

private:
    QVector<DabService> services;   // the services of the ensemble being read
    QByteArray decoded;             // a string with escapes, as UTF-8
};
