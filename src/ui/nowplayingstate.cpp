/*
 * Tracks the tuner service, the tuner, scanning and the chosen station and band as plain state,
 * and derives what the now-playing page and the tuner line show from it. The methods that report
 * something found or a scan ended return true when the chosen station should be tuned again, and
 * they set reception back to Tuning. activity() ranks the conditions: a missing service comes
 * before a missing tuner, which comes before a scan, then no choice, then the reception.
 */
#include "ui/nowplayingstate.h"

#include <QCoreApplication>

namespace {

QString text(const char* source)
{
    return QCoreApplication::translate("NowPlayingState", source);
}

} // namespace

void NowPlayingState::serviceLost()
{
    service = false;
}

bool NowPlayingState::serviceFound()
{
    const bool wasLost = !service;
    service = true;
    // True only on the change from lost to found, with canPlay() true and a band chosen; a
    // repeated report leaves reception alone.
    if (!wasLost || !canPlay() || chosenBand == Band::None)
        return false;
    reception = Reception::Tuning;
    unlockedStatuses = 0;
    return true;
}

bool NowPlayingState::tunerFound(const QString& name)
{
    const bool hadTuner = !tuner.isEmpty();
    tuner = name;
    // Only the first tuner after none asks to tune again; renaming an existing tuner does not.
    if (hadTuner || !canPlay() || chosenBand == Band::None)
        return false;
    reception = Reception::Tuning;
    unlockedStatuses = 0;
    return true;
}

void NowPlayingState::tunerLost()
{
    tuner.clear();
}

void NowPlayingState::stationChosen(Band band, const QString& station)
{
    chosenBand = band;
    chosenStation = station;
    // A new choice always starts over at Tuning with the unlocked count cleared.
    reception = Reception::Tuning;
    unlockedStatuses = 0;
}

void NowPlayingState::scanStarted()
{
    scanning = true;
}

bool NowPlayingState::scanEnded()
{
    if (!scanning)
        return false;
    scanning = false;
    if (!canPlay() || chosenBand == Band::None)
        return false;
    reception = Reception::Tuning;
    unlockedStatuses = 0;
    return true;
}

void NowPlayingState::dabStatus(bool locked)
{
    if (chosenBand != Band::Dab || !canPlay())
        return;
    // A lock means playing. After playing, a single unlocked status gives NoSignal; while tuning,
    // it takes UnlockedStatusesUntilNoSignal unlocked statuses, which a lock or a retune resets.
    if (locked) {
        reception = Reception::Playing;
        unlockedStatuses = 0;
    } else if (reception == Reception::Playing
               || ++unlockedStatuses >= UnlockedStatusesUntilNoSignal) {
        reception = Reception::NoSignal;
    }
}

void NowPlayingState::fmStatus()
{
    // An FM status carries no lock flag, so any FM status while FM is chosen counts as playing.
    if (chosenBand == Band::Fm && canPlay())
        reception = Reception::Playing;
}

NowPlayingState::Activity NowPlayingState::activity() const
{
    if (!service)
        return Activity::NoService;
    if (tuner.isEmpty())
        return Activity::NoTuner;
    if (scanning)
        return Activity::Scanning;
    if (chosenBand == Band::None)
        return Activity::Idle;
    // Reached only with a service, a tuner, no scan and a chosen band.
    switch (reception) {
    case Reception::Tuning:
        return Activity::Tuning;
    case Reception::Playing:
        return Activity::Playing;
    case Reception::NoSignal:
        return Activity::NoSignal;
    }
    // Covers a reception value outside the three cases.
    return Activity::Idle;
}

bool NowPlayingState::pageIsLive(Band page) const
{
    return page != Band::None && page == chosenBand && canPlay();
}

QString NowPlayingState::pageMessage(Band page) const
{
    // The live page shows no message; every other page shows the most pressing reason, or Not
    // playing.
    if (pageIsLive(page))
        return QString();
    switch (activity()) {
    case Activity::NoService:
        return text("No tuner service");
    case Activity::NoTuner:
        return text("No tuner");
    case Activity::Scanning:
        return text("Scanning…");
    default:
        return text("Not playing");
    }
}

QString NowPlayingState::tunerText() const
{
    // Follows the same ranking as activity(), and shows the tuner's bare name once it is neither
    // missing nor scanning.
    switch (activity()) {
    case Activity::NoService:
        return text("Tuner service not running: start it with ./run.sh");
    case Activity::NoTuner:
        return text("No device connected");
    case Activity::Scanning:
        return text("%1: scanning").arg(tuner);
    default:
        return tuner;
    }
}
