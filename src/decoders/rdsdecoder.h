// Decodes the RDS groups of one FM station: programme identification, programme service
// name, radio text (as received and the last complete text), programme type, traffic
// flags, clock time and RadioText Plus.
#pragma once

#include "decoders/itemtags.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

struct NowPlaying;

class RdsDecoder
{
public:
    // One group: the blocks A, B, C and D, each high byte first, as request 124 hands them out.
    void handleGroup(const quint8 blocks[8]);
    // Forgets the station (a new one is tuned).
    void reset();

    bool hasProgrammeIdentification() const { return piKnown; }
    quint16 programmeIdentification() const { return pi; }
    // The name once its first segment gave two characters of the RDS table; a name with
    // segments still missing ends at the first missing one.
    QString programmeServiceName() const { return psName; }
    // The radio text as received so far: every character of the table in buffer order,
    // gaps closed up, old and new text alike until the A/B flag changes.
    QString radioText() const { return receivedText; }
    // The last complete radio text; empty until the station's first text is complete. Never
    // the start of a new text with the end of the old one, nor a text still filling.
    QString completeRadioText() const;
    int programmeType() const { return pty; }  // -1 until a group told it
    bool trafficProgramme() const { return tp; }
    bool trafficAnnouncement() const { return ta; }
    // The station's local time with its offset from UTC; invalid until a clock-time group.
    QDateTime clockTime() const { return clock; }
    const ItemTags& itemTags() const { return tags.tags(); }

    // The European RDS name of a programme type (0 to 31); empty for other values.
    static QString programmeTypeName(int programmeType);

    // Copies the RDS fields into `nowPlaying`, leaving its DAB fields alone.
    void writeTo(NowPlaying& nowPlaying) const;

private:
    struct RadioTextPlusTag {
        int contentType = 0;
        int start = 0;
        int length = 0;
    };

    void handleProgrammeServiceName(const quint8 blocks[8]);
    void handleRadioText(const quint8 blocks[8]);
    void handleClockTime(const quint8 blocks[8]);
    void handleRadioTextPlusAnnouncement(const quint8 blocks[8]);
    void handleRadioTextPlusTags(const quint8 blocks[8]);

    // The assembly of complete texts.
    void assembleText(bool versionB, bool abFlag, int segment, const quint8* characters, int count);
    void startNewText(bool versionB, bool abFlag);
    int completeLength(bool firstSegmentAgain) const;  // -1 while the text is not complete
    QString assembledText(int length) const;
    void resolvePendingTags();

    // Programme service name and received radio text.
    char psBuffer[9] = {};
    char psShown[9] = {};
    char radioTextBuffer[64] = {};
    quint8 radioTextAB = 0;
    QString psName;
    QString receivedText;

    // The text being assembled: its characters, which of them arrived since it started, and
    // whether segments other than the first arrived since the first last did.
    quint8 assembly[64] = {};
    quint64 assemblyReceived = 0;
    bool assemblyStarted = false;
    bool assemblyVersionB = false;
    bool assemblyFlag = false;
    bool othersSinceFirstSegment = false;
    int assemblyCompleteLength = -1;
    bool haveCompleteText = false;
    QString lastCompleteText;

    bool piKnown = false;
    quint16 pi = 0;
    int pty = -1;
    bool tp = false;
    bool ta = false;
    QDateTime clock;

    // RadioText Plus: the group type announced for the tags (-1: none), the last tag
    // message until the characters it tags have arrived, and the tags taken. Texts are
    // counted, so that the tags of a new item do not index the text of the item before.
    int radioTextPlusGroupType = -1;
    bool tagsPending = false;
    bool tagsWaitForNewText = false;
    int textGeneration = 0;
    int resolvedGeneration = -1;  // the text the last tags were taken from
    RadioTextPlusTag pendingTags[2];
    ItemTagState tags;
};
