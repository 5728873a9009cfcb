// The channel list as the listener narrows and orders it: a proxy over RadioViewModel that
// keeps the rows a search text finds and sorts ensembles, services and FM stations by name
// or by frequency. A view shows the proxy and edits through the station model with the
// proxy's mapToSource (renaming also through the proxy's setData).
//
// The search text (case and accents aside; surrounding blanks dropped) finds a row when it
// is part of
//   - its name (a service's or FM station's shown name),
//   - its ensemble's label (an ensemble's own, a service's ensemble's),
//   - its Band III channel ("5c"),
//   - its frequency in MHz, as shown ("98.5 MHz", "104.65") or with three decimals
//     ("98.500"); a decimal comma counts as a point ("98,5").
// A service shares its ensemble's label, channel and frequency, so every service of an
// ensemble the text finds stays. Ensembles and headings stay while one of their rows does;
// favourites are found as their stations are. An empty text shows every row.
//
// Sorting leaves the headings (Favourites, DAB, FM) and the favourites (in the order they
// were starred) as they are:
//   ListOrder    the list's own order, as scanned (the default);
//   ByName       ensembles by label, services by name, FM stations by name; names compare
//                as the locale sorts them, digits as numbers ("Radio 2" before "Radio 10"),
//                ties by frequency (services: the list's order). Ensembles and FM stations
//                without a name come after the named ones, by frequency;
//   ByFrequency  ensembles by frequency (so by channel), their services in the list's order
//                (as the ensemble listed them), FM stations by frequency.
// The chosen order is kept in StationSettings and comes back with the next proxy.
#pragma once

#include "stations/radioviewmodel.h"

#include <QCollator>
#include <QSortFilterProxyModel>

class StationFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    enum SortOrder { ListOrder, ByName, ByFrequency };
    Q_ENUM(SortOrder)

    // Shows the stations' rows in the sort order last chosen.
    explicit StationFilterModel(RadioViewModel *stations, QObject *parent = nullptr);

    RadioViewModel *stations() const { return stationModel; }

    QString filterText() const { return text; }
    void setFilterText(const QString &filterText);

    SortOrder sorting() const { return order; }
    // Sorts anew and remembers the order for the next start.
    void setSorting(SortOrder sorting);

    // The station of a row of this proxy, else an invalid key.
    StationKey keyAt(const QModelIndex &index) const;
    // Rows of this proxy; the invalid index while the search hides them. A view keeps its
    // selection and open branches across a new search text with these.
    QModelIndex indexOf(const StationKey &key) const;
    QModelIndex indexOfEnsemble(quint32 frequency) const;
    QModelIndex indexOfFavourite(const StationKey &key) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    bool found(const QModelIndex &sourceIndex) const;
    // Names first, in the collator's order; empty names after them, as equal.
    int compareNames(const QString &left, const QString &right) const;
    void applySorting();

    RadioViewModel *stationModel;
    QString text;               // as the listener gave it
    QString needle;             // folded, for names, labels and channels
    QString frequencyNeedle;    // folded, a decimal comma made a point
    SortOrder order = ListOrder;
    QCollator collator;
};
