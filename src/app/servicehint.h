// What the status bar says while no tuner driver service answers: how to start one. From
// the build tree (./run.sh) it names ./run.sh; an installed radio names how to start our
// simulator where it is installed beside the program, else the tuner maker's service.
#pragma once

#include <QString>

namespace ServiceHint {

// The user unit that an installed simulator comes with.
inline constexpr char SimulatorUnit[] = "velmora-radio-simulator";

// "Tuner service not running: …" for a program in `programDir`.
QString notRunningText(const QString& programDir);

} // namespace ServiceHint
