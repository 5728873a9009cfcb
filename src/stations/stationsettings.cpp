/*
 * Reads and writes the channel list's remembered settings as values in an INI file under the
 * user's generic configuration folder, one key per setting. Each getter and setter opens a fresh
 * QSettings on path() for a single value, so no settings object is kept between calls.
 */
#include "stations/stationsettings.h"

#include <QSettings>
#include <QStandardPaths>

namespace StationSettings {

namespace {

const QString LastStationKey = QStringLiteral("stations/last");
const QString OpenBranchesKey = QStringLiteral("channellist/open");
const QString SelectedRowKey = QStringLiteral("channellist/selected");
const QString SortOrderKey = QStringLiteral("channellist/sort");

// The path is worked out anew for every settings object, so that a changed home folder
// is honoured.
QVariant value(const QString &key)
{
    // A key never written gives an invalid QVariant, which the getters below turn into an empty
    // string or list.
    return QSettings(path(), QSettings::IniFormat).value(key);
}

void setValue(const QString &key, const QVariant &value)
{
    // The temporary QSettings writes the value to the file when it is destroyed at the end of this
    // statement.
    QSettings(path(), QSettings::IniFormat).setValue(key, value);
}

} // namespace

QString path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + "/velmora/radio.conf";
}

StationKey lastStation()
{
    // A text that does not parse gives an invalid key.
    return StationKey::fromText(value(LastStationKey).toString());
}

void setLastStation(const StationKey &key)
{
    setValue(LastStationKey, key.toText());
}

QStringList openBranches()
{
    return value(OpenBranchesKey).toStringList();
}

void setOpenBranches(const QStringList &branches)
{
    setValue(OpenBranchesKey, branches);
}

QString selectedRow()
{
    return value(SelectedRowKey).toString();
}

void setSelectedRow(const QString &row)
{
    setValue(SelectedRowKey, row);
}

QString sortOrder()
{
    return value(SortOrderKey).toString();
}

void setSortOrder(const QString &order)
{
    setValue(SortOrderKey, order);
}

} // namespace StationSettings
