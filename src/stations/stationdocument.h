// The JSON document of the station list: built from the list's values for saving, and
// read back into values on loading. What an older reader knows stays where it was: the
// ensembles under "d" and the FM stations under "r", each entry with its positions. What
// is new goes where such a reader looks no further: the listener's name of a service at
// position 5 of its entry, of an FM station at position 1 (the learned name then moves to
// position 2), and the favourites under a key of their own.
#pragma once

#include "stations/jsonpieces.h"
#include "stations/stationvalues.h"

#include <QByteArray>

namespace StationDocument {

// The indented JSON text of the list.
QByteArray build(const StationListData &list);

struct ReadResult {
    StationListData list;
    bool parsed = false;   // the text was a JSON object
};

// How the entries of the lists are read. Both ways give the same values for every text.
enum class Entries {
    // The forms this program writes straight from the text (EntryReader), any other entry
    // parsed as JSON.
    ReadDirectly,
    // Every entry parsed as JSON, with a debug line for each of its steps.
    ParsedAsJson,
};

// Text that is not a JSON object, and members of the wrong type, give empty or zero
// values rather than errors.
ReadResult read(const QByteArray &jsonText, Entries entries = Entries::ReadDirectly);
// The same for a text that comes a part at a time.
ReadResult read(const JsonPieces::Source &source, Entries entries = Entries::ReadDirectly);

} // namespace StationDocument
