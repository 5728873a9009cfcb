// Decodes the RDS groups of one FM station: programme identification, programme service
// name, radio text (as received and the last complete text), programme type, traffic
// flags, alternate frequencies, clock time and RadioText Plus.
#pragma once

#include "decoders/itemtags.h"

#include <QDateTime>
#include <QString>
#include <QVector>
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
    // The last whole name: all four segments of one name, with the padding spaces as sent;
    // empty until the station's first name is whole. Never the start of a new name with the
    // end of the old one, nor a name still filling.
    QString completeProgrammeServiceName() const { return psComplete; }
    // The radio text as received so far: every character of the table in buffer order,
    // gaps closed up, old and new text alike until the A/B flag changes.
    QString radioText() const { return receivedText; }
    // The last complete radio text; empty until the station's first text is complete. Never
    // the start of a new text with the end of the old one, nor a text still filling.
    QString completeRadioText() const;
    int programmeType() const { return pty; }  // -1 until a group told it
    bool trafficProgramme() const { return tp; }
    bool trafficAnnouncement() const { return ta; }
    // The station's alternate frequencies in kHz (87600 to 107900), from the lists in block C
    // of its 0A groups: in the order the station lists them, each once. A list starts with
    // its count code, so codes before the first one are not taken. An LF/MF frequency counts
    // as one of the announced number but is left out; fillers and unused codes are skipped.
    //  - Until a whole list has come (as many frequencies as announced), the frequencies of
    //    one list received so far: it only grows, and a later pass over the list takes its
    //    place only once it holds more (a group lost on the way leaves a gap that the next
    //    pass fills). Never frequencies of two lists at once.
    //  - Then the last whole list; a later whole list that differs replaces it. A station
    //    that says it has none (224) has an empty whole list.
    //  - A list whose later pairs repeat its first frequency, the tuned one (method B, a
    //    transmitter's list for each of its frequencies), is recognised by its second pair
    //    and not taken; so a list's first frequency shows only once that pair has told the
    //    method, unless the list has just that one.
    // Empty until then, and after reset().
    QVector<quint32> alternateFrequencies() const { return afList; }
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
    void assembleName(int segment, const quint8 characters[2]);
    void handleAlternateFrequencies(quint16 codes);
    void takeAlternateFrequencyCode(int code);
    void startAlternateFrequencyList(int announced);
    void finishAlternateFrequencyListIfWhole();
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

    // The whole name: the one being assembled, which of its segments arrived and which came
    // again unchanged after another one, whether it began with a change of name, the segment
    // handled last, and the last whole name.
    quint8 psAssembly[8] = {};
    quint8 psReceived = 0;
    quint8 psConfirmed = 0;
    bool psAfterChange = false;
    int psLastSegment = -1;
    QString psComplete;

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

    // Alternate frequencies: the list shown and whether it is a whole one; the list being
    // received since its count code (-1 announced: none is), with the LF/MF frequencies
    // counted, its first frequency code and the number of pairs since the count code.
    QVector<quint32> afList;
    bool afListWhole = false;
    QVector<quint32> afReceiving;
    int afAnnounced = -1;
    int afLowFrequencies = 0;
    int afFirstCode = 0;
    int afPairsAfterCount = 0;
    bool afLowFrequencyNext = false;  // a 250 came: the next code is an LF/MF frequency
    int afLastPair = -1;              // block C of the last 0A group: the same pair again is no news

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
