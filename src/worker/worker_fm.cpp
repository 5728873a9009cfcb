// FM tuning, signal statistics and RDS, which the RDS decoder decodes.
#include "worker/worker.h"

#include <cstring>

// The tuner counts FM frequencies in units of 62.5 Hz: kHz times 16.
void Worker::set_radio_channel(int frequency)
{
    v4l2_frequency tuning{};
    tuning.tuner = 0;
    tuning.type = V4L2_TUNER_RADIO;
    tuning.frequency = quint32(frequency) * 16;
    library->ioctl(radioFD, quandrel::RequestSetFrequency, &tuning);
    current.tuned = TunedStation::fm(quint32(frequency));
    current.reception = Reception::Tuning;
    current.rssi = 0;
    current.snr = 0;
    current.third = 0;
    statusTimer.restart();
}

// A failed request leaves the previous values in place. The first statistics read after a
// tune says the station is received.
void Worker::readFmStatistics()
{
    quandrel::fm_statistics statistics{};
    if (library->ioctl(radioFD, quandrel::RequestFmStatistics, &statistics) != 0)
        return;
    current.rssi = statistics.rssi;
    current.snr = statistics.snr;
    current.third = statistics.third;
    current.reception = Reception::Receiving;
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
    rdsDecoder.handleGroup(record.blocks);
    decodedChanged = true;
    return RdsResult::NewGroup;
}

void Worker::reset_rds()
{
    std::memset(lastRdsGroup, 0, sizeof lastRdsGroup);
    rdsDecoder.reset();
    playingFm = true;
    decodedChanged = true;
}
