#include "app/signalhistory.h"

#include <algorithm>
#include <limits>

void SignalHistory::restart(Band band)
{
    sampledBand = band;
    list.clear();
}

void SignalHistory::add(const TunerStatus& status, qint64 nowMs)
{
    const Band band = status.tuned.band;
    if (band == Band::None)
        return;
    if (band != sampledBand)
        restart(band);
    SignalSample sample;
    sample.atMs = nowMs;
    if (band == Band::Dab) {
        sample.locked = status.locked;
        sample.first = status.ficQuality;
    } else {
        sample.first = status.rssi;
        sample.second = status.snr;
    }
    list.append(sample);
    // Samples come in time order: the old ones are at the front. The tuner tells a value when
    // it changes, so the newest sample before the span still held at its start: it stays,
    // moved to the start, and the span's lowest and highest count it.
    const qint64 spanStart = nowMs - SpanMs;
    auto firstKept = std::find_if(list.begin(), list.end(),
                                  [spanStart](const SignalSample& s) { return s.atMs >= spanStart; });
    if (firstKept != list.begin() && firstKept->atMs > spanStart) {
        --firstKept;
        firstKept->atMs = spanStart;
    }
    list.erase(list.begin(), firstKept);
}

namespace {

template <typename Field>
int extreme(const QVector<SignalSample>& samples, Field field, bool largest)
{
    if (samples.isEmpty())
        return 0;
    int value = largest ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    for (const SignalSample& sample : samples)
        value = largest ? std::max(value, sample.*field) : std::min(value, sample.*field);
    return value;
}

} // namespace

int SignalHistory::minimumFirst() const
{
    return extreme(list, &SignalSample::first, false);
}

int SignalHistory::maximumFirst() const
{
    return extreme(list, &SignalSample::first, true);
}

int SignalHistory::minimumSecond() const
{
    return extreme(list, &SignalSample::second, false);
}

int SignalHistory::maximumSecond() const
{
    return extreme(list, &SignalSample::second, true);
}
