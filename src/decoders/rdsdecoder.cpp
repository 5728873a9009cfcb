#include "decoders/rdsdecoder.h"

#include "decoders/nowplaying.h"
#include "decoders/programmetypes.h"
#include "decoders/rdscharset.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstring>

namespace {

constexpr int GroupBasic = 0;          // PS name in block D, TA; 0A: alternate frequencies in block C
constexpr int GroupRadioText = 2;
constexpr int GroupApplication = 3;    // 3A announces an open data application
constexpr int GroupClockTime = 4;      // 4A

constexpr quint16 VersionBBit = 0x0800;
constexpr quint16 TrafficProgrammeBit = 0x0400;
constexpr quint16 TextABFlag = 0x10;
constexpr quint16 TrafficAnnouncementBit = 0x10;

constexpr quint16 RadioTextPlusApplicationId = 0x4BD7;
constexpr quint8 EndOfText = 0x0D;
constexpr int MaximumTextA = 64;
constexpr int MaximumTextB = 32;

// Alternate frequency codes: 1 to 204 the FM band in 100 kHz steps above 87.5 MHz, 224 to
// 249 the count of a list (224: no alternate frequency), 250 an LF/MF frequency in the next
// code (1 to 135); 205 fills, the others are not used.
constexpr int AfLastFrequencyCode = 204;
constexpr int AfNoneCode = 224;
constexpr int AfLastCountCode = 249;
constexpr int AfLowFrequencyFollows = 250;
constexpr int AfLastLowFrequencyCode = 135;
constexpr quint32 AfBandBaseKhz = 87500;
constexpr quint32 AfStepKhz = 100;

bool isAfCountCode(int code)
{
    return code >= AfNoneCode && code <= AfLastCountCode;
}

// The Modified Julian Day 0 (1858-11-17) as Qt's Julian day number.
constexpr qint64 JulianDayOfMjdZero = 2400001;
constexpr int MaximumOffsetHalfHours = 24;

// Block n (0 = A) of a group as one word.
quint16 block(const quint8 blocks[8], int n)
{
    return quint16((blocks[2 * n] << 8) | blocks[2 * n + 1]);
}

// Group types an open data application may use; any other announcement would take groups
// that mean something else.
bool isApplicationGroupType(int type)
{
    return (type >= 5 && type <= 9) || (type >= 11 && type <= 13);
}

bool isTakenContentType(int type)
{
    switch (type) {
    case contenttype::ItemTitle:
    case contenttype::ItemAlbum:
    case contenttype::ItemArtist:
    case contenttype::StationNameLong:
    case contenttype::ProgrammeNow:
        return true;
    default:
        return false;
    }
}

// Texts are padded with spaces.
QString withoutTrailingSpaces(QString text)
{
    int end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
    return text;
}

// A line break in the text (0x0A) shows as a space, so that the words on both sides of it
// stay apart; padding spaces at the end go.
QString completeTextOf(QByteArray bytes)
{
    bytes.replace('\x0a', ' ');
    return withoutTrailingSpaces(rdsToUnicode(bytes.constData(), bytes.size()));
}

quint64 rangeMask(int start, int end)
{
    const quint64 upToEnd = end >= 64 ? ~quint64(0) : (quint64(1) << end) - 1;
    const quint64 belowStart = (quint64(1) << start) - 1;
    return upToEnd & ~belowStart;
}


} // namespace

void RdsDecoder::handleGroup(const quint8 blocks[8])
{
    const quint16 blockB = block(blocks, 1);
    const int groupType = blockB >> 12;
    const bool versionB = blockB & VersionBBit;

    piKnown = true;
    pi = block(blocks, 0);
    tp = blockB & TrafficProgrammeBit;
    pty = (blockB >> 5) & 0x1F;

    if (groupType == GroupBasic) {
        handleProgrammeServiceName(blocks);
        if (!versionB)
            handleAlternateFrequencies(block(blocks, 2));  // 0B: block C is the PI again
    } else if (groupType == GroupRadioText) {
        handleRadioText(blocks);
    } else if (groupType == GroupClockTime && !versionB) {
        handleClockTime(blocks);
    } else if (groupType == GroupApplication && !versionB) {
        handleRadioTextPlusAnnouncement(blocks);
    } else if (groupType == radioTextPlusGroupType && !versionB) {
        handleRadioTextPlusTags(blocks);
    }
}

