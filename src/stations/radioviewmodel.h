// The station list as an editable Qt item model: a "Favourites" heading (while there are
// favourites), a "DAB" heading with ensembles ("Mux (5C, 178.352 MHz)") and their services,
// and an "FM" heading with stations ("88.8 MHz – Name"). It adapts a StationList, makes
// every change to it, tells attached views with the row signals, and saves the list once
// per change. StationFilterModel searches and sorts it for the channel list.
#pragma once

#include "stations/radiotreeitem.h"
#include "stations/stationlist.h"

#include <QAbstractItemModel>
#include <QPair>
#include <QVector>

#include <functional>

class RadioViewModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Role {
        KindRole = Qt::UserRole + 1,   // radioTreeItem::Kind of the row
        ModeRole,          // what tuning the row asks for: 1 DAB service, 2 FM station, 0 none
        FrequencyRole,     // kHz: the station's, or the ensemble's for a service
        ServiceIdRole,
        ComponentIdRole,   // the first component id; invalid when the service has none
        NameRole,          // the name the window shows; an FM station's may be empty
        UserNameRole,      // the listener's own name; empty when none
        FavouriteRole,     // bool
        ChannelRole,       // the Band III channel of an ensemble or service, "5C"; invalid off the table
        EnsembleRole,      // the label of an ensemble, or of a service's ensemble (may be empty)
    };

    explicit RadioViewModel(QObject *parent = nullptr);
    ~RadioViewModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Renames a service or FM station; an empty name goes back to the broadcast one.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Deletes ensembles, services or FM stations, or takes favourites off their list.
    // Headings cannot be removed.
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    // Adds what a scan found and the list lacks, then saves if anything was added.
    void setDABData(const QVector<DabEnsemble> &ensembles);
    void setFMData(const QVector<FmStation> &stations);

    // Saves the list; the result is always empty.
    QString getJSONData();
    // Replaces the rows with what the station list file holds; writes the file back only
    // when loading changed the list.
    void loadJSONFromFile();

    StationList *stations() { return &list; }

    // The station of a row (a service, an FM station or a favourite), else an invalid key.
    StationKey keyAt(const QModelIndex &index) const;
    // The row of a station in its DAB or FM section, else the invalid index.
    QModelIndex indexOf(const StationKey &key) const;
    QModelIndex indexOfEnsemble(quint32 frequency) const;
    QModelIndex indexOfFavourite(const StationKey &key) const;

    bool isFavourite(const StationKey &key) const { return list.favouriteIndex(key) >= 0; }
    // Stars or unstars a station the list holds; saves when that changes something.
    bool setFavourite(const StationKey &key, bool favourite);
    // The name an FM station sends (RDS), kept as its name; saves when it is new.
    void setLearnedName(quint32 frequency, const QString &name);
    // The stations to step through: the favourites, or every station when there are none.
    QVector<StationKey> tuningOrder() const;

    // What a deletion took, so that it can be brought back.
    struct Removed {
        radioTreeItem::Kind kind = radioTreeItem::Root;   // ensemble, service, station or favourite
        int position = -1;          // its place in its section or ensemble
        DabEnsemble ensemble;       // a whole ensemble, or a service's ensemble with that service
        FmStation station;
        QVector<QPair<int, StationKey>> favourites;   // the places it had among the favourites
        bool isValid() const { return kind != radioTreeItem::Root; }
    };
    // Deletes the row (see removeRows) and saves; an invalid result when it cannot.
    Removed take(const QModelIndex &index);
    // Brings back what take() took, where it was; what a scan has listed again meanwhile
    // is not listed twice. Saves.
    void restore(const Removed &removed);

private:
    radioTreeItem *itemFor(const QModelIndex &index) const;
    QModelIndex indexFor(radioTreeItem *item) const;
    QVariant stationData(const StationKey &key, const DabService *service, const FmStation *station,
                         bool favouriteRow, int role) const;
    StationKey keyOf(const radioTreeItem *item) const;
    const DabService *serviceAt(const radioTreeItem *item) const;
    const FmStation *stationAt(const radioTreeItem *item) const;

    // Headings come and go with their sections' contents.
    radioTreeItem *header(radioTreeItem::Kind kind) const;
    int headerRow(radioTreeItem::Kind kind) const;
    radioTreeItem *ensureHeader(radioTreeItem::Kind kind);
    void dropHeaderIfEmpty(radioTreeItem::Kind kind);

    void insertEnsemble(int position, const DabEnsemble &ensemble);
    void insertServices(int ensemble, int position, const QVector<DabService> &services);
    void insertStations(int position, const QVector<FmStation> &stations);
    void insertFavourite(int position, const StationKey &key);
    void removeFavouriteAt(int position);
    // Takes the favourites of stations about to go, remembering their places.
    QVector<QPair<int, StationKey>> takeFavourites(const QVector<StationKey> &keys);
    QVector<StationKey> stationKeysOf(const radioTreeItem *item) const;
    // Takes a row out of the tree; takeEntry takes its entry out of the list between the
    // row signals. A heading goes with the last row of its section.
    void removeRow(radioTreeItem *item, const std::function<void()> &takeEntry);
    Removed takeRow(radioTreeItem *item);
    void rowChanged(const StationKey &key);
    void rebuildTree();

    StationList list;
    radioTreeItem *rootItem;
};
