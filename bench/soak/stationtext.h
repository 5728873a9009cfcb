// The whole JSON text of a station list file, for the soak runs' checks: read as the
// program reads it at start.
#pragma once

#include "stations/stationfile.h"

#include <QByteArray>
#include <QString>

inline StationFile::ReadStatus readStationText(const QString& path, QByteArray* text)
{
    return StationFile::readText(path, text);
}
