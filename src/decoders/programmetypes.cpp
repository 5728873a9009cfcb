/*
 * Maps a PTY number to its English name in one of two 32-entry tables, picked by
 * ProgrammeTypeTable. Each name is wrapped in QT_TRANSLATE_NOOP, so translation tools collect it
 * under the context "ProgrammeType" while the stored value stays the English text. The caller
 * translates the returned string at display time with that same context. The RBDS table holds null
 * entries at 27 and 28, and these pass through as a null string rather than a name.
 */
#include "decoders/programmetypes.h"

#include <QtGlobal>

namespace {

// In English: the window shows them in the listener's language (ui/language.h).
// RDS (EN 50067).
const char* const RdsNames[32] = {
    QT_TRANSLATE_NOOP("ProgrammeType", "No programme type"),
    QT_TRANSLATE_NOOP("ProgrammeType", "News"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Current Affairs"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Information"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Sport"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Education"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Drama"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Culture"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Science"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Varied"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Pop Music"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Rock Music"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Easy Listening"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Light Classical"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Serious Classical"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Other Music"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Weather"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Finance"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Children's Programmes"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Social Affairs"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Religion"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Phone-In"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Travel"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Leisure"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Jazz Music"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Country Music"),
    QT_TRANSLATE_NOOP("ProgrammeType", "National Music"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Oldies Music"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Folk Music"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Documentary"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Alarm Test"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Alarm"),
};

// RBDS (NRSC-4-B). The names both tables share are translated once; 27 and 28 are unassigned.
const char* const RbdsNames[32] = {
    QT_TRANSLATE_NOOP("ProgrammeType", "No programme type"),
    QT_TRANSLATE_NOOP("ProgrammeType", "News"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Information"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Sports"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Talk"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Rock"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Classic Rock"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Adult Hits"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Soft Rock"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Top 40"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Country"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Oldies"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Soft"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Nostalgia"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Jazz"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Classical"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Rhythm and Blues"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Soft Rhythm and Blues"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Foreign Language"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Religious Music"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Religious Talk"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Personality"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Public"),
    QT_TRANSLATE_NOOP("ProgrammeType", "College"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Spanish Talk"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Spanish Music"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Hip Hop"),
    nullptr,
    nullptr,
    QT_TRANSLATE_NOOP("ProgrammeType", "Weather"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Emergency Test"),
    QT_TRANSLATE_NOOP("ProgrammeType", "Emergency"),
};

} // namespace

// Takes the number as signed int so that -1, the value NowPlaying holds before any group told the
// type, can be passed in directly.
QString programmeTypeName(int programmeType, ProgrammeTypeTable table)
{
    // This keeps the index within the 32 entries both tables hold: -1 and 32 both return an empty
    // string.
    if (programmeType < 0 || programmeType > 31)
        return QString();
    // Any table value other than Rbds selects the RDS names.
    const char* const* names = table == ProgrammeTypeTable::Rbds ? RbdsNames : RdsNames;
    // QString::fromLatin1 turns a null entry (RBDS 27 or 28) into a null QString; the names are
    // ASCII, so reading them as Latin-1 is exact.
    return QString::fromLatin1(names[programmeType]);
}
