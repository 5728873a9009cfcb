// The station list as a read-only Qt item model: a DAB header with ensembles and their
// services, and an FM header with stations. It grows from scan results and from the
// station list file, and saves the file after every change.
#pragma once

#include "stations/radiotreeitem.h"
#include "stations/stationrecords.h"

#include <QAbstractItemModel>
#include <QVector>

#include <vector>

class RadioViewModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit RadioViewModel(QObject *parent = nullptr);
    ~RadioViewModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Add the stations and ensembles not listed yet, then save. The records are pointed
    // at, not copied, and must outlive the model unless the model made them itself.
    void setFMData(QVector<fmfrequency *> stations);
    void setDABData(QVector<dabtransponder *> ensembles);

    // Saves the list; the result is always empty.
    QString getJSONData();
    // Adds what the station list file holds.
    void loadJSONFromFile();

private:
    radioTreeItem *itemFor(const QModelIndex &index) const;
    QModelIndex indexFor(radioTreeItem *item) const;
    void addEnsemble(dabtransponder *ensemble);
    void addNewServices(radioTreeItem *ensembleRow, const dabtransponder &ensemble);
    void appendServiceRow(radioTreeItem *ensembleRow, dab_service *service);

    radioTreeItem *rootItem;
    radioTreeItem *dabHeaderItem = nullptr;
    radioTreeItem *fmHeaderItem = nullptr;
    std::vector<StationRecords> loadedRecords;   // made by the file reader; freed with the model
};
