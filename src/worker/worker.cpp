// Construction and destruction of the worker, the commands that other threads queue, the
// published values and their readers, and the stop request.
#include "common/logging.h"
#include "worker/annotatedmutexlocker.h"
#include "worker/worker.h"

#include <QDebug>

#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

// Whether two statuses differ in more than the signal numbers that keep changing.
bool differsBeyondSignal(TunerStatus a, const TunerStatus& b)
{
    a.rssi = b.rssi;
    a.snr = b.snr;
    a.third = b.third;
    a.ficQuality = b.ficQuality;
    return a != b;
}

} // namespace

Worker::Worker(QObject* parent) : Worker(&DeviceLibrary::system(), nullptr, parent) {}

Worker::Worker(DeviceLibrary* library, WorkerClock* clock, QObject* parent)
    : QObject(parent), library(library), clock(clock), testMarkerPath(qEnvironmentVariable(TestMarkerVariable)),
      commandWakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    qRegisterMetaType<TunerStatus>();
    qRegisterMetaType<NowPlaying>();
    qRegisterMetaType<ScanResults>();
    if (!this->clock) {
        ownClock = std::make_unique<SystemClock>();
        this->clock = ownClock.get();
    }
    labelTimer.setClock(this->clock);
    statusTimer.setClock(this->clock);
    timeTimer.setClock(this->clock);
}

// The tuner node and the notification connection are closed if the loop left them open.
Worker::~Worker()
{
    if (radioFD >= 0)
        library->close(radioFD);
    closeNotificationConnection();
    if (commandWakeFd >= 0)
        ::close(commandWakeFd);
}

// ---- commands

// The loop waits for its next deadline; the eventfd wakes it for the command at once.
void Worker::queueCommand(const workercmd& command)
{
    {
        AnnotatedMutexLocker lock(&queueMutex);
        commandQueue.push_back(command);
    }
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(commandWakeFd, &one, sizeof one);
}

void Worker::tune(const TunedStation& station)
{
    if (station.band == Band::Dab)
        tuneDabChannel(int(station.frequency), station.componentId, station.componentIdValid,
                       int(station.serviceId), station.serviceIdValid);
    else if (station.band == Band::Fm)
        setFmFrequency(int(station.frequency));
}

void Worker::setMuted(bool muted)
{
    enableAudio(muted);
}

void Worker::startScan(Band band)
{
    if (band == Band::Dab)
        startDabScan();
    else if (band == Band::Fm)
        startFmScan();
}

void Worker::stopScan()
{
    stopScanRequested = true;
    // Wakes the loop, which may wait for the next scan step.
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(commandWakeFd, &one, sizeof one);
}

void Worker::scanDabChannel(quint32 frequency)
{
    stopScanRequested = false;
    workercmd command;
    command.type = CommandDabChannel;
    command.frequency = int(frequency);
    queueCommand(command);
}

void Worker::seek(quint32 frequency, int direction)
{
    stopScanRequested = false;
    workercmd command;
    command.type = CommandFmSeek;
    command.frequency = int(frequency);
    command.direction = direction < 0 ? -1 : 1;
    queueCommand(command);
}

void Worker::setSignalWatched(bool watched)
{
    signalWatched = watched;
}

void Worker::startDabScan()
{
    stopScanRequested = false;
    workercmd command;
    command.type = CommandDabScan;
    queueCommand(command);
}

void Worker::tuneDabChannel(int frequency, int componentId, bool componentIdValid, int serviceId,
                            bool serviceIdValid)
{
    qCDebug(lcWorker) << "request to tune: " << frequency << serviceId << componentId << componentIdValid
                      << serviceIdValid;
    workercmd command;
    command.type = CommandDabTune;
    command.frequency = frequency;
    if (componentIdValid) {
        command.componentId = componentId;
        command.componentIdValid = true;
    }
    if (serviceIdValid) {
        command.serviceId = serviceId;
        command.serviceIdValid = true;
    }
    queueCommand(command);
}

void Worker::requestDABTime()
{
    workercmd command;
    command.type = CommandDabTime;
    queueCommand(command);
}

