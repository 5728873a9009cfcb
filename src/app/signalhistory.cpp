#include "app/signalhistory.h"

#include <algorithm>
#include <limits>

namespace {

// Samples come in time order: the old ones are at the front. The tuner tells a value when it
// changes, so the newest sample before the span still held at its start: it stays, moved to
// the start, and the span's lowest and highest count it (a gap that began before the span
// goes on from its start).
void keepSpan(QVector<SignalSample>& list, qint64 nowMs)
{
    const qint64 spanStart = nowMs - SignalHistory::SpanMs;
    auto firstKept = std::find_if(list.begin(), list.end(),
                                  [spanStart](const SignalSample& s) { return s.atMs >= spanStart; });
    if (firstKept != list.begin() && (firstKept == list.end() || firstKept->atMs > spanStart)) {
        --firstKept;
        firstKept->atMs = spanStart;
    }
    list.erase(list.begin(), firstKept);
}

} // namespace

void SignalHistory::follow(const TunedStation& station)
{
    if (station == followed)
        return;
    followed = station;
    list.clear();
}

void SignalHistory::add(const TunerStatus& status, qint64 nowMs)
{
    if (!status.tuned.isValid())
        return;
    follow(status.tuned);
    SignalSample sample;
    sample.atMs = nowMs;
    if (status.tuned.band == Band::Dab) {
        sample.locked = status.locked;
        sample.first = status.ficQuality;
    } else {
        sample.first = status.rssi;
        sample.second = status.snr;
        sample.secondMeasured = status.snrMeasured();
    }
    list.append(sample);
    keepSpan(list, nowMs);
}

bool SignalHistory::addGap(qint64 nowMs)
{
    if (list.isEmpty() || !list.constLast().received)
        return false;
    SignalSample gap;
    gap.atMs = nowMs;
    gap.received = false;
    list.append(gap);
    keepSpan(list, nowMs);
    return true;
}

namespace {

template <typename Field>
int extreme(const QVector<SignalSample>& samples, Field field, bool largest)
{
    int value = largest ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    bool any = false;
    for (const SignalSample& sample : samples) {
        if (!sample.received || (field == &SignalSample::second && !sample.secondMeasured))
            continue;
        any = true;
        value = largest ? std::max(value, sample.*field) : std::min(value, sample.*field);
    }
    return any ? value : 0;
}

} // namespace

bool SignalHistory::hasSecond() const
{
    return std::any_of(list.cbegin(), list.cend(),
                       [](const SignalSample& sample) { return sample.received && sample.secondMeasured; });
}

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

// A sample holds until the next one; the newest until `nowMs`.
template <typename Test>
qint64 SignalHistory::timeWhere(Test test, qint64 nowMs) const
{
    qint64 total = 0;
    for (int i = 0; i < list.size(); ++i)
        if (test(list.at(i)))
            total += (i + 1 < list.size() ? list.at(i + 1).atMs : qMax(nowMs, list.at(i).atMs)) - list.at(i).atMs;
    return total;
}

qint64 SignalHistory::withoutLockMs(qint64 nowMs) const
{
    return timeWhere([](const SignalSample& sample) { return !sample.locked; }, nowMs);
}

qint64 SignalHistory::notReceivedMs(qint64 nowMs) const
{
    return timeWhere([](const SignalSample& sample) { return !sample.received; }, nowMs);
}
