// Kills of the station list's save paths: soak_stationsaver (the list loaded and changed as
// the channel list does it) is killed with SIGKILL at random moments, again and again on the
// same file, and after each kill the file must be whole JSON that holds every station,
// listener's name and favourite it held before, less what the killed run was deleting.
#pragma once

#include <QString>

// Runs `kills` kills with the station list in `home`; prints the figures. Returns the
// number of kills after which the file was broken or had lost something.
int runStationKills(int kills, const QString& home);
