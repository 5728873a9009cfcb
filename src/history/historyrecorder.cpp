/*
 * Turns the window's reports of what plays into title-history observations stamped with the
 * clock's local time and UTC offset. After each observation it asks the history when the pending
 * plain text is due and arms the single-shot timer for that moment; its expiry observes the same
 * state again, so the text goes in.
 */
#include "history/historyrecorder.h"

#include "history/titlehistory.h"

#include <limits>

namespace {

// Local time with its offset, so that the file and an export say which time it was.
QDateTime withOffset(const QDateTime& local)
{
    return local.toOffsetFromUtc(local.offsetFromUtc());
}

} // namespace

HistoryRecorder::HistoryRecorder(TitleHistory* history, const WallClock* clock, QObject* parent)
    : QObject(parent), history(history), clock(clock), timer(clock->timer([this] { observeAndArm(); }))
{
}

void HistoryRecorder::playing(const QString& newStation, const QString& newBand, const ItemTags& newTags,
                              const QString& newPlainText)
{
    // A repeated identical report neither observes nor re-arms, so frequent reports do not push
    // the timer back.
    if (isPlaying && newStation == station && newBand == band && newTags == tags && newPlainText == plainText)
        return;
    isPlaying = true;
    station = newStation;
    band = newBand;
    tags = newTags;
    plainText = newPlainText;
    observeAndArm();
}

void HistoryRecorder::notPlaying()
{
    if (!isPlaying)
        return;
    isPlaying = false;
    station.clear();
    band.clear();
    tags = ItemTags();
    plainText.clear();
    // Stopped before the empty observation, so a text pending settle is not taken after playback
    // ended.
    timer->stop();
    // An empty observation forgets the text on air.
    history->observe(withOffset(clock->now()), QString(), QString(), ItemTags(), QString());
}

void HistoryRecorder::observeAndArm()
{
    const QDateTime at = withOffset(clock->now());
    history->observe(at, station, band, tags, plainText);
    const QDateTime due = history->plainTextDue();
    // No due time: the text was taken, is tagged or is empty, so nothing needs waking.
    if (!due.isValid()) {
        timer->stop();
        return;
    }
    // The delay is clamped to 0 through INT_MAX ms: a due time already past fires at once; one 20
    // s ahead gives 20000.
    timer->start(int(qBound<qint64>(0, at.msecsTo(due), qint64(std::numeric_limits<int>::max()))));
}
