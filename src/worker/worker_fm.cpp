// FM tuning, signal statistics and RDS: the programme service name and the radio text.
#include "worker/worker.h"

#include "worker/annotatedmutexlocker.h"
#include "worker/rdscharset.h"

#include <cstring>

namespace {

constexpr int RdsGroupBasic = 0;      // PS name in block D
constexpr int RdsGroupRadioText = 2;

// Offsets into the eight block bytes (A, B, C, D, each high byte first).
constexpr int BlockBHigh = 2;
constexpr int BlockBLow = 3;
constexpr int BlockCHigh = 4;
constexpr int BlockDHigh = 6;

constexpr quint8 VersionBBit = 0x08;  // in the high byte of block B
constexpr quint8 TextABFlag = 0x10;   // in the low byte of block B

} // namespace

// The tuner counts FM frequencies in units of 62.5 Hz: kHz times 16.
void Worker::set_radio_channel(int frequency)
{
    v4l2_frequency tuning{};
    tuning.tuner = 0;
    tuning.type = V4L2_TUNER_RADIO;
    tuning.frequency = quint32(frequency) * 16;
    library->ioctl(radioFD, quandrel::RequestSetFrequency, &tuning);
}

// A failed request leaves the previous values in place.
void Worker::readFmStatistics()
{
    quandrel::fm_statistics statistics{};
    if (library->ioctl(radioFD, quandrel::RequestFmStatistics, &statistics) != 0)
        return;
    AnnotatedMutexLocker lock(&dataMutex);
    std::memcpy(fmStats, &statistics, sizeof fmStats);
}

Worker::RdsResult Worker::readRdsGroup()
{
    quandrel::rds_record record{};
    library->ioctl(radioFD, quandrel::RequestRdsGroup, &record);
    if (record.valid == 0)
        return RdsResult::NoGroup;
    if (std::memcmp(record.blocks, lastRdsGroup, sizeof lastRdsGroup) == 0)
        return RdsResult::Repeated;
    std::memcpy(lastRdsGroup, record.blocks, sizeof lastRdsGroup);
    handleRdsGroup(record.blocks);
    return RdsResult::NewGroup;
}

void Worker::handleRdsGroup(const quint8 blocks[8])
{
    const int groupType = blocks[BlockBHigh] >> 4;
    const bool versionB = blocks[BlockBHigh] & VersionBBit;

    if (groupType == RdsGroupBasic) {
        // Versions A and B both carry two name characters in block D.
        const int segment = blocks[BlockBLow] & 0x03;
        psBuffer[2 * segment] = char(blocks[BlockDHigh]);
        psBuffer[2 * segment + 1] = char(blocks[BlockDHigh + 1]);
    } else if (groupType == RdsGroupRadioText) {
        const int segment = blocks[BlockBLow] & 0x0F;
        const quint8 flag = blocks[BlockBLow] & TextABFlag;
        if (flag != radioTextAB) {
            radioTextAB = flag;  // a new text starts
            std::memset(radioTextBuffer, 0, sizeof radioTextBuffer);
            radioTextSegments = 0;
            radioTextEndSegment = -1;
        }
        if (segment == 0)
            completeRepeatedRadioText(versionB ? 2 : 4);
        if (versionB) {
            // Block C repeats the programme identification; two characters in block D.
            std::memcpy(radioTextBuffer + 2 * segment, blocks + BlockDHigh, 2);
        } else {
            std::memcpy(radioTextBuffer + 4 * segment, blocks + BlockCHigh, 4);
        }
        noteRadioTextSegment(segment, versionB ? 2 : 4);
    }

    if (isRdsCharacter(quint8(psBuffer[0])) && isRdsCharacter(quint8(psBuffer[1])))
        std::memcpy(psShown, psBuffer, sizeof psShown);

    const QString name = rdsToUnicode(psShown, int(qstrnlen(psShown, sizeof psShown)));
    const QString text = rdsToUnicode(radioTextBuffer, int(sizeof radioTextBuffer));
    AnnotatedMutexLocker lock(&dataMutex);
    psName = name;
    radioText = text;
}

// Stations end a radio text in three ways: with the code 0x0D, by filling all 16 segments,
// or not at all (a short text whose segments repeat: it is whole when its first segment
// comes again). A text counts as whole only when every segment up to its end arrived since
// the last whole text, so a new text that a station sends without changing the A/B flag
// never mixes with the end of the old one.
namespace {

constexpr int RadioTextSegments = 16;

quint16 firstSegments(int count)
{
    return count >= RadioTextSegments ? 0xFFFF : quint16((1u << count) - 1);
}

} // namespace

// Called with segment 0 before it is stored: a text that had no end code and whose
// segments 0 to n-1, and only those, arrived is whole.
void Worker::completeRepeatedRadioText(int charactersPerSegment)
{
    if (radioTextEndSegment >= 0 || !(radioTextSegments & 1) || radioTextSegments == 1)
        return;
    int count = 0;
    while (count < RadioTextSegments && (radioTextSegments & (1u << count)))
        ++count;
    if (radioTextSegments == firstSegments(count))
        publishRadioText(count * charactersPerSegment);
}

void Worker::noteRadioTextSegment(int segment, int charactersPerSegment)
{
    const char* segmentText = radioTextBuffer + segment * charactersPerSegment;
    if (std::memchr(segmentText, 0x0D, size_t(charactersPerSegment)))
        radioTextEndSegment = segment;
    radioTextSegments |= quint16(1u << segment);
    if (radioTextEndSegment >= 0) {
        const quint16 wanted = firstSegments(radioTextEndSegment + 1);
        if ((radioTextSegments & wanted) == wanted)
            publishRadioText((radioTextEndSegment + 1) * charactersPerSegment);
    } else if (radioTextSegments == 0xFFFF) {
        publishRadioText(RadioTextSegments * charactersPerSegment);
    }
}

void Worker::publishRadioText(int length)
{
    radioTextSegments = 0;
    radioTextEndSegment = -1;
    const char* end = static_cast<const char*>(std::memchr(radioTextBuffer, 0x0D, size_t(length)));
    const QString text = rdsToUnicode(radioTextBuffer, end ? int(end - radioTextBuffer) : length)
                             .trimmed();
    AnnotatedMutexLocker lock(&dataMutex);
    completeRadioText = text;
    radioTextCompleted = true;
}

QString Worker::getCompleteRadioText()
{
    AnnotatedMutexLocker lock(&dataMutex);
    return radioTextCompleted ? completeRadioText : radioText.trimmed();
}

void Worker::reset_rds()
{
    std::memset(radioTextBuffer, 0, sizeof radioTextBuffer);
    std::memset(psBuffer, 0, sizeof psBuffer);
    std::memset(psShown, 0, sizeof psShown);
    std::memset(lastRdsGroup, 0, sizeof lastRdsGroup);
    radioTextSegments = 0;
    radioTextEndSegment = -1;
    AnnotatedMutexLocker lock(&dataMutex);
    psName.clear();
    radioText.clear();
    completeRadioText.clear();
    radioTextCompleted = false;
}

int Worker::getFMStat(int& rssi, int& snr, int& third)
{
    AnnotatedMutexLocker lock(&dataMutex);
    rssi = qint8(fmStats[0]);
    snr = qint8(fmStats[1]);
    third = fmStats[3];
    return 0;
}

int Worker::getRDS(QString& name, QString& text)
{
    AnnotatedMutexLocker lock(&dataMutex);
    name = psName;
    text = radioText;
    return 0;
}
