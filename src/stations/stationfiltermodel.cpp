/*
 * Narrows and orders the station model's rows for the channel list. The constructor configures the
 * collator and recursive filtering, attaches the source, and restores the remembered sort order
 * before the first sort. setFilterText folds the search text once into two needles, which
 * filterAcceptsRow and found compare against folded row data. setSorting stores the order, and
 * applySorting chooses between the source order and a fresh sort through lessThan, which reads the
 * rows' roles. Lookups by key go to the station model and are mapped into this proxy.
 */
#include "stations/stationfiltermodel.h"

#include "stations/stationsettings.h"

namespace {

// The order's name in the settings file.
struct SortOrderName {
    StationFilterModel::SortOrder order;
    const char *name;
};
// Read both ways: the constructor maps a saved name to an order, and setSorting maps an order to
// its name; a saved name not listed here leaves ListOrder.
constexpr SortOrderName SortOrderNames[] = {
    {StationFilterModel::ListOrder, "list"},
    {StationFilterModel::ByName, "name"},
    {StationFilterModel::ByFrequency, "frequency"},
};

// Case and accents aside: "Klänge" and "KLANGE" fold alike.
QString fold(const QString &text)
{
    // Compatibility decomposition splits "ä" into "a" and a combining mark, which the loop drops,
    // and turns forms such as the "ﬁ" ligature into plain letters before case folding.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c);
    return folded.toCaseFolded();
}

bool isHeading(int kind)
{
    return kind == radioTreeItem::FavouritesHeader || kind == radioTreeItem::DabHeader
        || kind == radioTreeItem::FmHeader;
}

} // namespace

StationFilterModel::StationFilterModel(RadioViewModel *stations, QObject *parent)
    : QSortFilterProxyModel(parent)
    , stationModel(stations)
{
    // The C locale's collator compares code points ("Radio 10" before "Radio 2", "Ärger"
    // after "Zebra"): without a language of its own the list sorts as English does.
    if (QLocale().language() == QLocale::C)
        collator.setLocale(QLocale(QLocale::English));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    // Keeps a heading or ensemble shown while any row beneath it is accepted; filterAcceptsRow
    // relies on this for headings.
    setRecursiveFilteringEnabled(true);
    setSourceModel(stations);
    const QString remembered = StationSettings::sortOrder();
    for (const SortOrderName &known : SortOrderNames)
        if (remembered == QLatin1String(known.name))
            order = known.order;
    applySorting();
}

void StationFilterModel::setFilterText(const QString &filterText)
{
    // The typed text is kept even when its needle is unchanged, so "  Radio" after "radio"
    // refilters nothing, but filterText still returns what was typed.
    text = filterText;
    const QString folded = fold(filterText.trimmed());
    if (folded == needle)
        return;
    needle = folded;
    // "98,5" becomes "98.5" for the frequency match only.
    frequencyNeedle = QString(folded).replace(QLatin1Char(','), QLatin1Char('.'));
    invalidateFilter();
}

void StationFilterModel::setSorting(SortOrder sorting)
{
    // The order is saved before the early return, so choosing the current order still stores it.
    for (const SortOrderName &known : SortOrderNames)
        if (known.order == sorting)
            StationSettings::setSortOrder(QLatin1String(known.name));
    if (sorting == order)
        return;
    order = sorting;
    applySorting();
}

void StationFilterModel::applySorting()
{
    // Column -1 returns the rows to the source model's order.
    if (order == ListOrder)
        sort(-1);
    else if (sortColumn() == 0)
        invalidate();   // by name after by frequency, or back: the column stays, lessThan changed
    else
        sort(0);
}

StationKey StationFilterModel::keyAt(const QModelIndex &index) const
{
    // An index of another model, the station model's included, gives no key rather than a wrong
    // mapping.
    if (!index.isValid() || index.model() != this)
        return StationKey();
    return stationModel->keyAt(mapToSource(index));
}

QModelIndex StationFilterModel::indexOf(const StationKey &key) const
{
    return mapFromSource(stationModel->indexOf(key));
}

QModelIndex StationFilterModel::indexOfEnsemble(quint32 frequency) const
{
    return mapFromSource(stationModel->indexOfEnsemble(frequency));
}

QModelIndex StationFilterModel::indexOfFavourite(const StationKey &key) const
{
    return mapFromSource(stationModel->indexOfFavourite(key));
}

// A heading is never found itself: recursive filtering shows it while one of its rows stays.
bool StationFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (needle.isEmpty())
        return true;
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    return !isHeading(row.data(RadioViewModel::KindRole).toInt()) && found(row);
}

bool StationFilterModel::found(const QModelIndex &sourceIndex) const
{
    for (int role : {int(RadioViewModel::NameRole), int(RadioViewModel::EnsembleRole),
                     int(RadioViewModel::ChannelRole)})
        if (fold(sourceIndex.data(role).toString()).contains(needle))
            return true;
    // Example: 98500 kHz gives "98.500 mhz", in lower case because the needle is case-folded, and
    // the needle "98,5" becomes "98.5", which that text contains.
    const uint kHz = sourceIndex.data(RadioViewModel::FrequencyRole).toUInt();
    const QString threeDecimals =
        QStringLiteral("%1.%2 mhz").arg(kHz / 1000).arg(kHz % 1000, 3, 10, QLatin1Char('0'));
    // With a decimal point: the needle's comma is one already.
    return fold(fmFrequencyText(kHz, QLocale::c())).contains(frequencyNeedle)
        || threeDecimals.contains(frequencyNeedle);
}

int StationFilterModel::compareNames(const QString &left, const QString &right) const
{
    // Empty sorts last: an empty left name against "Radio" gives 1 minus 0 = 1; two empty names
    // give 0 and leave the tie to lessThan.
    if (left.isEmpty() || right.isEmpty())
        return int(left.isEmpty()) - int(right.isEmpty());
    return collator.compare(left, right);
}

bool StationFilterModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // The kind is read from the left row alone; the right row is taken to be a sibling of the same
    // kind.
    const int kind = left.data(RadioViewModel::KindRole).toInt();
    const bool sorted = kind == radioTreeItem::DabEnsemble || kind == radioTreeItem::DabService
        || kind == radioTreeItem::FmStation;
    if (!sorted)   // headings and favourites
        return left.row() < right.row();
    if (order == ByName) {
        const int nameRole = kind == radioTreeItem::DabEnsemble ? RadioViewModel::EnsembleRole
                                                                : RadioViewModel::NameRole;
        const int names = compareNames(left.data(nameRole).toString(), right.data(nameRole).toString());
        // Equal names fall through to the frequency, or for services to the row.
        if (names != 0)
            return names < 0;
    }
    if (kind == radioTreeItem::DabService)   // the services of one ensemble share its frequency
        return left.row() < right.row();
    return left.data(RadioViewModel::FrequencyRole).toUInt() < right.data(RadioViewModel::FrequencyRole).toUInt();
}
