// What the radio is doing as far as the window knows: whether the driver service and a tuner
// are there, which station the listener chose, and whether it is tuning, playing, without
// signal or set aside by a scan. Both pages and the status bar are derived from this one
// state, so none of them keeps a value that no longer holds.
#pragma once

#include <QString>

class NowPlayingState
{
public:
    enum class Band { None, Dab, Fm };
    enum class Activity {
        NoService,  // the tuner's driver service is not reachable
        NoTuner,    // the service runs, no tuner is attached
        Idle,       // a tuner is there, nothing chosen yet
        Tuning,     // a station was chosen; no word from the tuner about it yet
        Playing,
        NoSignal,   // DAB: the tuner found no lock for the chosen service
        Scanning,   // a band scan has the tuner; nothing plays
    };

    // Events. Those returning bool say whether the chosen station should be tuned again
    // (it was playing before the tuner, the service or a scan took it away).
    void serviceLost();
    bool serviceFound();
    bool tunerFound(const QString& name);
    void tunerLost();
    void stationChosen(Band band, const QString& station);
    void scanStarted();
    bool scanEnded();
    void dabStatus(bool locked);
    void fmStatus();

    Activity activity() const;
    Band band() const { return chosenBand; }
    QString station() const { return chosenStation; }
    QString tunerName() const { return tuner; }
    bool serviceReachable() const { return service; }

    // True when the page of `page` belongs to the station that is chosen and the tuner is
    // on it (tuning, playing or without signal): only then does it show live values.
    bool pageIsLive(Band page) const;
    // What a page says when it is not live ("No tuner", "Not playing", ...); empty when live.
    QString pageMessage(Band page) const;
    // The text of the status bar's tuner field.
    QString tunerText() const;

    // Statuses without lock after which a tune counts as without signal (at two statuses
    // a second: three seconds).
    static constexpr int UnlockedStatusesUntilNoSignal = 6;

private:
    bool canPlay() const { return service && !tuner.isEmpty() && !scanning; }

    bool service = true;
    QString tuner;
    bool scanning = false;
    Band chosenBand = Band::None;
    QString chosenStation;
    enum class Reception { Tuning, Playing, NoSignal } reception = Reception::Tuning;
    int unlockedStatuses = 0;
};
