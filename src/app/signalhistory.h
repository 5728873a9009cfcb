// The signal of the chosen station over the last five minutes, as the tuner reported it: for
// DAB the FIC quality (percent) and whether the tuner had the lock, for FM the RSSI (dBµV)
// and the SNR (dB). The session adds a sample for every status the worker tells while the
// station plays (once a second, or at every read while a window watches the signal), and a
// gap where the station was not received (the tuner unplugged, the station tuned again, a
// scan). The history belongs to the station: tuned again, or played again on a tuner plugged
// back in, it goes on; another station starts it over.
#pragma once

#include "worker/tunerstatus.h"

#include <QVector>
#include <QtGlobal>

struct SignalSample {
    qint64 atMs = 0;       // on a monotonic clock (the worker's), milliseconds
    bool received = true;  // false: a gap; the station was not received from here on
    bool locked = false;   // DAB; false in a gap
    int first = 0;         // DAB: FIC quality; FM: RSSI
    int second = 0;        // FM: SNR; DAB: unused
    bool secondMeasured = true;  // FM: false where the tuner measures no SNR
};

class SignalHistory
{
public:
    static constexpr qint64 SpanMs = 5 * 60 * 1000;

    // The station and band of the samples; none while nothing was chosen.
    const TunedStation& station() const { return followed; }
    Band band() const { return followed.band; }
    // Oldest first; none older than SpanMs before the newest.
    const QVector<SignalSample>& samples() const { return list; }
    bool isEmpty() const { return list.isEmpty(); }
    const SignalSample& latest() const { return list.constLast(); }

    // The samples are of `station` from now on: the station followed already keeps its
    // samples, another one starts the history over.
    void follow(const TunedStation& station);
    // Adds what `status` says of the signal at `nowMs`; a status of another station follows
    // that one (see follow()), a status of no station is left out.
    void add(const TunerStatus& status, qint64 nowMs);
    // The station is not received from `nowMs` on, until the next sample: the time is marked
    // as a gap. False (nothing added) while there are no samples or a gap runs already.
    bool addGap(qint64 nowMs);

    // Whether a sample of the span has an SNR: a tuner that measures none has only the RSSI.
    bool hasSecond() const;
    // The smallest and largest value the station was received with over the span: first and
    // second; 0 without such a value.
    int minimumFirst() const;
    int maximumFirst() const;
    int minimumSecond() const;
    int maximumSecond() const;

    // How long within the span, up to `nowMs`, the tuner had no lock (DAB), gaps included,
    // and how long the station was not received at all (the gaps).
    qint64 withoutLockMs(qint64 nowMs) const;
    qint64 notReceivedMs(qint64 nowMs) const;

private:
    template <typename Test>
    qint64 timeWhere(Test test, qint64 nowMs) const;

    TunedStation followed;
    QVector<SignalSample> list;
};
