#include "app/radiosession.h"

#include "app/alarmclock.h"
#include "app/programmetypechoice.h"
#include "app/scanresults.h"
#include "app/sleeptimer.h"
#include "common/logging.h"
#include "device/capturingdevicelibrary.h"
#include "history/historyrecorder.h"
#include "history/titlehistory.h"
#include "stations/radioviewmodel.h"
#include "stations/stationsettings.h"
#include "worker/syncannotations.h"
#include "worker/worker.h"

#include <QDebug>
#include <QDir>
#include <QLocale>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

// How long the session waits for the worker to leave a device request when it ends.
constexpr unsigned long WorkerStopWaitMs = 5000;
// An FM station's name counts once the station has sent it for this long without a change.
constexpr int NameStandsMs = 3000;
// How long "Tuner service found" stays in the status bar.
constexpr int ServiceFoundNoticeMs = 5000;
// How often a running capture's size is told (and its file looked after).
constexpr int CaptureWatchMs = 1000;
// How long "Capture saved to …" stays in the status bar.
constexpr int CaptureSavedNoticeMs = 10000;
// How long what a DAB channel carries ("5C: Brightwater Mux, 3 services") stays there.
constexpr int ChannelListedNoticeMs = 10000;

} // namespace

RadioSession::RadioSession(QObject* parent) : QObject(parent)
{
    workerThread = new QThread;
    // Every call goes through the capturing library: only a pass-through while no capture runs.
    capture = new CapturingDeviceLibrary(DeviceLibrary::system());
    captureOwned = true;
    worker = new Worker(capture, nullptr);
    // Moved before connecting, so every worker signal reaches the session through its queue.
    worker->moveToThread(workerThread);
    connect(workerThread, &QThread::started, worker, &Worker::process);
    start();
    workerThread->start(QThread::InheritPriority);
}

RadioSession::RadioSession(Worker* readyWorker, QObject* parent) : QObject(parent), worker(readyWorker)
{
    start();
}

RadioSession::RadioSession(Worker* readyWorker, CapturingDeviceLibrary* capturing, const WallClock* timeClock,
                           QObject* parent)
    : QObject(parent), clock(timeClock), worker(readyWorker), capture(capturing)
{
    start();
}

RadioSession::~RadioSession()
{
    stopWorker();
    if (capture)
        capture->stopCapture();
    model->stations()->saveIfUnsaved();
}

void RadioSession::start()
{
    typeTable = ProgrammeTypeChoice::saved();
    model = new RadioViewModel(this);
    connect(model->stations(), &StationList::notice, this, [this](const QString& text) { emit notice(text, 0); });
    // The first load's notice comes before any window listens: it is kept for the window.
    QMetaObject::Connection atStart = connect(model->stations(), &StationList::notice, this,
                                              [this](const QString& text) { startNoticeList.append(text); });
    model->loadJSONFromFile();
    disconnect(atStart);
    for (auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model, changed, this, &RadioSession::stationsChanged);
    connect(model, &QAbstractItemModel::dataChanged, this, &RadioSession::stationsChanged);
    connect(model, &QAbstractItemModel::modelReset, this, &RadioSession::stationsChanged);

    titles = new TitleHistory(TitleHistory::defaultFilePath(), this);
    titles->load();
    recorder = new HistoryRecorder(titles, clock, this);
    sleep = new SleepTimer(this);
    sleep->setClock(clock);
    alarm = new AlarmClock(this);
    alarm->setClock(clock);
    connect(alarm, &AlarmClock::notice, this, &RadioSession::notice);

    nameStood = clock->timer([this] { learnName(); });

    connect(worker, &Worker::statusChanged, this, &RadioSession::takeStatus);
    connect(worker, &Worker::nowPlayingChanged, this, &RadioSession::takeNowPlaying);
    connect(worker, &Worker::scanResults, this, &RadioSession::takeScanResults);

    // The first tuner of the run plays the station that played when the radio was closed.
    lastRunStation = StationSettings::lastStation();
    const QModelIndex row = model->indexOf(lastRunStation);
    if (row.isValid())
        waiting = tr("Waiting for the tuner to play %1").arg(row.data(Qt::DisplayRole).toString());
    else if (lastRunStation.fm && lastRunStation.isValid())
        waiting = tr("Waiting for the tuner to play %1").arg(fmFrequencyText(lastRunStation.frequency));
    else
        lastRunStation = StationKey();
    if (!titles->movedAsidePath().isEmpty())
        startNoticeList.append(tr("The title history could not be read; it was kept as %1")
                                .arg(QDir::toNativeSeparators(titles->movedAsidePath())));
    captureWatch.setInterval(CaptureWatchMs);
    connect(&captureWatch, &QTimer::timeout, this, &RadioSession::watchCapture);
    startCaptureFromEnvironment();
    updateOutputs();
}

