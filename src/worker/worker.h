// The worker owns the tuner. It lives in a thread of its own; its loop takes commands queued
// as values, follows tuners being plugged and unplugged, polls the tuner for status,
// statistics, RDS and DAB data, switches nodes and runs the band scans a step per pass, and
// publishes what it knows as two values: the TunerStatus and the NowPlaying of the station it
// plays.
#pragma once

#include "decoders/dynamiclabel.h"
#include "decoders/motassembler.h"
#include "decoders/nowplaying.h"
#include "decoders/rdsdecoder.h"
#include "device/devicelibrary.h"
#include "device/requests.h"
#include "worker/rdsreadpacer.h"
#include "worker/scanpollfailures.h"
#include "worker/tunerstatus.h"
#include "worker/workercmd.h"
#include "worker/workerclock.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>

// One known tuner.
struct deviceManager {
    QString deviceId;
    QString deviceName;
    QString dabNode;
    QString radioNode;
};

class Worker : public QObject
{
    Q_OBJECT

public:
    // The worker of the program: the linked device library and the real clock.
    explicit Worker(QObject* parent = nullptr);
    // A worker on another library and clock, neither of them owned.
    Worker(DeviceLibrary* library, WorkerClock* clock, QObject* parent = nullptr);
    ~Worker() override;

    // A DAB band scan stops at channel 6A while the path this variable names exists, as read
    // when the worker is made (the tuner maker's set-up for short scans). Unset, no path
    // stops a scan: a listener's own files never cut one short.
    static constexpr const char* TestMarkerVariable = "VELMORA_TEST_MARKER";
    // Signal numbers are read several times a second and move all the time; shown once a
    // second they can be read, and the window is not woken (and repainted) for every read.
    static constexpr qint64 SignalToldEveryMs = 1000;

    // Commands, from any thread: each queues one command value, which the loop takes on its
    // next pass. A command that finds no tuner is dropped.
    void tune(const TunedStation& station);
    // The listener's mute choice; every later tune applies it too.
    void setMuted(bool muted);
    void startScan(Band band);
    // Lists what the DAB channel of `frequency` (kHz) carries, as a band scan would have.
    void scanDabChannel(quint32 frequency);
    // Steps from `frequency` (kHz) up (direction +1) or down (-1) the FM band, around its end
    // if need be, to the first frequency whose signal says a station is there, and plays it.
    // A station counts when its signal does (stationSignal()).
    void seek(quint32 frequency, int direction);
    static constexpr int SeekRssiThreshold = 20;  // dBµV
    static constexpr int SeekSnrThreshold = 10;   // dB
    // Whether a signal is a station's: its RSSI and SNR reach SeekRssiThreshold and
    // SeekSnrThreshold; the RSSI alone where the tuner measures no SNR.
    static bool stationSignal(int rssi, int snr)
    {
        return rssi >= SeekRssiThreshold && (snr == quandrel::FmSnrNotMeasured || snr >= SeekSnrThreshold);
    }
    // Ends a running scan within one pass; what it found is kept. Asked for while no scan
    // runs, it is forgotten when the next scan is queued.
    void stopScan();
    // While the signal is watched (a window plots it), signal numbers are told at every read;
    // else at most every SignalToldEveryMs.
    void setSignalWatched(bool watched);

    // The same commands as the program has always named them.
    void startDabScan();
    void tuneDabChannel(int frequency, int componentId, bool componentIdValid, int serviceId,
                        bool serviceIdValid);
    void requestDABTime();
    // The flag goes through unchanged: true mutes.
    void enableAudio(bool flag);
    void startFmScan();
    void setFmFrequency(int frequency);
    void stopDabScan();
    void stopFmScan();

    // The time on the worker's monotonic clock (milliseconds), from any thread: what the
    // session times the signal it is told with.
    qint64 clockMs() const { return clock->nowMs(); }

    // The published values, from any thread.
    TunerStatus status() const;
    NowPlaying nowPlaying() const;

    // The published values as the program has always read them.
    quint8 getLock() const;
    quint8 getFicQuality() const;
    // The caller passes its last copy; it gets a new one (and 0) only when the minute differs.
    int getDabDetails(int& year, char& month, char& day, char& hour, char& minute) const;
    int getFMStat(int& rssi, int& snr, int& third) const;
    int getRDS(QString& name, QString& text) const;
    QString getDLS() const;
    // The file of the last complete slideshow picture; empty when there is none.
    QString getFinishedContentName() const;

