// The signal of the tuned station over the last five minutes, as the tuner reported it: for
// DAB the FIC quality (percent) and whether the tuner had the lock, for FM the RSSI (dBµV)
// and the SNR (dB). The session adds a sample for every status the worker tells while a
// station plays (once a second, or at every read while a window watches the signal) and
// starts over when another station is tuned.
#pragma once

#include "worker/tunerstatus.h"

#include <QVector>
#include <QtGlobal>

struct SignalSample {
    qint64 atMs = 0;       // on a monotonic clock (QElapsedTimer's), milliseconds
    bool locked = false;   // DAB
    int first = 0;         // DAB: FIC quality; FM: RSSI
    int second = 0;        // FM: SNR; DAB: unused
};

class SignalHistory
{
public:
    static constexpr qint64 SpanMs = 5 * 60 * 1000;

    // The band of the samples; None while nothing plays.
    Band band() const { return sampledBand; }
    // Oldest first; none older than SpanMs before the newest.
    const QVector<SignalSample>& samples() const { return list; }
    bool isEmpty() const { return list.isEmpty(); }
    const SignalSample& latest() const { return list.constLast(); }

    // Adds what `status` says of the signal at `nowMs`, when it is about the band sampled;
    // another band, or another station (see restart()), starts the history over.
    void add(const TunerStatus& status, qint64 nowMs);
    // Forgets every sample (a new station).
    void restart(Band band);

    // The smallest and largest value of the samples over the span: first and second.
    int minimumFirst() const;
    int maximumFirst() const;
    int minimumSecond() const;
    int maximumSecond() const;

private:
    Band sampledBand = Band::None;
    QVector<SignalSample> list;
};