// Ends the worker loop and joins its thread, so that the program never ends while the
// worker is inside a device request or emitting to a session that is gone. A worker that
// does not stop in time is left running and is not freed; the end of the process takes it.
void RadioSession::stopWorker()
{
    if (!workerThread)
        return;
    worker->requestStop();
    workerThread->quit();
    if (!workerThread->wait(WorkerStopWaitMs)) {
        qCDebug(lcApp) << "worker did not stop in time";
        return;
    }
    announceJoined(worker);
    delete worker;
    delete workerThread;
    worker = nullptr;
    workerThread = nullptr;
    // Freed only after the worker: a worker left running may still call it.
    if (captureOwned) {
        delete capture;
        capture = nullptr;
    }
}

StationKey RadioSession::chosenKey() const
{
    if (chosen.band == Band::Fm)
        return StationKey::fmStation(chosen.frequency);
    if (chosen.band == Band::Dab)
        return StationKey::dab(chosen.frequency, chosen.serviceId);
    return StationKey();
}

bool RadioSession::canScan() const
{
    const bool serviceLost = status.serviceKnown && !status.serviceReachable;
    return status.devicePresent && !serviceLost && scanning == Band::None && !seeking && listingChannel == 0;
}

bool RadioSession::chosenIsListed() const
{
    return chosen.isValid() && model->stations()->contains(chosenKey());
}

bool RadioSession::canStep() const
{
    const QVector<StationKey> order = model->tuningOrder();
    return order.size() > 1 || (order.size() == 1 && order.first() != chosenKey());
}

// ---- what the worker publishes

void RadioSession::takeStatus(const TunerStatus& next)
{
    const TunerStatus before = status;
    status = next;
    const bool tunerCame = next.devicePresent && !before.devicePresent;
    const bool serviceCame = before.serviceKnown && !before.serviceReachable && next.serviceReachable;
    if (serviceCame)
        emit notice(tr("Tuner service found"), ServiceFoundNoticeMs);
    if (tunerCame)
        setWaiting(QString());
    // The chosen station plays again once the tuner or its service is back.
    const bool canPlay = next.devicePresent && next.serviceReachable && !next.scan.isRunning();
    if (canPlay && (tunerCame || serviceCame)) {
        if (!tunedThisRun && lastRunStation.isValid()) {
            if (!tune(lastRunStation) && lastRunStation.fm)
                tuneFrequency(lastRunStation.frequency);
        }
        else if (chosen.isValid())
            tuneChosen();
    }
    // The chosen station's signal while it is received; the time it is not (no tuner, tuned
    // again, a scan) is a gap in its history.
    if (chosen.isValid()) {
        const bool received = next.tuned == chosen && next.reception != Reception::Tuning
            && next.reception != Reception::None;
        if (received) {
            signal.add(next, worker->clockMs());
            emit signalSampled();
        } else if (signal.station() == chosen && signal.addGap(worker->clockMs())) {
            emit signalSampled();
        }
    }
    emit tunerChanged();
    updateOutputs();
}

// Values the worker sends for a station other than the chosen one (it was still on the
// previous one) are not the chosen station's.
void RadioSession::takeNowPlaying(const NowPlaying& next)
{
    if (!chosen.isValid() || status.tuned != chosen)
        return;
    decoded = next;
    nameHeard();
    emit nowPlayingChanged();
    updateOutputs();
}

