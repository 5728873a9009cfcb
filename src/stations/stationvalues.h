// The station list's own values: DAB ensembles with their services, FM stations, and the
// key that names one station.
#pragma once

#include "device/requests.h"

#include <QHashFunctions>
#include <QLocale>
#include <QString>
#include <QVector>

#include <array>

// A service record holds at most this many component ids.
constexpr int MaxComponentIds = 10;
// A service label holds at most this many bytes of UTF-8.
constexpr int MaxLabelBytes = 16;

struct DabService {
    // The fields stand from the widest to the narrowest, so that no padding falls between
    // them: a big list holds a few hundred thousand services.
    QString userName;              // the listener's own name; empty: none
    quint32 serviceId = 0;
    std::array<quint16, MaxComponentIds> componentIds{};
    quint8 index = 0;              // position in its ensemble's listing
    qint8 componentCount = 0;      // 0 or below: no component id to tune with

    bool hasComponentId() const { return componentCount > 0; }
    // The label as broadcast (its bytes read as UTF-8).
    QString label() const { return QString::fromUtf8(labelBytes.data(), labelSize); }
    // At most MaxLabelBytes bytes of the text's UTF-8 form, never ending inside a character.
    void setLabel(const QString &text);
    // The same for text given as UTF-8.
    void setLabelUtf8(const QByteArray &utf8);
    // What the list and the DAB page show: the listener's name, else the broadcast one,
    // else "DAB Data".
    QString shownName() const;

    // The tuner's record of a service (request 111).
    static DabService fromRecord(const quandrel::dab_service &record);

    // Every field alike, the label's bytes included (the listener's name and the label by
    // their text).
    bool operator==(const DabService &other) const;
    bool operator!=(const DabService &other) const { return !(*this == other); }

private:
    // The label's bytes are kept in the record rather than in a QString of their own.
    quint8 labelSize = 0;
    std::array<char, MaxLabelBytes> labelBytes{};
};

// The list holds one of these per service, most of a big list's memory: the name (a QString,
// 8 bytes under Qt 5 and 24 under Qt 6),
// 4 of id, 20 of component ids and 19 of small fields and label, rounded up to the name's
// alignment. A field added or moved so that padding creeps in shows here.
static_assert(sizeof(DabService) <= sizeof(QString) + 48, "DabService grew: keep its fields from the widest to the narrowest");

struct DabEnsemble {
    quint32 frequency = 0;         // kHz
    QString label;
    QVector<DabService> services;

    bool operator==(const DabEnsemble &other) const
    {
        return frequency == other.frequency && label == other.label && services == other.services;
    }
    bool operator!=(const DabEnsemble &other) const { return !(*this == other); }
};

struct FmStation {
    quint32 frequency = 0;         // kHz
    QString name;                  // the name learned from RDS (or an older file's name)
    QString userName;              // the listener's own name; empty: none

    // The listener's name, else the learned one; may be empty.
    QString shownName() const { return userName.isEmpty() ? name : userName; }

    bool operator==(const FmStation &other) const
    {
        return frequency == other.frequency && name == other.name && userName == other.userName;
    }
    bool operator!=(const FmStation &other) const { return !(*this == other); }
};

// Moved in memory as they are when a list grows.
Q_DECLARE_TYPEINFO(DabService, Q_MOVABLE_TYPE);
Q_DECLARE_TYPEINFO(DabEnsemble, Q_MOVABLE_TYPE);
Q_DECLARE_TYPEINFO(FmStation, Q_MOVABLE_TYPE);

// "88.8 MHz", "104.65 MHz", "178.352 MHz" (FM stations, DAB ensembles): as many decimals as
// the frequency needs, at least one, with the locale's decimal sign ("104,65 MHz" in German).
QString fmFrequencyText(quint32 kHz, const QLocale& locale = QLocale());
// The Band III channel on a frequency, "5C"; empty for a frequency that is no channel.
QString dabChannelName(quint32 kHz);

// One station: a DAB service (its ensemble's frequency and its service id) or an FM
// station (its frequency).
struct StationKey {
    bool fm = false;
    quint32 frequency = 0;
    quint32 serviceId = 0;         // DAB only

    static StationKey dab(quint32 ensembleFrequency, quint32 serviceId) { return {false, ensembleFrequency, serviceId}; }
    static StationKey fmStation(quint32 frequency) { return {true, frequency, 0}; }
    bool isValid() const { return frequency != 0; }
    bool operator==(const StationKey &other) const
    {
        return fm == other.fm && frequency == other.frequency && serviceId == other.serviceId;
    }
    bool operator!=(const StationKey &other) const { return !(*this == other); }

    // "dab:225648:d210" or "fm:87600", for settings; an unknown text gives an invalid key.
    QString toText() const;
    static StationKey fromText(const QString &text);
};

inline uint qHash(const StationKey &key, uint seed = 0)
{
    return ::qHash((quint64(key.frequency) << 32) ^ key.serviceId ^ (key.fm ? 1u << 31 : 0u), seed);
}

// Everything the station list file holds.
struct StationListData {
    QVector<DabEnsemble> ensembles;
    QVector<FmStation> stations;
    QVector<StationKey> favourites;  // in the order starred

    bool operator==(const StationListData &other) const
    {
        return ensembles == other.ensembles && stations == other.stations && favourites == other.favourites;
    }
    bool operator!=(const StationListData &other) const { return !(*this == other); }
};
