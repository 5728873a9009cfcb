// What the channel list remembers beside the stations: the station that played last, which
// branches of the tree were open, where the selection was and how the rows are sorted. Kept
// in a settings file of the user's configuration folder, read and written anew at every call.
#pragma once

#include "stations/stationvalues.h"

#include <QString>
#include <QStringList>

namespace StationSettings {

// "<configuration folder>/velmora/radio.conf".
QString path();

StationKey lastStation();
void setLastStation(const StationKey &key);

// Names of the open branches: "Favourites", "DAB", "FM", or an ensemble's frequency.
QStringList openBranches();
void setOpenBranches(const QStringList &branches);
// The selected row: a station key, a branch name, or empty.
QString selectedRow();
void setSelectedRow(const QString &row);
// How the channel list orders its rows: "list", "name" or "frequency"; empty when the
// listener never chose.
QString sortOrder();
void setSortOrder(const QString &order);

} // namespace StationSettings
