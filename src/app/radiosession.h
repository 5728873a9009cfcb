// One run of the radio under its windows. The session owns the worker and its thread, the
// station list with its file, the title history and what the desktop's media controls show,
// and it decides what to tune: the station the listener chooses, the next and previous one,
// the station that played before a scan, a lost tuner or a restart of the driver service,
// and the name an FM station sends. The windows only show what the session publishes and ask
// it for what the listener wants.
#pragma once

#include "app/mediainfo.h"
#include "app/playback.h"
#include "app/signalhistory.h"
#include "common/wallclock.h"
#include "decoders/nowplaying.h"
#include "decoders/programmetypes.h"
#include "stations/stationvalues.h"
#include "worker/tunerstatus.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class AlarmClock;
class CapturingDeviceLibrary;
class HistoryRecorder;
class QThread;
class RadioViewModel;
class SleepTimer;
class TitleHistory;
class Worker;

class RadioSession : public QObject
{
    Q_OBJECT

public:
    // The program's session: a worker on the linked device library, in a thread of its own.
    explicit RadioSession(QObject* parent = nullptr);
    // A session on a worker made by the caller, who runs its loop: the worker is not owned,
    // not moved to a thread and not started.
    explicit RadioSession(Worker* worker, QObject* parent = nullptr);
    // The same, with the capturing library the worker's calls go through (not owned either),
    // so that the session can record captures, and the clock its timers run on (not owned).
    RadioSession(Worker* worker, CapturingDeviceLibrary* capture, const WallClock* clock = WallClock::system(),
                 QObject* parent = nullptr);
    // Stops the session's own worker thread and saves what is unsaved.
    ~RadioSession() override;

    // ---- What the windows show.
    const TunerStatus& tuner() const { return status; }
    Activity activity() const { return Playback::activity(status, chosen); }
    bool pageIsLive(Band page) const { return Playback::pageIsLive(status, chosen, page); }
    QString pageMessage(Band page) const { return Playback::pageMessage(status, chosen, page); }
    // Whether the tuner can receive `band` (an FM-only tuner cannot receive DAB). With no tuner
    // there nothing is ruled out.
    bool receives(Band band) const { return !Playback::tunerLacks(status, band); }
    QString tunerText() const { return Playback::tunerText(status); }
    // The FM frequency chosen has nothing on it (see Playback::nothingReceived).
    bool nothingReceived() const { return Playback::nothingReceived(status, chosen, decoded); }
    // The station the listener chose (invalid: none yet), and what it sends about itself
    // since it was chosen.
    const TunedStation& chosenStation() const { return chosen; }
    StationKey chosenKey() const;
    const NowPlaying& nowPlaying() const { return decoded; }
    // The name the pages show for the chosen station: the listener's own name, else the
    // name the station sends, else the one the list learned; may be empty for FM.
    QString stationName() const;
    // The label of the chosen DAB service's ensemble, as the list knows it; empty for FM.
    QString ensembleLabel() const;
    // The English name of the programme type the FM station sends, in the table chosen;
    // empty while it sends none, or type 0 (no programme type).
    QString programmeTypeName() const;
    // The table that names programme types: the listener's choice, kept in the settings;
    // without one, the table of the listener's region.
    ProgrammeTypeTable programmeTypeTable() const { return typeTable; }
    // The listener's mute choice.
    bool isMuted() const { return muted; }
    // A band scan asked for and not ended yet, and whether it was asked to stop.
    Band scanBand() const { return scanning; }
    bool scanStopping() const { return stopping; }
    // Whether the tuner can start a scan, a seek or a channel listing now.
    bool canScan() const;
    bool canStep() const;
    // A seek asked for and not ended yet.
    bool isSeeking() const { return seeking; }
    // The DAB channel (kHz) being listed; 0 while none is.
    quint32 channelListed() const { return listingChannel; }
    // Whether the station chosen is in the list (a frequency tuned by hand may not be).
    bool chosenIsListed() const;
    const MediaInfo& media() const { return mediaInfo; }
    // "Waiting for the tuner to play …" while the station of the last run waits for a tuner.
    QString waitingNotice() const { return waiting; }
    // What went wrong while the session started (an unreadable file moved aside).
    QStringList startNotices() const { return startNoticeList; }

    // The signal of the station playing over the last minutes.
    const SignalHistory& signalHistory() const { return signal; }

    RadioViewModel* stations() const { return model; }
    TitleHistory* history() const { return titles; }
    // The sleep timer and the alarm, which mute, unmute and tune through the session.
    SleepTimer* sleepTimer() const { return sleep; }
    AlarmClock* alarmClock() const { return alarm; }

