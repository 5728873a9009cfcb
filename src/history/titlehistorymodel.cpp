/*
 * Turns the history's change signals into the matching begin and end calls of a flat table model,
 * so attached views follow each insert, move, removal and reset as it happens. Row 0 is always the
 * newest entry, and data() and headerData() read straight from the history's entries and format
 * them by column and role.
 */
#include "history/titlehistorymodel.h"

#include "history/titlehistory.h"

TitleHistoryModel::TitleHistoryModel(TitleHistory* history, QObject* parent)
    : QAbstractTableModel(parent), history(history)
{
    // Each begin call runs before the history changes its list and each end call after it, so a
    // view never sees rows that the model has not announced; new entries always go in at row 0.
    connect(history, &TitleHistory::aboutToInsertNewest, this, [this] { beginInsertRows(QModelIndex(), 0, 0); });
    connect(history, &TitleHistory::newestInserted, this, [this] { endInsertRows(); });
    connect(history, &TitleHistory::newestChanged, this,
            [this] { emit dataChanged(index(0, 0), index(0, ColumnCount - 1)); });
    connect(history, &TitleHistory::aboutToMoveToNewest, this,
            [this](int row) { beginMoveRows(QModelIndex(), row, row, QModelIndex(), 0); });
    connect(history, &TitleHistory::movedToNewest, this, [this] { endMoveRows(); });
    connect(history, &TitleHistory::aboutToRemoveOldest, this,
            [this](int first, int last) { beginRemoveRows(QModelIndex(), first, last); });
    connect(history, &TitleHistory::oldestRemoved, this, [this] { endRemoveRows(); });
    connect(history, &TitleHistory::aboutToReset, this, [this] { beginResetModel(); });
    connect(history, &TitleHistory::resetDone, this, [this] { endResetModel(); });
}

int TitleHistoryModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat, so any valid parent has no rows.
    return parent.isValid() ? 0 : history->entries().size();
}

int TitleHistoryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TitleHistoryModel::data(const QModelIndex& index, int role) const
{
    // Indexes from another model, or with rows or columns out of range, get no data.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const HistoryEntry& entry = history->entries().at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case TimeColumn:
            return entry.time.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        case StationColumn:
            return entry.station;
        case BandColumn:
            // The file keeps "DAB" or "FM"; the table names the band in the listener's language.
            if (entry.band == QLatin1String("FM"))
                return tr("FM", "the band");
            // A band other than "DAB" or "FM" is shown as it stands in the file.
            return entry.band == QLatin1String("DAB") ? tr("DAB", "the band") : entry.band;
        case TitleColumn:
            return entry.text;
        case PlaysColumn:
            return entry.plays;
        }
    } else if (role == Qt::ToolTipRole && index.column() == TimeColumn) {
        return entry.time.toString(Qt::ISODate);
    } else if (role == Qt::TextAlignmentRole && index.column() == PlaysColumn) {
        return int(Qt::AlignRight | Qt::AlignVCenter);
    }
    return QVariant();
}

QVariant TitleHistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // This is tested before the display-role check below, which would return nothing for a
    // tooltip.
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole && section == PlaysColumn)
        return tr("How often the station played it, each time within half an hour of the time before; "
                  "the time is the latest");
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case TimeColumn:
        return tr("Time");
    case StationColumn:
        return tr("Station");
    case BandColumn:
        return tr("Band");
    case TitleColumn:
        return tr("Title");
    case PlaysColumn:
        return tr("Plays");
    }
    return QVariant();
}
