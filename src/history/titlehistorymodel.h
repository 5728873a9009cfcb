// A table over the title history for a history window: one row per entry, newest first,
// with the time, the station, the band, what played and how often.
#pragma once

#include <QAbstractTableModel>

class TitleHistory;

class TitleHistoryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { TimeColumn, StationColumn, BandColumn, TitleColumn, PlaysColumn, ColumnCount };

    // The history is not owned and must outlive the model.
    explicit TitleHistoryModel(TitleHistory* history, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    TitleHistory* history;
};
