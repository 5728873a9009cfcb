// Which table names the programme types: North America's RBDS where the listener's locale
// is in the USA, Canada or Mexico, Europe's RDS elsewhere, unless the listener chose one
// (Radio > Programme types), which the radio's settings keep.
#pragma once

#include "decoders/programmetypes.h"

#include <QLocale>

namespace ProgrammeTypeChoice {

// The table of the region `locale` lies in.
ProgrammeTypeTable tableFor(const QLocale& locale);
// The listener's choice; without one, the table of the default locale's region.
ProgrammeTypeTable saved();
void save(ProgrammeTypeTable table);

} // namespace ProgrammeTypeChoice
