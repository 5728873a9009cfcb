// The whole JSON text of a station list file, for the soak runs' checks.
#pragma once

#include "stations/stationfile.h"

#include <QByteArray>
#include <QString>

inline StationFile::ReadStatus readStationText(const QString& path, QByteArray* text)
{
    text->clear();
    StationFile::TextReader reader(path);
    const StationFile::ReadStatus status = reader.open();
    if (status != StationFile::ReadStatus::Read)
        return status;
    while (reader.readMore(*text)) {
    }
    return reader.failed() ? StationFile::ReadStatus::Unreadable : StationFile::ReadStatus::Read;
}