void RdsDecoder::handleProgrammeServiceName(const quint8 blocks[8])
{
    // Versions A and B both carry two name characters in block D.
    const int segment = blocks[3] & 0x03;
    psBuffer[2 * segment] = char(blocks[6]);
    psBuffer[2 * segment + 1] = char(blocks[7]);
    ta = blocks[3] & TrafficAnnouncementBit;

    if (isRdsCharacter(quint8(psBuffer[0])) && isRdsCharacter(quint8(psBuffer[1])))
        std::memcpy(psShown, psBuffer, sizeof psShown);
    psName = rdsToUnicode(psShown, int(qstrnlen(psShown, sizeof psShown)));
    assembleName(segment, blocks + 6);
}

// A segment that brings other characters than it brought before starts a new name, and the
// segments from then on are the new name's: that name is whole once all four have come. The
// first name after a tune may have changed before its first segments came, unseen; stations
// send their name over and over, so it is whole once each segment came a second time,
// unchanged, after another one (not the same group read again).
void RdsDecoder::assembleName(int segment, const quint8 characters[2])
{
    constexpr quint8 AllSegments = 0x0F;
    const quint8 bit = quint8(1u << segment);
    quint8* held = psAssembly + 2 * segment;
    const bool arrivedBefore = psReceived & bit;
    if (arrivedBefore && (held[0] != characters[0] || held[1] != characters[1])) {
        std::memset(psAssembly, 0, sizeof psAssembly);
        psReceived = 0;
        psConfirmed = 0;
        psAfterChange = true;
    } else if (arrivedBefore && segment != psLastSegment) {
        psConfirmed |= bit;
    }
    held[0] = characters[0];
    held[1] = characters[1];
    psReceived |= bit;
    psLastSegment = segment;
    if ((psAfterChange ? psReceived : psConfirmed) == AllSegments)
        psComplete = rdsToUnicode(reinterpret_cast<const char*>(psAssembly), int(sizeof psAssembly));
}

// One pair of codes. The pair after a list's count pair tells the method: in method B it
// holds the list's first (the tuned) frequency again, and the list is dropped.
void RdsDecoder::handleAlternateFrequencies(quint16 codes)
{
    if (int(codes) == afLastPair)
        return;  // read again (the tuner hands out a group until the next one comes): no news
    afLastPair = codes;
    const int first = codes >> 8;
    const int second = codes & 0xFF;
    if (afAnnounced >= 0 && !isAfCountCode(first) && ++afPairsAfterCount == 1) {
        const bool firstIsLow = afLowFrequencyNext;
        const bool secondIsLow = first == AfLowFrequencyFollows;
        const bool repeatsFirst = (!firstIsLow && first == afFirstCode) || (!secondIsLow && second == afFirstCode);
        if (afFirstCode != 0 && repeatsFirst) {
            afAnnounced = -1;
            afLowFrequencyNext = false;
            return;
        }
        if (!afListWhole && afReceiving.size() > afList.size())
            afList = afReceiving;
    }
    takeAlternateFrequencyCode(first);
    takeAlternateFrequencyCode(second);
}

void RdsDecoder::takeAlternateFrequencyCode(int code)
{
    if (afLowFrequencyNext) {
        afLowFrequencyNext = false;
        if (code >= 1 && code <= AfLastLowFrequencyCode) {
            if (afAnnounced >= 0) {
                ++afLowFrequencies;
                finishAlternateFrequencyListIfWhole();
            }
            return;
        }
    }
    if (isAfCountCode(code)) {
        startAlternateFrequencyList(code - AfNoneCode);
    } else if (code == AfLowFrequencyFollows) {
        afLowFrequencyNext = true;
    } else if (code >= 1 && code <= AfLastFrequencyCode && afAnnounced >= 0) {
        const quint32 kilohertz = AfBandBaseKhz + quint32(code) * AfStepKhz;
        if (afReceiving.contains(kilohertz))
            return;
        if (afReceiving.isEmpty() && afLowFrequencies == 0 && afPairsAfterCount == 0)
            afFirstCode = code;
        afReceiving.append(kilohertz);
        // Shown once the method is told, and while it holds more than the list shown.
        if (!afListWhole && afPairsAfterCount > 0 && afReceiving.size() > afList.size())
            afList = afReceiving;
        finishAlternateFrequencyListIfWhole();
    }
}

void RdsDecoder::startAlternateFrequencyList(int announced)
{
    afAnnounced = announced;
    afReceiving.clear();
    afLowFrequencies = 0;
    afFirstCode = 0;
    afPairsAfterCount = 0;
    afLowFrequencyNext = false;
    finishAlternateFrequencyListIfWhole();
}

