// The listener's stations: DAB ensembles with their services, FM stations and the
// favourites, in the order the list shows them. It is loaded from the station list file
// once and saved once after each change; RadioViewModel shows it and is the one that
// changes it, so that views hear of every change.
#pragma once

#include "stations/stationvalues.h"

#include <QHash>
#include <QObject>
#include <QString>

class StationList : public QObject
{
    Q_OBJECT

public:
    explicit StationList(QObject *parent = nullptr);
    // Saves once more if the last save failed.
    ~StationList() override;

    const QVector<DabEnsemble> &ensembles() const { return content.ensembles; }
    const QVector<FmStation> &stations() const { return content.stations; }
    const QVector<StationKey> &favourites() const { return content.favourites; }
    const StationListData &data() const { return content; }

    // Where a station is; -1 where it is not.
    int ensembleIndex(quint32 frequency) const;
    int serviceIndex(int ensemble, quint32 serviceId) const;
    int stationIndex(quint32 frequency) const;
    bool contains(const StationKey &key) const;
    int favouriteIndex(const StationKey &key) const { return content.favourites.indexOf(key); }
    // The station of a key; null when the list does not hold it.
    const DabService *service(const StationKey &key) const;
    const FmStation *station(const StationKey &key) const;

    // What a scan adds: for each ensemble found, either a new ensemble (existing -1) or
    // the services that a listed one lacks; a frequency already listed adds nothing new.
    struct DabAddition {
        int existing = -1;
        DabEnsemble ensemble;   // the whole new ensemble, or only the new services
    };
    QVector<DabAddition> dabAdditions(const QVector<DabEnsemble> &found) const;
    QVector<FmStation> fmAdditions(const QVector<FmStation> &found) const;

    // The edits. None of them saves: the caller saves once per change.
    void insertEnsemble(int position, const DabEnsemble &ensemble);
    void insertServices(int ensemble, int position, const QVector<DabService> &services);
    void insertStations(int position, const QVector<FmStation> &stations);
    DabEnsemble takeEnsemble(int position);
    DabService takeService(int ensemble, int position);
    FmStation takeStation(int position);
    void setServiceUserName(int ensemble, int position, const QString &name);
    void setStationUserName(int position, const QString &name);
    void setStationName(int position, const QString &name);
    void insertFavourite(int position, const StationKey &key);
    void removeFavourite(int position);

    // Replaces the content with what the file holds, without saving; repeats in the file
    // are merged. True when the file needs writing back (repeats, favourites of stations
    // it does not hold): a file that holds the list as it is stays untouched. A file that
    // cannot be read, or is too large to be a station list, is left as it is and moved
    // aside by the next save.
    bool load();
    // Writes the file. A failure keeps the list in memory, tells the user and makes the
    // next change (or the end) try again.
    bool save();
    bool saveIfUnsaved();
    bool hasUnsavedChanges() const { return unsaved; }

signals:
    // Something the listener should read: a save that failed, a file that was moved aside.
    void notice(const QString &text);
    // The file holds the list as it is: emitted after each save that succeeded.
    void saved();

private:
    void changed() { lookupValid = false; }
    void buildLookup() const;

    StationListData content;
    bool unsaved = false;
    // Why the file there is kept before the next save writes over it.
    enum class KeepAside { No, Unreadable, TooLarge };
    KeepAside keepAside = KeepAside::No;

    mutable bool lookupValid = false;
    mutable QHash<quint32, int> ensembleLookup;
    mutable QHash<quint32, int> stationLookup;
};
