// RDS group logs: the common text form of what a receiver decoded off air, one group a line
// as four blocks of four hex digits, optionally after a time stamp:
//
//   # Radio Example, 2021-07-18: the radio text padded to 64 characters
//   D318 3558 0000 4BD7
//   12:00:01.087 D318 2410 4641 4E43
//   3.262 D318 2411 5920 ----
//
// A stamp is HH:MM:SS(.mmm) or seconds as a number; lines without one follow the line before
// by one group (87.6 ms, the RDS group rate). A block written "----" was received with
// errors: the group is left out, as a tuner drops it, and its time passes without it. Lines
// starting with '#' and empty lines are skipped. The driver service plays a log as an FM
// station's RDS, from its start and over again.
#pragma once

#include "broadcast.h"

#include <cstdint>
#include <string>
#include <vector>

namespace broadcast {

struct RdsLogGroup {
    int64_t atMicroseconds = 0;          // since the log's first line
    RdsGroup group {};
};

struct RdsLog {
    std::vector<RdsLogGroup> groups;     // in time order, errored groups left out
    int64_t lengthMicroseconds = 0;      // one pass: up to one group after the last line

    // The group on air `microseconds` after the log started playing, the log repeating; null
    // before its first group has come.
    const RdsGroup* groupAt(int64_t microseconds) const;
};

// Limits of what is read: a log of a few hours is well inside them.
constexpr size_t MaxRdsLogBytes = 16 * 1024 * 1024;
constexpr size_t MaxRdsLogGroups = 1000000;

// Reads a log's text into `log`. False with `error` naming the line ("rds log line 4: ...")
// when a line is not a group, a stamp goes backwards or the log holds no group.
bool readRdsLog(const std::string& text, RdsLog& log, std::string& error);
// Reads the file at `path`; its errors name the file too.
bool readRdsLogFile(const std::string& path, RdsLog& log, std::string& error);

} // namespace broadcast
