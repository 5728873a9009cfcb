#include "app/playback.h"

#include "stations/stationvalues.h"

#include <QCoreApplication>

namespace Playback {
namespace {

QString text(const char* source)
{
    return QCoreApplication::translate("Playback", source);
}

bool serviceLost(const TunerStatus& tuner)
{
    return tuner.serviceKnown && !tuner.serviceReachable;
}

// A seek shows the frequency it tries on the FM page, a channel listed its name on the DAB
// page; every other page of a scan says only that one runs.
QString scanMessage(const ScanProgress& scan, Band page)
{
    if (scan.kind == ScanKind::Seek)
        return page == Band::Fm && scan.frequency ? text("Seeking %1").arg(fmFrequencyText(scan.frequency))
                                                  : text("Seeking…");
    if (scan.kind == ScanKind::Channel && page == Band::Dab && scan.channelIndex >= 0
        && scan.channelIndex < DabChannelCount)
        return text("Scanning %1…").arg(QString::fromLatin1(dab_frequency_list[scan.channelIndex].name));
    return text("Scanning…");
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
    return page != Band::None && page == chosen.band && canPlay(tuner);
}

QString pageMessage(const TunerStatus& tuner, const TunedStation& chosen, Band page)
{
    if (pageIsLive(tuner, chosen, page))
        return QString();
    switch (activity(tuner, chosen)) {
    case Activity::NoService:
        return text("No tuner service");
    case Activity::NoTuner:
        return text("No tuner");
    case Activity::Scanning:
        return scanMessage(tuner.scan, page);
    default:
        return text("Not playing");
    }
}

QString tunerText(const TunerStatus& tuner)
{
    if (serviceLost(tuner))
        return text("Tuner service not running: start it with ./run.sh");
    if (!tuner.devicePresent)
        return text("No device connected");
    if (tuner.scan.isRunning() && tuner.scan.kind == ScanKind::Seek)
        return text("%1: seeking").arg(tuner.deviceName);
    if (tuner.scan.isRunning())
        return text("%1: scanning").arg(tuner.deviceName);
    return tuner.deviceName;
}

} // namespace Playback