void RdsDecoder::finishAlternateFrequencyListIfWhole()
{
    if (afAnnounced < 0 || afReceiving.size() + afLowFrequencies < afAnnounced)
        return;
    afList = afReceiving;
    afListWhole = true;
    afAnnounced = -1;
}

void RdsDecoder::handleRadioText(const quint8 blocks[8])
{
    const bool versionB = blocks[2] & (VersionBBit >> 8);
    const int segment = blocks[3] & 0x0F;
    const quint8 flag = blocks[3] & TextABFlag;
    if (flag != radioTextAB) {
        radioTextAB = flag;  // a new text starts
        std::memset(radioTextBuffer, 0, sizeof radioTextBuffer);
    }
    // Version B: block C repeats the programme identification; two characters in block D.
    const quint8* characters = versionB ? blocks + 6 : blocks + 4;
    const int count = versionB ? 2 : 4;
    std::memcpy(radioTextBuffer + count * segment, characters, size_t(count));
    receivedText = rdsToUnicode(radioTextBuffer, int(sizeof radioTextBuffer));

    assembleText(versionB, flag != 0, segment, characters, count);
}

// A text is new when the version or the A/B flag changes, and also when a segment brings
// other characters than it brought before: many stations never change the flag.
void RdsDecoder::assembleText(bool versionB, bool abFlag, int segment, const quint8* characters, int count)
{
    const int first = segment * count;
    bool newText = !assemblyStarted || versionB != assemblyVersionB || abFlag != assemblyFlag;
    for (int i = 0; i < count && !newText; ++i) {
        const int position = first + i;
        newText = (assemblyReceived >> position & 1) && assembly[position] != characters[i];
    }
    if (newText)
        startNewText(versionB, abFlag);

    const bool firstSegmentAgain = segment == 0 && (assemblyReceived & 1) && othersSinceFirstSegment;
    std::memcpy(assembly + first, characters, size_t(count));
    assemblyReceived |= rangeMask(first, first + count);
    othersSinceFirstSegment = segment != 0;

    const int length = completeLength(firstSegmentAgain);
    if (length >= 0) {
        assemblyCompleteLength = length;
        haveCompleteText = true;
        lastCompleteText = assembledText(length);
    }
    resolvePendingTags();
}

void RdsDecoder::startNewText(bool versionB, bool abFlag)
{
    if (assemblyReceived != 0 && !tagsWaitForNewText)
        tagsPending = false;  // they tagged the old text
    tagsWaitForNewText = false;
    ++textGeneration;
    std::memset(assembly, 0, sizeof assembly);
    assemblyReceived = 0;
    assemblyStarted = true;
    assemblyVersionB = versionB;
    assemblyFlag = abFlag;
    othersSinceFirstSegment = false;
    assemblyCompleteLength = -1;
}

// A text ends with 0x0D, fills all characters (padded with spaces), or, short and with
// neither, is complete when its first segment comes again after the others.
int RdsDecoder::completeLength(bool firstSegmentAgain) const
{
    if (assemblyCompleteLength >= 0)
        return assemblyCompleteLength;
    const int maximum = assemblyVersionB ? MaximumTextB : MaximumTextA;
    int position = 0;
    while (position < maximum && (assemblyReceived >> position & 1)) {
        if (assembly[position] == EndOfText)
            return position;
        ++position;
    }
    if (position == maximum)
        return maximum;
    const bool nothingAfterGap = (assemblyReceived >> position) == 0;
    return firstSegmentAgain && nothingAfterGap ? position : -1;
}

QString RdsDecoder::assembledText(int length) const
{
    return completeTextOf(QByteArray(reinterpret_cast<const char*>(assembly), length));
}

QString RdsDecoder::completeRadioText() const
{
    return haveCompleteText ? lastCompleteText : QString();
}

void RdsDecoder::handleClockTime(const quint8 blocks[8])
{
    const quint16 blockB = block(blocks, 1);
    const quint16 blockC = block(blocks, 2);
    const quint16 blockD = block(blocks, 3);
    const qint64 mjd = (qint64(blockB & 0x03) << 15) | (blockC >> 1);
    const int hour = ((blockC & 0x01) << 4) | (blockD >> 12);
    const int minute = (blockD >> 6) & 0x3F;
    const int halfHours = blockD & 0x1F;
    if (hour > 23 || minute > 59 || halfHours > MaximumOffsetHalfHours)
        return;
    const int offsetSeconds = (blockD & 0x20 ? -1 : 1) * halfHours * 1800;
    const QDateTime utc(QDate::fromJulianDay(mjd + JulianDayOfMjdZero), QTime(hour, minute), Qt::UTC);
    clock = utc.toOffsetFromUtc(offsetSeconds);
}

