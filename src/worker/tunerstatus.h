// What the tuner is doing, as the worker publishes it: one value, sent whole with a typed
// signal whenever something in it changes, so that nobody has to ask the worker and nobody
// compares texts. Frequencies are kHz throughout.
#pragma once

#include "device/bandplan.h"
#include "device/requests.h"

#include <QMetaType>
#include <QString>
#include <QVector>

// The bands, with the values of the worker's radio mode (0 none, 1 DAB, 2 FM).
enum class Band : quint8 { None = 0, Dab = 1, Fm = 2 };

// A station as the tuner is told to play it.
struct TunedStation {
    Band band = Band::None;
    quint32 frequency = 0;        // kHz: the FM station's, or the DAB ensemble's
    quint32 serviceId = 0;        // DAB
    bool serviceIdValid = false;
    quint16 componentId = 0;      // DAB: the service's first component, when it has one
    bool componentIdValid = false;

    static TunedStation fm(quint32 frequency) { return {Band::Fm, frequency, 0, false, 0, false}; }
    static TunedStation dab(quint32 frequency, quint32 serviceId, bool hasComponent = false,
                            quint16 componentId = 0)
    {
        return {Band::Dab, frequency, serviceId, true, componentId, hasComponent};
    }
    bool isValid() const { return band != Band::None; }
    bool operator==(const TunedStation& other) const
    {
        return band == other.band && frequency == other.frequency && serviceId == other.serviceId
            && serviceIdValid == other.serviceIdValid && componentId == other.componentId
            && componentIdValid == other.componentIdValid;
    }
    bool operator!=(const TunedStation& other) const { return !(*this == other); }
};

// How the tuned station is received.
enum class Reception : quint8 {
    None,       // nothing tuned (or set aside by a scan, or lost with the tuner)
    Tuning,     // tuned; the tuner has not said yet how it receives it
    Receiving,  // DAB: locked; FM: the signal has been read
    NoSignal,   // DAB: no lock for three seconds after the tune, or the lock was lost
};

// The date and time a DAB ensemble broadcasts, as the tuner reports it.
struct DabTime {
    int year = 0;        // 0: none known
    quint8 month = 0;
    quint8 day = 0;
    quint8 hour = 0;
    quint8 minute = 0;
    bool isValid() const { return year > 0; }
    bool operator==(const DabTime& other) const
    {
        return year == other.year && month == other.month && day == other.day && hour == other.hour
            && minute == other.minute;
    }
    bool operator!=(const DabTime& other) const { return !(*this == other); }
};

// What a scan looks for: every station of a band, what one DAB channel carries, or the next
// FM station that can be received (a seek).
enum class ScanKind : quint8 { Band, Channel, Seek };

// A scan while it runs.
struct ScanProgress {
    Band band = Band::None;   // the band being scanned; None: no scan runs
    ScanKind kind = ScanKind::Band;
    int channelIndex = -1;    // DAB: the channel reached, into dab_frequency_list
    quint32 frequency = 0;    // the frequency reached (FM), or the channel's (DAB)
    int found = 0;            // ensembles or stations found so far
    bool isRunning() const { return band != Band::None; }
    bool operator==(const ScanProgress& other) const
    {
        return band == other.band && kind == other.kind && channelIndex == other.channelIndex
            && frequency == other.frequency && found == other.found;
    }
    bool operator!=(const ScanProgress& other) const { return !(*this == other); }
};

struct TunerStatus {
    bool serviceKnown = false;      // whether the driver service was asked yet
    bool serviceReachable = false;  // the tuner's driver service answers
    bool devicePresent = false;     // a tuner is current
    QString deviceName;
    // The tuner has an FM node only (no DAB node): it cannot play, scan or list DAB.
    bool fmOnly = false;
    Band mode = Band::None;         // the tuner node that is open
    TunedStation tuned;             // what the tuner plays; invalid: nothing
    Reception reception = Reception::None;
    bool muted = false;             // the listener's choice, as the tuner applies it
    // DAB.
    bool locked = false;
    quint8 ficQuality = 0;          // percent
    DabTime time;
    // FM.
    qint8 rssi = 0;                 // dBµV
    qint8 snr = 0;                  // dB, or quandrel::FmSnrNotMeasured
    quint8 third = 0;               // a third value of the statistics, shown nowhere
    ScanProgress scan;

    // Whether the tuner measures the FM signal's SNR (a Linux radio device does not).
    bool snrMeasured() const { return snr != quandrel::FmSnrNotMeasured; }

    bool operator==(const TunerStatus& other) const
    {
        return serviceKnown == other.serviceKnown && serviceReachable == other.serviceReachable
            && devicePresent == other.devicePresent && deviceName == other.deviceName && fmOnly == other.fmOnly
            && mode == other.mode && tuned == other.tuned && reception == other.reception
            && muted == other.muted && locked == other.locked && ficQuality == other.ficQuality
            && time == other.time && rssi == other.rssi && snr == other.snr && third == other.third
            && scan == other.scan;
    }
    bool operator!=(const TunerStatus& other) const { return !(*this == other); }
};

// One service of an ensemble: the tuner's service record (request 111) as it is.
using dab_service = quandrel::dab_service;

// One DAB ensemble a scan found, with its services as the tuner lists them.
struct dabtransponder {
    quint32 frequency = 0;                   // kHz
    QString label;                           // ensemble label
    QVector<dab_service> services;           // in listing order
};

// One FM station a scan found.
struct fmfrequency {
    quint32 frequency = 0;                   // kHz
    QString name;                            // the programme name it sent during the scan, if any
};

// What one scan found, sent when it ends (also when it was stopped or cut short). A seek
// lists the station it found, if any; the tuner stays on it (or where the seek was stopped).
struct ScanResults {
    Band band = Band::None;
    ScanKind kind = ScanKind::Band;
    QVector<dabtransponder> ensembles;
    QVector<fmfrequency> stations;
};

Q_DECLARE_METATYPE(Band)
Q_DECLARE_METATYPE(TunerStatus)
Q_DECLARE_METATYPE(ScanResults)
