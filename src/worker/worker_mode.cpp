// Radio mode (which tuner node is open) and audio output. A switch of node is a series of
// timed steps of the loop: the old node is muted, closed 500 ms later and left to settle for
// a second, then the new node is opened (again every 500 ms while it fails, ten times at
// most), and the tune or scan that wanted it is carried out. Between the steps the loop waits
// as for any deadline, so a stop, a tune, an unplugged tuner or the program's end is seen
// within one pass.
#include "common/logging.h"
#include "worker/worker.h"

#include <QDebug>

namespace {

constexpr int MuteSettleMs = 500;
constexpr int NodeCloseSettleMs = 1000;
constexpr int OpenAttempts = 10;
constexpr int OpenRetryMs = 500;

} // namespace

// The node of `mode` is made current for `then`: at once when it is open, else by a switch.
// A switch under way heads for this mode and command instead; while it has only muted the
// old node, that node serves a command of its own mode, and the switch is dropped.
void Worker::needNode(int mode, const workercmd& then)
{
    if (modeSwitch.step != ModeSwitch::Step::None) {
        if (radioFD >= 0 && mode == radioMode) {
            qCDebug(lcWorker) << "switch of node given up: the node is wanted again";
            modeSwitch = ModeSwitch();
            carryOut(then);
            return;
        }
        if (modeSwitch.mode != mode)
            modeSwitch.attempts = 0;  // the new node gets its own ten attempts
        modeSwitch.mode = mode;
        modeSwitch.then = then;
        return;
    }
    if (mode == radioMode) {
        qCDebug(lcWorker) << "requested mode is already correct";
        carryOut(then);
        return;
    }

    modeSwitch = ModeSwitch();
    modeSwitch.mode = mode;
    modeSwitch.then = then;
    modeSwitch.step = ModeSwitch::Step::Close;
    modeSwitch.dueMs = clock->nowMs();
    if (radioFD >= 0) {
        qCDebug(lcWorker) << "set mute request";
        set_mute(true);
        modeSwitch.dueMs += MuteSettleMs;
    }
}

// Takes the steps of the switch that are due. Returns the milliseconds until the next one,
// or -1 once the switch has ended.
qint64 Worker::modeSwitchStep()
{
    while (modeSwitch.step != ModeSwitch::Step::None && modeSwitch.dueMs <= clock->nowMs()) {
        if (modeSwitch.step == ModeSwitch::Step::Close) {
            qCDebug(lcWorker) << "trying to close node";
            if (radioFD >= 0)
                library->close(radioFD);
            qCDebug(lcWorker) << "node closed";
            radioFD = -1;
            radioMode = 0;  // a command for the old mode now needs a switch too
            current.mode = Band::None;
            qCDebug(lcWorker) << "sleeping 1 second";
            modeSwitch.step = ModeSwitch::Step::Open;
            modeSwitch.dueMs = clock->nowMs() + NodeCloseSettleMs;
        } else if (modeSwitch.attempts >= OpenAttempts || !openNodeOnce()) {
            finishModeSwitch();
        }
    }
    if (modeSwitch.step == ModeSwitch::Step::None)
        return -1;
    return qMax<qint64>(0, modeSwitch.dueMs - clock->nowMs());
}

// One attempt to open the node of the mode the switch heads for. Returns true when another
// attempt follows (it failed, and retrying may help), false when the switch ends.
bool Worker::openNodeOnce()
{
    const int mode = modeSwitch.mode;
    if (mode != int(Band::Dab) && mode != int(Band::Fm)) {
        qCDebug(lcWorker) << "...unhandled mode";
        return false;
    }
    const bool dab = mode == int(Band::Dab);
    const QByteArray node = currentDevice >= 0
        ? (dab ? devices.at(currentDevice).dabNode : devices.at(currentDevice).radioNode).toLocal8Bit()
        : QByteArray();
    if (modeSwitch.attempts == 0)
        qCDebug(lcWorker) << (dab ? "trying to open DAB node" : "trying to open radio node");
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
        return false;
    }
    qCDebug(lcWorker) << (dab ? "unable to open digital radio" : "unable to open fm radio");
    if (!driverServiceAnswers()) {
        qCDebug(lcWorker) << "driver service not reachable, no more attempts";
        return false;
    }
    if (!currentTunerListed()) {
        qCDebug(lcWorker) << "tuner no longer listed, no more attempts";
        return false;
    }
    ++modeSwitch.attempts;  // the last one's pause is waited out too before the switch ends
    modeSwitch.dueMs = clock->nowMs() + OpenRetryMs;
    return true;
}

// The switch has ended, with the node open or without one; the command behind it follows
// (without a node it fails, as the tuner would answer it).
void Worker::finishModeSwitch()
{
    const int mode = modeSwitch.mode;
    const workercmd then = modeSwitch.then;
    modeSwitch = ModeSwitch();
    if (radioFD < 0)
        radioMode = 0;
    current.mode = Band(radioMode);
    qCDebug(lcWorker) << "returning requested " << mode;
    qCDebug(lcWorker) << "set mode:" << radioMode;
    carryOut(then);
}

// A switch that nothing waits for any more (its scan was stopped) ends where it is: a node
// still open stays, muted; a node already closed is not opened again.
void Worker::dropModeSwitch()
{
    if (modeSwitch.step == ModeSwitch::Step::None)
        return;
    qCDebug(lcWorker) << "switch of node given up";
    modeSwitch = ModeSwitch();
    current.mode = Band(radioMode);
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
