// What the station being played sends about itself, decoded: the RDS fields of an FM
// station, the dynamic label of a DAB service, and the item both may tag.
#pragma once

#include "decoders/itemtags.h"

#include <QDateTime>
#include <QString>

struct NowPlaying {
    // FM, from RDS.
    bool hasProgrammeIdentification = false;
    quint16 programmeIdentification = 0;
    QString programmeServiceName;
    QString radioText;          // as it is being received
    QString completeRadioText;  // the last complete text (the first one as it fills)
    int programmeType = -1;     // -1 until a group told it
    QString programmeTypeName;
    bool trafficProgramme = false;
    bool trafficAnnouncement = false;
    QDateTime clockTime;        // the station's local time, with its offset; invalid until sent

    // DAB.
    QString dynamicLabel;

    // Both: the tagged item.
    ItemTags item;

    bool operator==(const NowPlaying& other) const
    {
        return hasProgrammeIdentification == other.hasProgrammeIdentification
            && programmeIdentification == other.programmeIdentification
            && programmeServiceName == other.programmeServiceName && radioText == other.radioText
            && completeRadioText == other.completeRadioText && programmeType == other.programmeType
            && programmeTypeName == other.programmeTypeName && trafficProgramme == other.trafficProgramme
            && trafficAnnouncement == other.trafficAnnouncement && clockTime == other.clockTime
            && clockTime.offsetFromUtc() == other.clockTime.offsetFromUtc()
            && dynamicLabel == other.dynamicLabel && item == other.item;
    }
    bool operator!=(const NowPlaying& other) const { return !(*this == other); }
};