// 3A: block B names the group type that carries the tags, block D the application.
void RdsDecoder::handleRadioTextPlusAnnouncement(const quint8 blocks[8])
{
    if (block(blocks, 3) != RadioTextPlusApplicationId)
        return;
    const int applicationGroup = blocks[3] & 0x1F;
    const int type = applicationGroup >> 1;
    const bool versionB = applicationGroup & 0x01;
    if (!versionB && isApplicationGroupType(type))
        radioTextPlusGroupType = type;
}

// Item toggle and running, then two tags: content type, start and length marker (length
// minus 1) of 6, 6, 6 and 6, 6, 5 bits.
void RdsDecoder::handleRadioTextPlusTags(const quint8 blocks[8])
{
    const quint16 blockB = block(blocks, 1);
    const quint16 blockC = block(blocks, 2);
    const quint16 blockD = block(blocks, 3);
    pendingTags[0] = {((blockB & 0x07) << 3) | (blockC >> 13), (blockC >> 7) & 0x3F, ((blockC >> 1) & 0x3F) + 1};
    pendingTags[1] = {((blockC & 0x01) << 5) | (blockD >> 11), (blockD >> 5) & 0x3F, (blockD & 0x1F) + 1};
    tagsPending = true;
    const bool itemToggle = blockB & 0x10;
    // A new item whose text has not started yet: its tags must not index the text on air.
    if (tags.isNewItem(itemToggle))
        tagsWaitForNewText = resolvedGeneration == textGeneration;
    tags.startMessage(itemToggle, blockB & 0x08);
    resolvePendingTags();
}

// The tags of one message are taken together, once the text they index has arrived as far
// as they reach. Once the text is complete, a tag reaching past its end is cut at the end
// (some encoders send the length for the length marker); a tag starting past it is dropped.
void RdsDecoder::resolvePendingTags()
{
    if (!tagsPending || tagsWaitForNewText)
        return;
    const int maximum = assemblyVersionB ? MaximumTextB : MaximumTextA;
    int ends[2] = {-1, -1};
    for (int i = 0; i < 2; ++i) {
        const RadioTextPlusTag& tag = pendingTags[i];
        if (!isTakenContentType(tag.contentType))
            continue;
        int end = tag.start + tag.length;
        if (assemblyCompleteLength >= 0) {
            if (tag.start >= assemblyCompleteLength)
                continue;
            end = qMin(end, assemblyCompleteLength);
        } else if (end > maximum) {
            continue;
        }
        const quint64 wanted = rangeMask(tag.start, end);
        if ((assemblyReceived & wanted) != wanted)
            return;  // wait for more of the text
        ends[i] = end;
    }
    tagsPending = false;
    resolvedGeneration = textGeneration;
    for (int i = 0; i < 2; ++i) {
        if (ends[i] < 0)
            continue;
        const RadioTextPlusTag& tag = pendingTags[i];
        tags.setTag(tag.contentType,
                    rdsToUnicode(reinterpret_cast<const char*>(assembly) + tag.start, ends[i] - tag.start));
    }
}

void RdsDecoder::reset()
{
    // The A/B flag of the received text is kept: the buffer it guards is empty anyway.
    const quint8 flag = radioTextAB;
    *this = RdsDecoder();
    radioTextAB = flag;
}

QString RdsDecoder::programmeTypeName(int programmeType)
{
    return ::programmeTypeName(programmeType, ProgrammeTypeTable::Rds);
}

void RdsDecoder::writeTo(NowPlaying& nowPlaying) const
{
    nowPlaying.hasProgrammeIdentification = piKnown;
    nowPlaying.programmeIdentification = pi;
    nowPlaying.programmeServiceName = psName;
    nowPlaying.completeProgrammeServiceName = psComplete;
    nowPlaying.radioText = receivedText;
    nowPlaying.completeRadioText = completeRadioText();
    nowPlaying.programmeType = pty;
    nowPlaying.programmeTypeName = programmeTypeName(pty);
    nowPlaying.trafficProgramme = tp;
    nowPlaying.trafficAnnouncement = ta;
    nowPlaying.alternateFrequencies = afList;
    nowPlaying.clockTime = clock;
    nowPlaying.item = tags.tags();
}
