// What the channel list remembers beside the stations: the station that played last, and
// which branches of the tree were open and where the selection was. Kept in a settings
// file of the user's configuration folder, read and written anew at every call.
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

} // namespace StationSettings