void RadioSession::takeScanResults(const ScanResults& results)
{
    if (results.kind == ScanKind::Seek) {
        // The tuner plays where the seek ended: that is the listener's station now. Unless
        // the listener chose a station meanwhile: its tune ended the seek, and it plays.
        const bool ended = seeking;
        seeking = false;
        if (ended && results.stations.isEmpty())
            emit notice(seekStopAsked ? tr("Seek stopped") : tr("No station found"), ServiceFoundNoticeMs);
        if (ended && status.tuned.band == Band::Fm)
            choose(status.tuned, StationKey::fmStation(status.tuned.frequency), false);
        emit scanChanged();
        return;
    }
    if (results.band == Band::Dab)
        model->setDABData(stationValues(results.ensembles));
    else if (results.band == Band::Fm)
        model->setFMData(stationValues(results.stations));
    // A channel listed by hand plays its first service, unless a service of its ensemble
    // plays already.
    StationKey channelService;
    if (results.kind == ScanKind::Channel) {
        const int index = dabChannelAt(listingChannel);
        const QString channel = index >= 0 ? QString::fromLatin1(dab_frequency_list[index].name) : QString();
        listingChannel = 0;
        if (results.ensembles.isEmpty()) {
            emit notice(tr("Nothing received on %1").arg(channel), ChannelListedNoticeMs);
        } else {
            const dabtransponder& found = results.ensembles.first();
            emit notice(tr("%1: %2, %n service(s)", nullptr, found.services.size()).arg(channel, found.label),
                        ChannelListedNoticeMs);
            const bool playsOnIt = chosen.band == Band::Dab && chosen.frequency == found.frequency
                                   && model->stations()->service(chosenKey());
            if (!playsOnIt)
                channelService = firstServiceOf(found.frequency);
        }
    }
    scanning = Band::None;
    stopping = false;
    emit scanChanged();
    if (channelService.isValid() && canScan())
        tune(channelService);
    // The station that played before the scan plays again.
    else if (chosen.isValid() && canScan())
        tuneChosen();
}

// The DAB services that can be listened to (a data service has no audio component), in the
// list's order: ensemble by ensemble, each as it lists its services.
QVector<StationKey> RadioSession::dabServices(quint32 ensembleFrequency) const
{
    QVector<StationKey> services;
    for (const DabEnsemble& ensemble : model->stations()->ensembles()) {
        if (ensembleFrequency && ensemble.frequency != ensembleFrequency)
            continue;
        for (const DabService& service : ensemble.services) {
            if (service.hasComponentId())
                services.append(StationKey::dab(ensemble.frequency, service.serviceId));
        }
    }
    return services;
}

StationKey RadioSession::firstServiceOf(quint32 ensembleFrequency) const
{
    const QVector<StationKey> services = dabServices(ensembleFrequency);
    return services.isEmpty() ? StationKey() : services.first();
}

// While a DAB service plays, step and seek go to the next service of the list down (-1) or
// up (+1), around its ends, as a car radio's seek does: never to an FM frequency.
void RadioSession::stepDabService(int direction)
{
    const QVector<StationKey> services = dabServices();
    if (services.isEmpty())
        return;
    const int place = services.indexOf(chosenKey());
    const int next = place < 0 ? (direction > 0 ? 0 : services.size() - 1)
                               : (place + direction + services.size()) % services.size();
    if (next != place)
        tune(services.at(next));
}

// ---- tuning

bool RadioSession::tune(const StationKey& key)
{
    const StationList* list = model->stations();
    if (key.fm) {
        if (!list->station(key))
            return false;
        choose(TunedStation::fm(key.frequency), key);
        return true;
    }
    const DabService* service = list->service(key);
    if (!service)
        return false;
    choose(TunedStation::dab(key.frequency, key.serviceId, service->hasComponentId(), service->componentIds[0]),
           key);
    return true;
}

