// FM tuning, signal statistics and RDS, which the RDS decoder decodes.
#include "worker/worker.h"

#include "worker/annotatedmutexlocker.h"

#include <array>
#include <cstring>

namespace {

// Statistics that stay the same are told to the window at least this often all the same.
constexpr qint64 FmWindowHeartbeatMs = 1000;
// Statistics that change are told at most this often (every other read): a number that
// changes faster than about three times a second cannot be read anyway.
constexpr qint64 FmStatisticsShownEveryMs = 300;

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

bool Worker::fmWindowHasNews(qint64 nowMs)
{
    // The values the window can show (see getFMStat()); the tuner's other bytes may move
    // without anything on screen changing.
    std::array<int, 3> shown{};
    getFMStat(shown[0], shown[1], shown[2]);
    const qint64 sinceTold = nowMs - fmToldAtMs;
    const bool news = fmWindowStale || (shown != toldFmStats && sinceTold >= FmStatisticsShownEveryMs)
        || sinceTold >= FmWindowHeartbeatMs;
    if (news) {
        toldFmStats = shown;
        fmWindowStale = false;
        fmToldAtMs = nowMs;
    }
    return news;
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
    rdsDecoder.handleGroup(blocks);
    publishNowPlaying();
}

QString Worker::getCompleteRadioText()
{
    AnnotatedMutexLocker lock(&dataMutex);
    return nowPlaying.completeRadioText;
}

void Worker::reset_rds()
{
    std::memset(lastRdsGroup, 0, sizeof lastRdsGroup);
    rdsDecoder.reset();
    playingFm = true;
    fmWindowStale = true;
    publishNowPlaying();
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
    name = nowPlaying.programmeServiceName;
    text = nowPlaying.radioText;
    return 0;
}