    // Orderly stop, from any thread: the loop ends within one pass, pauses are cut short.
    void requestStop();
    bool isStopRequested() const { return stopRequested.load(); }

    // The loop in two halves, so that a caller can run single passes in a thread of its own
    // choosing: process() is startLoop() followed by runPass() until a stop is requested.
    void startLoop();
    void runPass();

signals:
    // The published values changed. Signal numbers that keep changing (RSSI, SNR, the FIC
    // quality) are told at most every SignalToldEveryMs; everything else at once.
    void statusChanged(const TunerStatus& status);
    void nowPlayingChanged(const NowPlaying& nowPlaying);
    // A band scan ended with what it found (then scanFinished() or scanFmFinished()).
    void scanResults(const ScanResults& results);

    // The signals the program has always had.
    void finished();              // a slideshow picture is complete
    void dlsUpdated();            // a dynamic label segment was stored, or the label cleared
    void signalstatsUpdated();    // the DAB status was read
    void fmsignalstatsUpdated();  // FM statistics or decoded RDS values were told
    void scanningFmFrequency(uint frequency);
    void scanFinished();
    void scanFmFinished();
    // A tuner became current (its name), or none is left ("No device connected").
    void deviceConnected(QString device);

public slots:
    void process();

private:
    // The loop.
    void queueCommand(const workercmd& command);
    void executeCommand(const workercmd& command);
    void waitForWork(qint64 ms);
    qint64 pollDab();
    qint64 pollFm();
    // Publishes the values that changed in this pass; each half says whether it told of them.
    void publish();
    bool publishStatus();
    bool publishNowPlaying();

    // Devices and hot-plug.
    void watchHotplug();
    bool openNotificationConnection();
    void closeNotificationConnection();
    // Calls `visit` for every enumeration record; returns the negative result of connect()
    // when the driver service is not reachable, else 0.
    int enumerateDevices(const std::function<void(const quandrel::device_enum_record&)>& visit);
    void handleHotplugMessages(const QVector<quandrel::hotplug_message>& messages);
    int checkDevices();
    // checkDevices() that also lists the identifiers the driver service reports now.
    int checkDevices(QStringList& present);
    void removeDevice(const QString& id);
    void connectDevice();
    // After the notification connection was made anew: forgets the tuners that went away
    // meanwhile and drops a node that no longer answers, then looks for new tuners.
    void resyncDevices();
    void closeNodeIfDead();
    bool driverServiceAnswers();
    bool currentTunerListed();
    void noteServiceReachable(bool reachable);

    // Mode and audio: the switch of node as steps of the loop.
    void needNode(int mode, const workercmd& then);
    qint64 modeSwitchStep();
    bool openNodeOnce();
    void finishModeSwitch();
    void dropModeSwitch();
    bool switchingMode() const { return modeSwitch.step != ModeSwitch::Step::None; }
    // A tune or scan once its node is current (or could not be opened).
    void carryOut(const workercmd& command);
    // Applies a mute to the tuner. Only the listener's choice is published; the mutes of a
    // switch of node or of a scan are not.
    int set_mute(bool mute);
    void applyListenerMute();

    // DAB tuning, status and time.
    int set_dab_channel(unsigned int frequency, unsigned int serviceId, unsigned char serviceIdValid,
                        unsigned int componentId, unsigned char componentIdValid);
    void readDabStatus();
    void readDABTime();

    // FM tuning, statistics and RDS.
    void set_radio_channel(int frequency);
    void readFmStatistics();
    enum class RdsResult { NoGroup, Repeated, NewGroup };
    RdsResult readRdsGroup();
    void reset_rds();

    // DAB programme-associated data: one poll (query and fetch of request 119). True when an
    // item was fetched.
    bool pollDabData();
    void storeDynamicLabel(const unsigned char* payload, int length);
    // One MSC data group of the slideshow; true when it completed a picture.
    bool parse_msc(const unsigned char* data, int length);
    void reset_msc();
    void keepPicture(const QByteArray& path);

