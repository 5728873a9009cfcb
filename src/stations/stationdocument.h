// The JSON document of the station list: built from the list's values for saving, and
// read back into values on loading. What an older reader knows stays where it was: the
// ensembles under "d" and the FM stations under "r", each entry with its positions. What
// is new goes where such a reader looks no further: the listener's name of a service at
// position 5 of its entry, of an FM station at position 1 (the learned name then moves to
// position 2), and the favourites under a key of their own.
#pragma once

#include "stations/stationvalues.h"

#include <QByteArray>

namespace StationDocument {

// The indented JSON text of the list, as QJsonDocument writes it.
QByteArray build(const StationListData &list);

struct ReadResult {
    StationListData list;
    bool parsed = false;   // the text was a JSON object
};

// The list a JSON text holds, parsed whole by QJsonDocument. Text that is not a JSON
// object gives an empty list that is not parsed; members of the wrong type give empty or
// zero values rather than errors. A key given twice counts with its last value.
ReadResult read(const QByteArray &jsonText);

} // namespace StationDocument
