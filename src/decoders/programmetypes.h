// The names of the programme types (PTY 0 to 31) that RDS stations send. Europe's RDS and
// North America's RBDS give the same numbers other names: 6 is "Drama" in Europe and
// "Classic Rock" in the USA and Canada.
#pragma once

#include <QString>

enum class ProgrammeTypeTable {
    Rds,   // Europe and the rest of the world
    Rbds,  // the USA, Canada and Mexico
};

// The English name of `programmeType` in `table`, as marked for translation under the
// context "ProgrammeType"; empty for a number the table leaves unassigned or out of 0 to 31.
QString programmeTypeName(int programmeType, ProgrammeTypeTable table);