void RadioSession::choose(const TunedStation& station, const StationKey& key, bool tuneIt)
{
    qCDebug(lcApp) << "tuning" << key.toText();
    chosen = station;
    tunedThisRun = true;
    StationSettings::setLastStation(key);
    setWaiting(QString());
    nameLearned = station.band != Band::Fm;
    nameCandidate.clear();
    nameStood->stop();
    emit stationChosen(station.band);
    if (tuneIt) {
        // The tune ends a seek that runs; where the seek got to is not the listener's.
        if (seeking) {
            seeking = false;
            emit scanChanged();
        }
        tuneChosen();
        return;
    }
    decoded = NowPlaying();
    signal.follow(chosen);
    emit signalSampled();
    emit nowPlayingChanged();
    emit tunerChanged();
    updateOutputs();
}

void RadioSession::tuneFrequency(quint32 kHz)
{
    if (kHz < FmBandStart || kHz > FmBandEnd)
        return;
    choose(TunedStation::fm(kHz), StationKey::fmStation(kHz));
}

void RadioSession::stepFrequency(int direction)
{
    if (chosen.band == Band::Dab) {
        stepDabService(direction);
        return;
    }
    constexpr quint32 Step = 100;
    const quint32 from = chosen.band == Band::Fm ? chosen.frequency : FmBandStart;
    const quint32 to = direction > 0 ? qMin(from + Step, FmBandEnd) : qMax(from - Step, FmBandStart);
    if (to != from || chosen.band != Band::Fm)
        tuneFrequency(to);
}

void RadioSession::seek(int direction)
{
    if (!canScan())
        return;
    if (chosen.band == Band::Dab) {
        stepDabService(direction);
        return;
    }
    const bool fromFm = chosen.band == Band::Fm;
    const quint32 from = fromFm ? chosen.frequency : (direction > 0 ? FmBandEnd : FmBandStart);
    // The list's stations first: the nearest in that direction.
    const QVector<FmStation>& known = model->stations()->stations();
    const FmStation* nearest = nullptr;
    for (const FmStation& station : known) {
        const bool beyond = direction > 0 ? station.frequency > from : station.frequency < from;
        const bool nearer = !nearest || (direction > 0 ? station.frequency < nearest->frequency
                                                       : station.frequency > nearest->frequency);
        if (fromFm && beyond && nearer)
            nearest = &station;
    }
    if (nearest) {
        tune(StationKey::fmStation(nearest->frequency));
        return;
    }
    seeking = true;
    seekStopAsked = false;
    worker->seek(from, direction);
    emit scanChanged();
}

void RadioSession::stopSeek()
{
    if (!seeking)
        return;
    seekStopAsked = true;
    worker->stopScan();
}

void RadioSession::scanDabChannel(quint32 kHz)
{
    if (!canScan() || dabChannelAt(kHz) < 0 || !receives(Band::Dab))
        return;
    listingChannel = kHz;
    worker->scanDabChannel(kHz);
    emit scanChanged();
}

void RadioSession::addChosenToList()
{
    if (chosen.band != Band::Fm || chosenIsListed())
        return;
    FmStation station;
    station.frequency = chosen.frequency;
    station.name = decoded.completeProgrammeServiceName.trimmed();
    model->setFMData({station});
}

// Tunes the chosen station (again): nothing the tuner sent before stays.
void RadioSession::tuneChosen()
{
    decoded = NowPlaying();
    // The same station again (tuned again, or back after a tuner was plugged in) goes on
    // with its signal history; another one starts its own.
    signal.follow(chosen);
    signal.addGap(worker->clockMs());
    emit signalSampled();
    // A station of a band the tuner does not receive is not tuned: the page says why.
    if (receives(chosen.band))
        worker->tune(chosen);
    emit nowPlayingChanged();
    emit tunerChanged();
    updateOutputs();
}

void RadioSession::step(int direction)
{
    const QVector<StationKey> order = model->tuningOrder();
    if (order.isEmpty())
        return;
    const int place = order.indexOf(chosenKey());
    const int next = place < 0 ? (direction > 0 ? 0 : order.size() - 1)
                               : (place + direction + order.size()) % order.size();
    // The station that plays already is not tuned again: that would only interrupt it.
    if (order.at(next) == chosenKey())
        return;
    tune(order.at(next));
}