    // Scans, a step per pass.
    void startBandScan(Band band);
    void startChannelScan(quint32 frequency);
    void startSeek(quint32 frequency, int direction);
    // Sets the scan up as the listener sees it begin, before its node is switched to.
    void beginScan(Band band, ScanKind kind);
    // False when there is no node to scan with: the scan has ended.
    bool scanHasNode(Band band, ScanKind kind);
    qint64 scanStep();
    qint64 dabScanStep();
    qint64 fmScanStep();
    void readNameWhileResting();
    qint64 channelScanStep();
    qint64 seekStep();
    void scan_dabservices(dabtransponder& ensemble);
    // Ends the scan that runs (or was asked for and cannot run), telling what it found.
    void endScan(Band band, ScanKind kind);

    // Seams.
    DeviceLibrary* library;
    WorkerClock* clock;
    std::unique_ptr<SystemClock> ownClock;
    QString testMarkerPath;

    // The values as the worker thread knows them; what was published of them.
    TunerStatus current;
    NowPlaying decoded;
    bool decodedChanged = false;  // a decoder or the slideshow changed what `decoded` holds
    TunerStatus toldStatus;
    qint64 toldStatusAtMs = -1;
    NowPlaying toldNowPlaying;
    mutable QMutex dataMutex;  // guards the two below
    TunerStatus sharedStatus;
    NowPlaying sharedNowPlaying;

    // Tuner node.
    int radioFD = -1;
    int radioMode = 0;  // 0 none, 1 DAB, 2 FM
    // The switch of node under way: its next step, when that is due, the mode it heads for,
    // the failed attempts to open that mode's node and the command waiting for it.
    struct ModeSwitch {
        enum class Step { None, Close, Open };
        Step step = Step::None;
        qint64 dueMs = 0;
        int mode = 0;
        int attempts = 0;
        workercmd then;
    };
    ModeSwitch modeSwitch;

    // DAB.
    PassTimer labelTimer;
    PassTimer statusTimer;
    PassTimer timeTimer;
    int unlockedStatuses = 0;   // status reads without lock since the tune
    bool dabTimeRead = false;   // since the tune
    std::unique_ptr<unsigned char[]> dabDataBuffer;  // 10005 bytes, allocated once
    mot::MotAssembler slideshow;
    QVector<QByteArray> keptPictures;  // picture files on disk, oldest first

    // FM.
    quint8 lastRdsGroup[8] = {};
    RdsReadPacer rdsPacer;
    RdsDecoder rdsDecoder;
    DynamicLabel labelDecoder;
    bool playingFm = false;  // which decoder's item tags are the station's

    // Command queue. Queueing makes the eventfd readable, which wakes the loop's wait.
    QMutex queueMutex;
    std::deque<workercmd> commandQueue;
    // The listener's mute choice: a tune applies it instead of always unmuting.
    std::atomic<bool> listenerMuted{false};
    std::atomic<bool> stopScanRequested{false};
    std::atomic<bool> signalWatched{false};
    int commandWakeFd = -1;

    // The scan that runs.
    struct ScanRun {
        Band band = Band::None;
        ScanKind kind = ScanKind::Band;
        bool listing = false;        // DAB: the services of a new ensemble are listed next
        quint32 listingFrequency = 0;
        int lastShownIndex = -1;
        quint32 lastReported = 0;
        bool testStop = false;
        qint64 deadlineMs = 0;       // a channel: when it counts as empty; a seek: when the
                                     // frequency tuned can be read
        quint32 seekStart = 0;       // a seek: where it began, and its direction
        int direction = 0;
        int stepsLeft = 0;
        quint32 restingOn = 0;       // an FM scan: the station it found and rests on, if any
        ScanResults results;
    };
    ScanRun scan;
    std::unique_ptr<ScanPollFailures> scanFailures;
    // The name of the station an FM scan rests on, from the RDS the tuner hands out meanwhile.
    RdsDecoder scanRds;
    quint8 lastScanGroup[8] = {};

    // Devices.
    QVector<deviceManager> devices;
    int currentDevice = -1;  // into devices
    bool deviceActive = false;

    // Hot-plug notification connection.
    int notificationFD = -1;
    std::atomic<bool> stopRequested{false};
};
