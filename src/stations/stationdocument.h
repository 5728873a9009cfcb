// The JSON document of the station list: built from the station tree for saving, and
// turned back into scan records on loading.
#pragma once

#include "stations/stationrecords.h"

#include <QByteArray>
#include <QJsonDocument>

class radioTreeItem;

namespace StationDocument {

// A service record holds at most this many component ids.
constexpr int MaxComponents = 10;
// A service label holds at most this many bytes before its zero byte.
constexpr int MaxLabelBytes = 16;

// {"d": ensembles, "r": FM stations}, each key only when it has entries. Either header
// may be none.
QJsonDocument build(const radioTreeItem *dabHeader, const radioTreeItem *fmHeader);

// New records for everything in the text. Text that is not a JSON object, and members
// of the wrong type, give empty or zero values rather than errors.
StationRecords read(const QByteArray &jsonText);

} // namespace StationDocument
