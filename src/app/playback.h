// What the radio is doing for the listener, derived from the tuner's published status and the
// station the listener chose: whether the driver service and a tuner are there, whether a
// scan has the tuner, and how the chosen station is received. Both pages and the status bar
// are derived from this, so none of them keeps a value that no longer holds.
#pragma once

#include "decoders/nowplaying.h"
#include "worker/tunerstatus.h"

#include <QString>

enum class Activity {
    NoService,  // the tuner's driver service is not reachable
    NoTuner,    // the service runs, no tuner is attached
    Scanning,   // a band scan has the tuner; nothing plays
    Idle,       // a tuner is there, nothing chosen yet
    Tuning,     // a station was chosen; no word from the tuner about it yet
    Playing,
    NoSignal,   // DAB: the tuner found no lock for the chosen service
    OtherBand,  // the tuner does not receive the chosen station's band (DAB on an FM-only tuner)
};

namespace Playback {

// `chosen` is the station the listener chose (invalid: none).
Activity activity(const TunerStatus& tuner, const TunedStation& chosen);
// Whether the page of `band` shows live values: it belongs to the chosen station and the
// tuner is on it (tuning, playing or without signal).
bool pageIsLive(const TunerStatus& tuner, const TunedStation& chosen, Band page);
// What a page says when it is not live ("No tuner", "Not playing", ...); empty when live.
QString pageMessage(const TunerStatus& tuner, const TunedStation& chosen, Band page);
// Whether the tuner there cannot receive `band` at all: an FM-only tuner and DAB.
bool tunerLacks(const TunerStatus& tuner, Band band);
// What the DAB page and the channel list say of such a tuner.
QString fmOnlyText();
// The text of the status bar's tuner field.
QString tunerText(const TunerStatus& tuner);
// Whether the FM station chosen plays from a frequency with nothing on it: its signal stays
// below what a seek stops at and no RDS came from it, so the figures tell only the noise.
bool nothingReceived(const TunerStatus& tuner, const TunedStation& chosen, const NowPlaying& decoded);

} // namespace Playback
