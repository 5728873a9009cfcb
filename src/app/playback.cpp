#include "app/playback.h"

#include "app/servicehint.h"
#include "stations/stationvalues.h"
#include "worker/worker.h"

#include <QCoreApplication>

namespace Playback {
namespace {

// The texts of this file, in the translations under "Playback" (lupdate finds them by tr).
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Playback)
};

bool serviceLost(const TunerStatus& tuner)
{
    return tuner.serviceKnown && !tuner.serviceReachable;
}

// A seek shows the frequency it tries on the FM page, a channel listed its name on the DAB
// page; every other page of a scan says only that one runs.
QString scanMessage(const ScanProgress& scan, Band page)
{
    if (scan.kind == ScanKind::Seek)
        return page == Band::Fm && scan.frequency ? Texts::tr("Seeking %1").arg(fmFrequencyText(scan.frequency))
                                                  : Texts::tr("Seeking…");
    if (scan.kind == ScanKind::Channel && page == Band::Dab && scan.channelIndex >= 0
        && scan.channelIndex < DabChannelCount)
        return Texts::tr("Scanning %1…").arg(QString::fromLatin1(dab_frequency_list[scan.channelIndex].name));
    return Texts::tr("Scanning…");
}

bool canPlay(const TunerStatus& tuner)
{
    return !serviceLost(tuner) && tuner.devicePresent && !tuner.scan.isRunning();
}

} // namespace

Activity activity(const TunerStatus& tuner, const TunedStation& chosen)
{
    if (serviceLost(tuner))
        return Activity::NoService;
    if (!tuner.devicePresent)
        return Activity::NoTuner;
    if (tuner.scan.isRunning())
        return Activity::Scanning;
    if (!chosen.isValid())
        return Activity::Idle;
    if (tunerLacks(tuner, chosen.band))
        return Activity::OtherBand;
    if (tuner.tuned != chosen)
        return Activity::Tuning;  // asked for; the tuner has not taken it yet
    switch (tuner.reception) {
    case Reception::Receiving:
        return Activity::Playing;
    case Reception::NoSignal:
        return Activity::NoSignal;
    default:
        return Activity::Tuning;
    }
}

bool pageIsLive(const TunerStatus& tuner, const TunedStation& chosen, Band page)
{
    return page != Band::None && page == chosen.band && canPlay(tuner) && !tunerLacks(tuner, page);
}

QString pageMessage(const TunerStatus& tuner, const TunedStation& chosen, Band page)
{
    if (pageIsLive(tuner, chosen, page))
        return QString();
    // The page of a band the tuner cannot receive says so whatever else goes on.
    if (tunerLacks(tuner, page))
        return fmOnlyText();
    switch (activity(tuner, chosen)) {
    case Activity::NoService:
        return Texts::tr("No tuner service");
    case Activity::NoTuner:
        return Texts::tr("No tuner");
    case Activity::Scanning:
        return scanMessage(tuner.scan, page);
    default:
        return Texts::tr("Not playing");
    }
}

bool tunerLacks(const TunerStatus& tuner, Band band)
{
    return band == Band::Dab && !serviceLost(tuner) && tuner.devicePresent && tuner.fmOnly;
}

QString fmOnlyText()
{
    return Texts::tr("This tuner receives FM only");
}

QString tunerText(const TunerStatus& tuner)
{
    if (serviceLost(tuner))
        return ServiceHint::notRunningText(QCoreApplication::applicationDirPath());
    if (!tuner.devicePresent)
        return Texts::tr("No device connected");
    if (tuner.scan.isRunning() && tuner.scan.kind == ScanKind::Seek)
        return Texts::tr("%1: seeking").arg(tuner.deviceName);
    if (tuner.scan.isRunning())
        return Texts::tr("%1: scanning").arg(tuner.deviceName);
    return tuner.deviceName;
}

bool nothingReceived(const TunerStatus& tuner, const TunedStation& chosen, const NowPlaying& decoded)
{
    if (chosen.band != Band::Fm || activity(tuner, chosen) != Activity::Playing)
        return false;
    // A signal a seek would pass by is not taken for a station.
    const bool weak = !Worker::stationSignal(tuner.rssi, tuner.snr);
    return weak && !decoded.hasProgrammeIdentification;
}

} // namespace Playback