void Worker::enableAudio(bool flag)
{
    qCDebug(lcWorker) << "received enable audio request" << flag;
    listenerMuted = flag;
    workercmd command;
    command.type = CommandMute;
    command.mute = flag;
    queueCommand(command);
}

void Worker::startFmScan()
{
    stopScanRequested = false;
    workercmd command;
    command.type = CommandFmScan;
    queueCommand(command);
}

void Worker::setFmFrequency(int frequency)
{
    qCDebug(lcWorker) << "set fm frequency" << frequency;
    workercmd command;
    command.type = CommandFmTune;
    command.frequency = frequency;
    queueCommand(command);
}

void Worker::stopDabScan()
{
    stopScan();
}

void Worker::stopFmScan()
{
    stopScan();
}

// ---- published values

// The shared copies always hold the newest values, for the readers below; the signals tell
// of them as the comment on statusChanged() says.
void Worker::publish()
{
    const bool statusTold = publishStatus();
    const bool nowPlayingTold = publishNowPlaying();
    if ((statusTold || nowPlayingTold) && current.mode == Band::Fm && !current.scan.isRunning())
        emit fmsignalstatsUpdated();
}

bool Worker::publishStatus()
{
    if (current == toldStatus)
        return false;
    {
        AnnotatedMutexLocker lock(&dataMutex);
        sharedStatus = current;
    }
    const qint64 now = clock->nowMs();
    if (!differsBeyondSignal(current, toldStatus) && toldStatusAtMs >= 0
        && now - toldStatusAtMs < (signalWatched.load() ? 0 : SignalToldEveryMs))
        return false;  // told with a later read
    toldStatus = current;
    toldStatusAtMs = now;
    emit statusChanged(current);
    return true;
}

bool Worker::publishNowPlaying()
{
    if (!decodedChanged)
        return false;
    decodedChanged = false;
    NowPlaying next;
    if (playingFm) {
        labelDecoder.writeTo(next);
        rdsDecoder.writeTo(next);
    } else {
        rdsDecoder.writeTo(next);
        labelDecoder.writeTo(next);
    }
    next.slide = decoded.slide;
    next.slideNumber = decoded.slideNumber;
    next.slidePath = decoded.slidePath;
    next.slideName = decoded.slideName;
    decoded = next;
    {
        AnnotatedMutexLocker lock(&dataMutex);
        sharedNowPlaying = decoded;
    }
    // The radio text as it is being received is read by getRDS() alone; its every new
    // character is no news for anybody else.
    NowPlaying comparable = decoded;
    comparable.radioText = toldNowPlaying.radioText;
    if (comparable == toldNowPlaying)
        return false;
    toldNowPlaying = decoded;
    emit nowPlayingChanged(decoded);
    return true;
}

TunerStatus Worker::status() const
{
    AnnotatedMutexLocker lock(&dataMutex);
    return sharedStatus;
}

NowPlaying Worker::nowPlaying() const
{
    AnnotatedMutexLocker lock(&dataMutex);
    return sharedNowPlaying;
}

quint8 Worker::getLock() const
{
    return status().locked ? 1 : 0;
}

quint8 Worker::getFicQuality() const
{
    return status().ficQuality;
}

int Worker::getDabDetails(int& year, char& month, char& day, char& hour, char& minute) const
{
    const DabTime time = status().time;
    if (minute == char(time.minute))
        return -1;
    year = time.year;
    month = char(time.month);
    day = char(time.day);
    hour = char(time.hour);
    minute = char(time.minute);
    return 0;
}

int Worker::getFMStat(int& rssi, int& snr, int& third) const
{
    const TunerStatus values = status();
    rssi = values.rssi;
    snr = values.snr;
    third = values.third;
    return 0;
}

int Worker::getRDS(QString& name, QString& text) const
{
    const NowPlaying values = nowPlaying();
    name = values.programmeServiceName;
    text = values.radioText;
    return 0;
}

QString Worker::getDLS() const
{
    return nowPlaying().dynamicLabel;
}

QString Worker::getFinishedContentName() const
{
    return nowPlaying().slidePath;
}

// ---- stop

// Ends the loop after the current pass; the clock's pauses end at once from now on.
void Worker::requestStop()
{
    stopRequested = true;
    clock->interrupt();
}
