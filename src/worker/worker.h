// The worker owns the tuner. It lives in a thread of its own; its loop takes commands
// queued by the window and the channel list, follows tuners being plugged and unplugged,
// and polls the tuner for status, statistics, RDS and DAB data.
#pragma once

#include "device/devicelibrary.h"
#include "device/requests.h"
#include "decoders/dynamiclabel.h"
#include "decoders/nowplaying.h"
#include "decoders/rdsdecoder.h"
#include "worker/rdsreadpacer.h"
#include "worker/scanrecords.h"
#include "worker/workerclock.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <atomic>
#include <functional>
#include <memory>

// A command queued for the worker loop; codes below.
struct workercmd {
    int type = 0;
    int frequency = 0;
    int serviceId = 0;
    bool serviceIdValid = false;
    int componentId = 0;
    bool componentIdValid = false;
    bool mute = false;
};

enum WorkerCommandCode {
    CommandDabScan = 1,
    CommandDabTune = 3,
    CommandDabTime = 4,
    CommandMute = 5,
    CommandFmScan = 6,
    CommandFmTune = 8,
};

enum RadioModeValue {
    RadioModeNone = 0,
    RadioModeDab = 1,
    RadioModeFm = 2,
};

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
    // A worker on another library and clock (tests). Neither is owned.
    Worker(DeviceLibrary* library, WorkerClock* clock, QObject* parent = nullptr);
    ~Worker() override;

    // Queueing operations, called from the GUI thread.
    void startDabScan();
    void tuneDabChannel(int frequency, int componentId, bool componentIdValid, int serviceId,
                        bool serviceIdValid);
    void requestDABTime();
    void enableAudio(bool flag);
    void startFmScan();
    void setFmFrequency(int frequency);
    // Ask a running scan to end; what it found so far is kept. A stop asked for while no
    // scan runs is forgotten when the next scan is queued.
    void stopDabScan();
    void stopFmScan();
    // Queues the last tune again (after a scan or a lost tuner); false when there was none.
    bool resumeLastTune();

    // Getters for the GUI thread.
    quint8 getLock() const;
    quint8 getFicQuality() const;
    int getDabDetails(int& year, char& month, char& day, char& hour, char& minute);
    int getFMStat(int& rssi, int& snr, int& third);
    int getRDS(QString& name, QString& text);
    // The last radio text received whole; while none has been since the tune, the text as
    // far as it has come.
    QString getCompleteRadioText();
    QString getDLS();
    // What the station being played sends about itself, decoded (RDS or the dynamic label).
    NowPlaying getNowPlaying();
    QString getFinishedContentName();
    // Copies of the scan result lists, taken under the data lock so that a copy never
    // overlaps an append by a running scan.
    QVector<dabtransponder*> dabResultsSnapshot();
    QVector<fmfrequency*> fmResultsSnapshot();

    // Orderly stop: the loop ends within one pass, pauses and scans are cut short.
    // Safe to call from any thread.
    void requestStop();
    bool isStopRequested() const { return stopRequested.load(); }

    // The loop in two halves, so that tests can run single passes without a thread:
    // process() is startLoop() followed by runPass() until a stop is requested.
    void startLoop();
    void runPass();

    // Worker-thread operations (devices).
    int checkDevices();
    void removeDevice(char* id);
    void connectDevice();
    // After the notification connection was lost and made anew: forgets the tuners that went
    // away meanwhile and drops a node that no longer answers, then looks for new tuners.
    void resyncDevices();

    // Mode and audio.
    int setRadioMode(int mode);
    int set_mute(bool mute);

    // DAB tuning, status and time.
    int set_dab_channel(unsigned int frequency, unsigned int serviceId, unsigned char serviceIdValid,
                        unsigned int componentId, unsigned char componentIdValid);
    void readDabStatus();
    void readDABTime();

    // FM tuning, statistics and RDS.
    void set_radio_channel(int frequency);
    void readFmStatistics();
    // Whether the window should hear of the statistics just read (see pollFm()).
    bool fmWindowHasNews(qint64 nowMs);
    enum class RdsResult { NoGroup, Repeated, NewGroup };
    RdsResult readRdsGroup();
    void handleRdsGroup(const quint8 blocks[8]);
    void reset_rds();

    // DAB programme-associated data: one poll (query and fetch of request 119). True when an
    // item was fetched.
    bool pollDabData();
    int parse_msc(unsigned char* data, unsigned short length);
    long reset_msc();

    // Scans.
    int scan_dabfrequencies();
    long scan_dabservices(dabtransponder* ensemble);
    int scan_fmfrequencies();

signals:
    void finished();
    void dlsUpdated();
    void signalstatsUpdated();
    void fmsignalstatsUpdated();
    void scanningFmFrequency(uint frequency);
    // The DAB scan reached the channel at this place of dab_frequency_list.
    void scanningDabChannel(int channelIndex);
    void scanFinished();
    void scanFmFinished();
    void deviceConnected(QString device);
    // The tuner's audio was muted or unmuted (a mute request the tuner accepted).
    void tunerMuted(bool muted);
    // A band scan takes the tuner now.
    void scanStarted();
    // Whether the driver service answers; emitted when that changes (and first at start).
    void serviceReachable(bool reachable);
    // The decoded values of the station being played changed (see getNowPlaying()).
    void nowPlayingChanged();

