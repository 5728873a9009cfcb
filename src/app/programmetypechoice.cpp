/*
 * The programme type table comes from the saved setting when it holds one of two exact texts, and
 * from the default locale's region otherwise. save writes the text that saved reads.
 */
#include "app/programmetypechoice.h"

#include "stations/stationsettings.h"

#include <QSettings>

namespace ProgrammeTypeChoice {

namespace {

const QString TableKey = QStringLiteral("fm/programmeTypes");
const QString Rds = QStringLiteral("rds");
const QString Rbds = QStringLiteral("rbds");

} // namespace

ProgrammeTypeTable tableFor(const QLocale& locale)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 2, 0)
    // The same region value, read through whichever call the Qt version in use offers.
    const QLocale::Territory territory = locale.territory();
#else
    const QLocale::Country territory = locale.country();
#endif
    switch (territory) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
        return ProgrammeTypeTable::Rbds;
    default:
        return ProgrammeTypeTable::Rds;
    }
}

ProgrammeTypeTable saved()
{
    const QString chosen = QSettings(StationSettings::path(), QSettings::IniFormat).value(TableKey).toString();
    if (chosen == Rds)
        return ProgrammeTypeTable::Rds;
    if (chosen == Rbds)
        return ProgrammeTypeTable::Rbds;
    // No saved text, or any other text, falls back to the default locale.
    return tableFor(QLocale());
}

void save(ProgrammeTypeTable table)
{
    QSettings(StationSettings::path(), QSettings::IniFormat)
        .setValue(TableKey, table == ProgrammeTypeTable::Rbds ? Rbds : Rds);
}

} // namespace ProgrammeTypeChoice