void RadioSession::tuneNext()
{
    step(1);
}

void RadioSession::tunePrevious()
{
    step(-1);
}

void RadioSession::setMuted(bool mute)
{
    worker->setMuted(mute);
    if (muted == mute)
        return;
    muted = mute;
    emit mutedChanged(muted);
    updateMedia();
}

// A frequency tuned by hand goes into the list when it is starred.
void RadioSession::toggleFavourite()
{
    const StationKey key = chosenKey();
    if (key.isValid() && !model->stations()->contains(key))
        addChosenToList();
    if (key.isValid() && model->stations()->contains(key))
        model->setFavourite(key, !model->isFavourite(key));
}

void RadioSession::startScan(Band band)
{
    if (!canScan() || band == Band::None || !receives(band))
        return;
    scanning = band;
    stopping = false;
    worker->startScan(band);
    emit scanChanged();
}

void RadioSession::setSignalWatched(bool watched)
{
    worker->setSignalWatched(watched);
}

// ---- captures

bool RadioSession::startCapture(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (!capture) {
        emit notice(tr("Could not record a capture to %1: this radio cannot record").arg(shown), 0);
        return false;
    }
    const bool wasCapturing = capture->isCapturing();
    if (!capture->startCapture(path)) {
        captureWatch.stop();
        emit notice(tr("Could not record a capture to %1: %2").arg(shown, capture->captureError()), 0);
        if (wasCapturing)
            emit captureChanged();
        return false;
    }
    capturePath = path;
    captureSizeTold = -1;
    captureWatch.start();
    qCDebug(lcApp) << "recording a capture";
    emit captureChanged();
    return true;
}

void RadioSession::stopCapture()
{
    if (!isCapturing())
        return;
    captureWatch.stop();
    const bool complete = capture->stopCapture() && !capture->captureFailed();
    const QString shown = QDir::toNativeSeparators(capturePath);
    if (complete)
        emit notice(tr("Capture saved to %1 (%2)")
                        .arg(shown, QLocale().formattedDataSize(capture->captureBytes(), 0, QLocale::DataSizeSIFormat)),
                    CaptureSavedNoticeMs);
    else
        emit notice(tr("The capture %1 could not be written whole: %2").arg(shown, capture->captureError()), 0);
    emit captureChanged();
}

bool RadioSession::isCapturing() const
{
    return capture && capture->isCapturing();
}

qint64 RadioSession::captureBytes() const
{
    return capture ? capture->captureBytes() : 0;
}

