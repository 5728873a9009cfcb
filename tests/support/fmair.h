// The FM band as a scripted tuner receives it, for the tests of seeking: the stations put on
// the air, noise elsewhere.
#pragma once

#include "device/requests.h"
#include "support/fakedevicelibrary.h"
#include "support/manualclock.h"

#include <QVector>

#include <cstring>

// A station on the air and how the tuner receives it there.
struct AirStation {
    quint32 kHz;
    qint8 rssi;
    qint8 snr;
};
using Air = QVector<AirStation>;

// The FM band as the tuner receives it: the stations of `air`, noise elsewhere. Like a real
// tuner it needs a moment on a new frequency: a statistics read sooner than SettleMs after
// a tune still measures the frequency before.
class FmAir
{
public:
    static constexpr qint64 SettleMs = 40;
    static constexpr AirStation Noise{0, 8, 2};
    Air air;

    FmAir(FakeDeviceLibrary& library, const ManualClock& clock)
    {
        library.on(quandrel::RequestSetFrequency, [this, &clock](QByteArray& record) {
            before = tuned;
            tuned = reinterpret_cast<const v4l2_frequency*>(record.constData())->frequency / 16;
            tunedAt = clock.now;
            return 0;
        });
        library.on(quandrel::RequestFmStatistics, [this, &clock](QByteArray& record) {
            const AirStation heard = at(clock.now - tunedAt < SettleMs ? before : tuned);
            quandrel::fm_statistics statistics{};
            statistics.rssi = heard.rssi;
            statistics.snr = heard.snr;
            std::memcpy(record.data(), &statistics, sizeof statistics);
            return 0;
        });
    }

private:
    AirStation at(quint32 kHz) const
    {
        for (const AirStation& station : air)
            if (station.kHz == kHz)
                return station;
        return Noise;
    }
    quint32 tuned = 0;
    quint32 before = 0;
    qint64 tunedAt = 0;
};
