// The off-air RDS captures shipped in platform/captures/, read through the stand-in's RDS log
// importer, as the driver service plays them.
#pragma once

#include "rdsgroups.h"
#include "rdslog.h"

#include <QtGlobal>

#include <string>

namespace rds {

// The groups of platform/captures/<fileName> in the order received; none (with a warning)
// when the file cannot be read.
inline Groups capturedGroups(const char* fileName)
{
    broadcast::RdsLog log;
    std::string error;
    if (!broadcast::readRdsLogFile(std::string(VELMORA_SOURCE_DIR "/platform/captures/") + fileName, log, error)) {
        qWarning("%s", error.c_str());
        return {};
    }
    Groups result;
    for (const broadcast::RdsLogGroup& logged : log.groups) {
        QByteArray blocks;
        for (const uint16_t block : logged.group.blocks) {
            blocks.append(char(block >> 8));
            blocks.append(char(block & 0xFF));
        }
        result.append(blocks);
    }
    return result;
}

} // namespace rds
