// What holds after every RDS group, whatever groups came before: the rules of RDS itself
// and the limits the decoder promises, stated without its code, for the decoder's tests
// and its fuzz target.
#pragma once

#include "decoders/nowplaying.h"
#include "decoders/rdscharset.h"

#include <QString>
#include <QVector>
#include <QtGlobal>

namespace rds {

inline bool hasControlCharacter(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    return false;
}

// The rule that `now`, decoded after the group `blocks` (A to D, high byte first), breaks,
// or an empty text when it keeps them all.
inline QString brokenRule(const quint8 blocks[8], const NowPlaying& now)
{
    const quint16 blockA = quint16((blocks[0] << 8) | blocks[1]);
    const quint16 blockB = quint16((blocks[2] << 8) | blocks[3]);
    const int groupType = blockB >> 12;
    const bool versionB = blockB & 0x0800;

    // Every group carries the programme identification, the programme type and the
    // traffic programme flag; 0A and 0B also the traffic announcement flag.
    if (!now.hasProgrammeIdentification || now.programmeIdentification != blockA)
        return QStringLiteral("the programme identification is not the group's");
    if (now.programmeType != ((blockB >> 5) & 0x1F) || now.programmeTypeName.isEmpty())
        return QStringLiteral("the programme type is not the group's");
    if (now.trafficProgramme != bool(blockB & 0x0400))
        return QStringLiteral("the traffic programme flag is not the group's");
    if (groupType == 0 && now.trafficAnnouncement != bool(blockB & 0x0010))
        return QStringLiteral("the traffic announcement flag is not the group's");

    // Alternate frequencies: in the FM band on its 100 kHz raster, each once, 25 at the
    // most. A 0A group that says the station has none leaves none; one that announces a list
    // of one frequency with it brings that whole list.
    const QVector<quint32>& frequencies = now.alternateFrequencies;
    if (frequencies.size() > 25)
        return QStringLiteral("%1 alternate frequencies").arg(frequencies.size());
    for (int i = 0; i < frequencies.size(); ++i) {
        const quint32 khz = frequencies.at(i);
        if (khz < 87600 || khz > 107900 || khz % 100 != 0 || frequencies.indexOf(khz) != i)
            return QStringLiteral("alternate frequency %1 kHz at %2").arg(khz).arg(i);
    }
    if (groupType == 0 && !versionB) {
        const int count = blocks[4];
        const int first = blocks[5];
        if (count == 224 && !frequencies.isEmpty())
            return QStringLiteral("alternate frequencies after \"no alternate frequency\"");
        const QVector<quint32> listOfOne{87500 + 100 * quint32(first)};
        if (count == 225 && first >= 1 && first <= 204 && frequencies != listOfOne)
            return QStringLiteral("a list of one alternate frequency not taken whole");
    }

    // Eight characters at the most; shown once its first two are characters, ending at the
    // first missing segment.
    const int nameLength = now.programmeServiceName.size();
    if (nameLength == 1 || nameLength > 8 || hasControlCharacter(now.programmeServiceName))
        return QStringLiteral("programme service name \"%1\"").arg(now.programmeServiceName);
    // The whole name: eight characters at the most, control codes left out.
    const QString& wholeName = now.completeProgrammeServiceName;
    if (wholeName.size() > 8 || hasControlCharacter(wholeName))
        return QStringLiteral("whole programme service name \"%1\"").arg(wholeName);

    // 64 characters at the most, control codes left out.
    if (now.radioText.size() > 64 || hasControlCharacter(now.radioText))
        return QStringLiteral("radio text \"%1\"").arg(now.radioText);
    if (groupType == 2) {
        // The characters the group carries stand in the text as received.
        const char* characters = reinterpret_cast<const char*>(versionB ? blocks + 6 : blocks + 4);
        const QString carried = rdsToUnicode(characters, versionB ? 2 : 4);
        if (!now.radioText.contains(carried))
            return QStringLiteral("radio text \"%1\" without \"%2\"").arg(now.radioText, carried);
    }
    const QString& complete = now.completeRadioText;
    if (complete.size() > 64 || hasControlCharacter(complete) || complete.endsWith(QLatin1Char(' ')))
        return QStringLiteral("complete radio text \"%1\"").arg(complete);

    // A time to the minute, offset from UTC by whole half hours, twelve hours at the most.
    if (now.clockTime.isValid()) {
        const int offset = now.clockTime.offsetFromUtc();
        if (now.clockTime.time().second() != 0 || offset % 1800 != 0 || qAbs(offset) > 12 * 3600)
            return QStringLiteral("clock time %1").arg(now.clockTime.toString(Qt::ISODate));
    }

    // Tags are trimmed; while no item runs, the item has none.
    const ItemTags& item = now.item;
    for (const QString* tag : {&item.artist, &item.title, &item.album, &item.stationNameLong, &item.programmeNow})
        if (*tag != tag->trimmed())
            return QStringLiteral("tag \"%1\" not trimmed").arg(*tag);
    if (!item.running && (!item.artist.isEmpty() || !item.title.isEmpty() || !item.album.isEmpty()))
        return QStringLiteral("item tags while no item runs");
    return QString();
}

} // namespace rds
