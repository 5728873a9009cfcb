// What the station being played sends about itself, decoded: the RDS fields of an FM
// station, the dynamic label and slideshow picture of a DAB service, and the item both may
// tag. The worker publishes it as one value whenever it changes.
#pragma once

#include "decoders/itemtags.h"

#include <QByteArray>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVector>

struct NowPlaying {
    // FM, from RDS.
    bool hasProgrammeIdentification = false;
    quint16 programmeIdentification = 0;
    QString programmeServiceName;          // as it is being received
    QString completeProgrammeServiceName;  // the last whole name; empty until one is
    QString radioText;          // as it is being received
    QString completeRadioText;  // the last complete text; empty until one is
    int programmeType = -1;     // -1 until a group told it
    QString programmeTypeName;
    bool trafficProgramme = false;
    bool trafficAnnouncement = false;
    QVector<quint32> alternateFrequencies;  // kHz, as the station lists them, each once
    QDateTime clockTime;        // the station's local time, with its offset; invalid until sent

    // DAB.
    QString dynamicLabel;
    // The last complete slideshow picture: its bytes as broadcast (empty: none), shared by
    // every copy of this value; its number, which grows with every picture completed, so that
    // a picture sent again under a name used before is news; its name as broadcast
    // (ContentName); and the private file it was written to whole, for those that need a file.
    QByteArray slide;
    quint64 slideNumber = 0;
    QString slideName;
    QString slidePath;

    // Both: the tagged item.
    ItemTags item;

    bool operator==(const NowPlaying& other) const
    {
        return hasProgrammeIdentification == other.hasProgrammeIdentification
            && programmeIdentification == other.programmeIdentification
            && programmeServiceName == other.programmeServiceName
            && completeProgrammeServiceName == other.completeProgrammeServiceName && radioText == other.radioText
            && completeRadioText == other.completeRadioText && programmeType == other.programmeType
            && programmeTypeName == other.programmeTypeName && trafficProgramme == other.trafficProgramme
            && trafficAnnouncement == other.trafficAnnouncement
            && alternateFrequencies == other.alternateFrequencies && clockTime == other.clockTime
            && clockTime.offsetFromUtc() == other.clockTime.offsetFromUtc()
            && dynamicLabel == other.dynamicLabel && slideNumber == other.slideNumber
            && slide == other.slide && slideName == other.slideName && slidePath == other.slidePath
            && item == other.item;
    }
    bool operator!=(const NowPlaying& other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(NowPlaying)