public slots:
    void process();

private:
    void queueCommand(workercmd* command);
    void executeCommand(const workercmd& command);
    void endScanThatCannotRun(const workercmd& command);
    void watchHotplug();
    void closeNotificationConnection();
    // Calls `visit` for every enumeration record; returns the negative result of connect()
    // when the driver service is not reachable, else 0.
    int enumerateDevices(const std::function<void(const quandrel::device_enum_record&)>& visit);
    bool openNotificationConnection();
    // Handles every hot-plug message read in one pass, with one enumeration for all of them.
    void handleHotplugMessages(const QVector<quandrel::hotplug_message>& messages);
    // checkDevices() that also lists the identifiers the driver service reports now.
    int checkDevices(QStringList& present);
    void closeNodeIfDead();
    bool driverServiceAnswers();
    // Whether the driver service lists the current tuner now (it answers and the tuner is
    // plugged in).
    bool currentTunerListed();
    // The polls of each mode; each returns the milliseconds until its next one is due.
    qint64 pollDab();
    qint64 pollFm();
    // Waits up to `ms` (no limit when negative) for a queued command or a hot-plug message.
    void waitForWork(qint64 ms);
    void storeDynamicLabel(const unsigned char* payload, int length);
    // Publishes the decoders' values; emits nowPlayingChanged() when they changed.
    void publishNowPlaying();
    void noteServiceReachable(bool reachable);
    void keepFinishedPicture(const QByteArray& path);
    void discardUnfinishedPicture();

    // Seams.
    DeviceLibrary* library;
    WorkerClock* clock;
    std::unique_ptr<SystemClock> ownClock;

    // Tuner node.
    int radioFD = -1;
    int radioMode = RadioModeNone;

    // DAB status, read by the GUI thread without a lock.
    std::atomic<quint8> dabLock{0};
    std::atomic<quint8> ficQuality{0};

    // Slideshow reassembly.
    quint8 mscHeaderPhase = 0;
    int mscFile = -1;
    QByteArray contentName;          // last ContentName seen
    quint32 contentNameCapacity = 0; // largest ContentName field seen; 0: none yet
    QByteArray currentPath;
    QByteArray finishedPath;         // guarded by dataMutex
    quint16 transportId = 0;
    qint64 mscFileBytes = 0;         // bytes written to the open picture file
    QVector<QByteArray> keptPictures;  // finished pictures on disk, oldest first

    // The DAB data fetch buffer.
    std::unique_ptr<unsigned char[]> dabDataBuffer; // 10005 bytes, allocated once
    PassTimer labelTimer;
    PassTimer statusTimer;

    // Command queue. Queueing makes the eventfd readable, which wakes the loop's wait.
    QMutex queueMutex;
    QVector<workercmd*> commandQueue;
    workercmd lastTune;  // guarded by queueMutex; type 0: nothing tuned yet
    // The listener's mute choice: a tune applies it instead of always unmuting.
    std::atomic<bool> listenerMuted{false};
    int serviceState = -1;  // worker thread: -1 not known yet, 0 unreachable, 1 reachable
    int commandWakeFd = -1;

    // Scan results (appends and copies under dataMutex); owned by the worker.
    QVector<dabtransponder*> dabResults;
    QVector<fmfrequency*> fmResults;

    // DAB date and time (guarded by dataMutex).
    int dabTimeYear = 0;
    char dabTimeMonth = 0;
    char dabTimeDay = 0;
    char dabTimeHour = 0;
    char dabTimeMinute = 0;

    std::atomic<int> stopScanRequested{0};
    // When this path exists, a DAB band scan stops at channel 6A (a test set-up).
    QString testMarkerPath = QStringLiteral("/home/velmora");

    // FM statistics and RDS.
    quint8 fmStats[quandrel::FmStatisticsKept] = {};  // guarded by dataMutex
    quint8 lastRdsGroup[8] = {};
    RdsReadPacer rdsPacer;
    // What the window was last told of with fmsignalstatsUpdated() (worker thread only).
    std::array<int, 3> toldFmStats{};  // RSSI, SNR, the third value
    bool fmWindowStale = true;  // a new station, or decoded values it has not been told of
    qint64 fmToldAtMs = 0;

    // The decoders (worker thread only) and what they decoded, as the other threads read it.
    RdsDecoder rdsDecoder;
    DynamicLabel labelDecoder;
    bool playingFm = false;          // which decoder's item tags are the station's
    NowPlaying nowPlaying;           // guarded by dataMutex

    QMutex dataMutex;

    // Devices.
    QVector<deviceManager*> devices;
    deviceManager* currentDevice = nullptr;
    bool deviceActive = false;

    // Hot-plug notification connection.
    int notificationFD = -1;
    std::atomic<bool> stopRequested{false};

    friend class WorkerTestAccess;  // tests read the private state through this
};
