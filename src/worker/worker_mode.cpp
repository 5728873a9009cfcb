// Radio mode (which tuner node is open) and audio output.
#include "common/logging.h"
#include "worker/worker.h"

#include <QDebug>

namespace {

constexpr int MuteSettleMs = 500;
constexpr int NodeCloseSettleMs = 1000;
constexpr int OpenAttempts = 10;
constexpr int OpenRetryMs = 500;

} // namespace

int Worker::setRadioMode(int mode)
{
    if (mode == radioMode) {
        qCDebug(lcWorker) << "requested mode is already correct";
        return 0;
    }

    if (radioFD >= 0) {
        qCDebug(lcWorker) << "set mute request";
        set_mute(true);
        clock->sleepMs(MuteSettleMs);
    }

    qCDebug(lcWorker) << "trying to close node";
    if (radioFD >= 0)
        library->close(radioFD);
    qCDebug(lcWorker) << "node closed";
    radioFD = -1;

    qCDebug(lcWorker) << "sleeping 1 second";
    clock->sleepMs(NodeCloseSettleMs);

    if (mode == int(Band::Dab) || mode == int(Band::Fm)) {
        const bool dab = mode == int(Band::Dab);
        const QByteArray node = currentDevice >= 0
            ? (dab ? devices.at(currentDevice).dabNode : devices.at(currentDevice).radioNode).toLocal8Bit()
            : QByteArray();
        qCDebug(lcWorker) << (dab ? "trying to open DAB node" : "trying to open radio node");
        for (int attempt = 0; attempt < OpenAttempts; ++attempt) {
            if (dab) {
                qCDebug(lcWorker) << ">>>>>>>>>>>>>>> open dab0";
                radioFD = library->open(node.constData(), quandrel::OpenReadWrite);
                qCDebug(lcWorker) << "<<<<<<<<<<<<<<< open dab returned: " << radioFD;
            } else {
                qCDebug(lcWorker) << ">>>>>>>> net open radio";
                radioFD = library->open(node.constData(), quandrel::OpenReadWrite);
                qCDebug(lcWorker) << "<<<<<<<<<<<  radioFD net open returned opened";
            }
            if (radioFD >= 0) {
                radioMode = mode;
                break;
            }
            qCDebug(lcWorker) << (dab ? "unable to open digital radio" : "unable to open fm radio");
            if (!driverServiceAnswers()) {
                qCDebug(lcWorker) << "driver service not reachable, no more attempts";
                break;
            }
            if (!currentTunerListed()) {
                qCDebug(lcWorker) << "tuner no longer listed, no more attempts";
                break;
            }
            clock->sleepMs(OpenRetryMs);
            if (isStopRequested())
                break;  // the program is quitting: no more attempts
        }
        if (radioFD < 0)
            radioMode = 0;
    } else {
        qCDebug(lcWorker) << "...unhandled mode";
    }

    current.mode = Band(radioMode);
    qCDebug(lcWorker) << "returning requested " << mode;
    qCDebug(lcWorker) << "set mode:" << radioMode;
    return radioMode == mode ? 0 : -1;
}

// Retrying an open is worth it while the driver service answers and lists the tuner (the
// node may come up late), not once the service has gone away or the tuner was unplugged;
// the window hears of a service gone too.
bool Worker::driverServiceAnswers()
{
    const int connection = library->connect(0);
    if (connection >= 0)
        library->close(connection);
    noteServiceReachable(connection >= 0);
    return connection >= 0;
}

// Switches the tuner's audio output on first if it is off, then sets the mute control.
// Returns the result of the mute request.
int Worker::set_mute(bool mute)
{
    quandrel::audio_switch audio{};
    library->ioctl(radioFD, quandrel::RequestAudioSwitchRead, &audio);
    if (audio.outputOn != 1) {
        v4l2_control muteControl{};
        muteControl.id = V4L2_CID_AUDIO_MUTE;
        muteControl.value = 1;
        library->ioctl(radioFD, quandrel::RequestSetControl, &muteControl);
        quandrel::audio_switch switchOn{};
        switchOn.outputOn = 1;
        library->ioctl(radioFD, quandrel::RequestAudioSwitchOn, &switchOn);
    }

    qCDebug(lcWorker) << "entering set_mute" << mute;
    v4l2_control control{};
    control.id = V4L2_CID_AUDIO_MUTE;
    control.value = mute ? 1 : 0;
    const int result = library->ioctl(radioFD, quandrel::RequestSetControl, &control);

    qCDebug(lcWorker) << "leaving set mute";
    return result;
}

void Worker::applyListenerMute()
{
    const bool muted = listenerMuted.load();
    if (set_mute(muted) == 0)
        current.muted = muted;
}