// Started before any window listens: a file that cannot be written is told when the
// window comes.
void RadioSession::startCaptureFromEnvironment()
{
    const QString path = qEnvironmentVariable("VELMORA_CAPTURE");
    if (path.isEmpty())
        return;
    // Also on standard error: who starts the radio with a capture may watch the terminal
    // rather than the window, or start it where no window shows.
    QMetaObject::Connection atStart = connect(this, &RadioSession::notice, this, [this](const QString& text) {
        startNoticeList.append(text);
        std::fprintf(stderr, "velmora-radio: %s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
    });
    startCapture(path);
    disconnect(atStart);
}

// A capture whose file can no longer be written ends here, with a notice; otherwise what it
// buffered goes to the file, also while the tuner is quiet, and its size is told when it changed.
void RadioSession::watchCapture()
{
    if (!isCapturing()) {
        captureWatch.stop();
        return;
    }
    capture->flushCapture();
    if (capture->captureFailed()) {
        stopCapture();
        return;
    }
    const qint64 bytes = capture->captureBytes();
    if (bytes != captureSizeTold) {
        captureSizeTold = bytes;
        emit captureChanged();
    }
}

void RadioSession::stopScan()
{
    if (scanning == Band::None || stopping)
        return;
    stopping = true;
    worker->stopScan();
    emit scanChanged();
}

// ---- names

QString RadioSession::stationName() const
{
    const StationList* list = model->stations();
    if (chosen.band == Band::Dab) {
        const DabService* service = list->service(chosenKey());
        return service ? service->shownName() : QString();
    }
    if (chosen.band != Band::Fm)
        return QString();
    const FmStation* station = list->station(chosenKey());
    if (station && !station->userName.isEmpty())
        return station->userName;
    const QString sent = decoded.completeProgrammeServiceName.trimmed();
    if (!sent.isEmpty())
        return sent;
    return station ? station->name : QString();
}

QString RadioSession::programmeTypeName() const
{
    return decoded.programmeType > 0 ? ::programmeTypeName(decoded.programmeType, typeTable) : QString();
}

void RadioSession::setProgrammeTypeTable(ProgrammeTypeTable table)
{
    if (table == typeTable)
        return;
    typeTable = table;
    ProgrammeTypeChoice::save(table);
    emit programmeTypeTableChanged();
}

QString RadioSession::ensembleLabel() const
{
    if (chosen.band != Band::Dab)
        return QString();
    const int index = model->stations()->ensembleIndex(chosen.frequency);
    return index >= 0 ? model->stations()->ensembles().at(index).label : QString();
}

// The history keeps an FM station under the name the listener knows it by (the list's),
// which stays while the programme name it sends may change; by frequency when it has none.
QString RadioSession::historyStationName() const
{
    if (chosen.band != Band::Fm)
        return stationName();
    const FmStation* station = model->stations()->station(chosenKey());
    QString name = station ? station->shownName().trimmed() : QString();
    if (name.isEmpty())
        name = decoded.completeProgrammeServiceName.trimmed();
    return name.isEmpty() ? fmFrequencyText(chosen.frequency) : name;
}

void RadioSession::nameHeard()
{
    if (nameLearned || chosen.band != Band::Fm)
        return;
    const QString name = decoded.completeProgrammeServiceName.trimmed();
    if (name == nameCandidate)
        return;
    nameCandidate = name;
    if (name.isEmpty())
        nameStood->stop();
    else
        nameStood->start(NameStandsMs);
}

void RadioSession::learnName()
{
    if (nameLearned || chosen.band != Band::Fm || nameCandidate.isEmpty())
        return;
    nameLearned = true;
    model->setLearnedName(chosen.frequency, nameCandidate);
}

// A rename, a new favourite or a deletion may change the name shown and the stations to
// step through.
void RadioSession::stationsChanged()
{
    emit nowPlayingChanged();
    updateOutputs();
}

// ---- what goes to the desktop and the history

void RadioSession::updateOutputs()
{
    updateMedia();
    updateHistory();
}

void RadioSession::updateMedia()
{
    MediaInfo next;
    const bool live = chosen.isValid() && pageIsLive(chosen.band);
    if (live) {
        const bool dab = chosen.band == Band::Dab;
        next.station = stationName();
        if (!dab && next.station.isEmpty())
            next.station = fmFrequencyText(chosen.frequency);
        // Artist and title where the station tags them, else the label or radio text as the title.
        if (!decoded.item.title.isEmpty()) {
            next.artist = decoded.item.artist;
            next.title = decoded.item.title;
        } else {
            next.title = dab ? decoded.dynamicLabel : decoded.completeRadioText;
        }
        if (dab) {
            next.picture = decoded.slidePath;
            next.pictureNumber = decoded.slideNumber;
        }
        next.state = muted ? MediaInfo::State::Paused : MediaInfo::State::Playing;
    }
    next.canGoNext = next.canGoPrevious = canStep();
    if (next == mediaInfo)
        return;
    mediaInfo = next;
    emit mediaChanged();
}

// Muted is still playing; tuning, no signal, no tuner and a scan are not.
void RadioSession::updateHistory()
{
    if (activity() != Activity::Playing) {
        recorder->notPlaying();
        return;
    }
    if (chosen.band == Band::Dab)
        recorder->playing(stationName(), QStringLiteral("DAB"), decoded.item, decoded.dynamicLabel);
    else
        recorder->playing(historyStationName(), QStringLiteral("FM"), decoded.item, decoded.completeRadioText);
}

void RadioSession::setWaiting(const QString& text)
{
    if (waiting == text)
        return;
    waiting = text;
    emit waitingChanged(waiting);
}