    // ---- What the windows ask.
    // Tunes a station of the list; false when the list does not hold it.
    bool tune(const StationKey& key);
    // Tunes an FM frequency (kHz), in the list or not.
    void tuneFrequency(quint32 kHz);
    // 100 kHz down (-1) or up (+1) from the FM station chosen, within the band. While a DAB
    // service plays: the previous or next DAB service of the list.
    void stepFrequency(int direction);
    // The next FM station down (-1) or up (+1): the next one the list knows in that direction,
    // else the first one the tuner finds by stepping through the band. While a DAB service
    // plays: the previous or next DAB service of the list, as a step.
    void seek(int direction);
    void stopSeek();
    // Lists what one DAB channel (kHz) carries into the station list, as a scan of that
    // channel would, and plays its first service (or the one of it that plays already).
    void scanDabChannel(quint32 kHz);
    // Puts the station chosen into the list (an FM frequency tuned by hand).
    void addChosenToList();
    // The next or previous favourite (or station, when there are no favourites).
    void tuneNext();
    void tunePrevious();
    void setMuted(bool muted);
    // Stars or unstars the station playing.
    void toggleFavourite();
    void startScan(Band band);
    void stopScan();
    // While a window plots the signal, the tuner tells every read of it (else once a second).
    void setSignalWatched(bool watched);
    void setProgrammeTypeTable(ProgrammeTypeTable table);

    // ---- Recording a capture of what the tuner delivers (docs/capture-format.md).
    // Starts recording into a new file of that name (gzip-compressed when it ends in ".gz"),
    // ending a capture that runs; false, with a notice saying why, when the file cannot be
    // written. VELMORA_CAPTURE=FILE in the environment starts one with the session.
    bool startCapture(const QString& path);
    void stopCapture();
    bool isCapturing() const;
    // The size of the capture's file so far, in bytes.
    qint64 captureBytes() const;

signals:
    // The tuner's status changed, and with it what the pages and the status bar show.
    void tunerChanged();
    // What the chosen station sends about itself changed, or the name shown for it.
    void nowPlayingChanged();
    // Another table names the programme types.
    void programmeTypeTableChanged();
    // The listener chose a station of this band: its page comes into view.
    void stationChosen(Band band);
    void mutedChanged(bool muted);
    void scanChanged();
    void mediaChanged();
    // A sample was added to the signal history (or the history started over).
    void signalSampled();
    // Something the listener should read in the status bar (a failed save, a moved file),
    // for `timeoutMs` (0: until another message replaces it).
    void notice(const QString& text, int timeoutMs);
    // A capture started or ended, or its file grew (told about once a second while it runs).
    void captureChanged();
    void waitingChanged(const QString& text);

private:
    void start();
    void startCaptureFromEnvironment();
    void watchCapture();
    void connectWorker();
    void stopWorker();
    void takeStatus(const TunerStatus& next);
    void takeNowPlaying(const NowPlaying& next);
    void takeScanResults(const ScanResults& results);
    void tuneChosen();
    // The listener's station from now on; `tuneIt` false when the tuner is on it already.
    void choose(const TunedStation& station, const StationKey& key, bool tuneIt = true);
    void step(int direction);
    void stepDabService(int direction);
    // The DAB services to listen to of the list (of one ensemble, by its frequency), in order.
    QVector<StationKey> dabServices(quint32 ensembleFrequency = 0) const;
    StationKey firstServiceOf(quint32 ensembleFrequency) const;
    void stationsChanged();
    void learnName();
    void nameHeard();
    void updateOutputs();
    void updateMedia();
    void updateHistory();
    void setWaiting(const QString& text);
    QString historyStationName() const;

    const WallClock* clock = WallClock::system();
    Worker* worker = nullptr;
    QThread* workerThread = nullptr;  // none when the worker was handed in (not owned then)
    RadioViewModel* model = nullptr;
    TitleHistory* titles = nullptr;
    HistoryRecorder* recorder = nullptr;
    SleepTimer* sleep = nullptr;
    AlarmClock* alarm = nullptr;
    // The library the worker's calls go through; owned with the session's own worker.
    CapturingDeviceLibrary* capture = nullptr;
    bool captureOwned = false;
    QString capturePath;
    qint64 captureSizeTold = -1;
    QTimer captureWatch;  // runs only while a capture does

    TunerStatus status;
    NowPlaying decoded;
    TunedStation chosen;
    bool tunedThisRun = false;
    StationKey lastRunStation;  // the station that played when the radio was closed last
    bool muted = false;
    Band scanning = Band::None;
    bool stopping = false;
    bool seeking = false;
    bool seekStopAsked = false;  // the listener stopped the seek: it did not fail
    quint32 listingChannel = 0;  // the DAB channel (kHz) being listed; 0: none
    MediaInfo mediaInfo;
    QString waiting;
    SignalHistory signal;  // timed by the worker's clock
    QStringList startNoticeList;
    ProgrammeTypeTable typeTable = ProgrammeTypeTable::Rds;

    // An FM station's name is learned once per tune, when it has sent the same name for a
    // while (a name that changes every few seconds names a programme, not the station).
    QString nameCandidate;
    std::unique_ptr<WallClock::Timer> nameStood;
    bool nameLearned = true;
};
