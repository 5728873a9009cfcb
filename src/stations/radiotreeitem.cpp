#include "stations/radiotreeitem.h"

#include "common/logging.h"

#include <QDebug>

radioTreeItem::radioTreeItem(radioTreeItem *parent)
    : parent(parent)
{
}

radioTreeItem::~radioTreeItem()
{
    // Children go in list order; the records they point at belong to someone else.
    for (radioTreeItem *child : qAsConst(children))
        delete child;
}

radioTreeItem *radioTreeItem::child(int row)
{
    if (row < 0 || row >= children.size())
        return nullptr;
    return children.at(row);
}

int radioTreeItem::childCount() const
{
    return children.size();
}

int radioTreeItem::row() const
{
    if (!parent)
        return 0;
    return parent->children.indexOf(const_cast<radioTreeItem *>(this));
}

int radioTreeItem::columnCount() const
{
    return 1;
}

QVariant radioTreeItem::data(int column) const
{
    Q_UNUSED(column) // the list has a single column
    if (dabHeader)
        return QString("DAB");
    if (fmHeader)
        return QString("FM");
    if (dabData)
        return serviceName.isEmpty() ? QString("DAB Data") : serviceName;
    if (fmData)
        return QString::asprintf("%d", fmStation ? int(fmStation->frequency) : 0);
    if (dabEnsemble)
        return ensembleName.isEmpty() ? QString("Ensemble") : ensembleName;
    return QString("Station");
}

void radioTreeItem::flags(QModelIndex index, Qt::ItemFlags &flags)
{
    // Every row keeps the flags the model worked out: the list is read-only.
    Q_UNUSED(index)
    Q_UNUSED(flags)
}

void radioTreeItem::setData(int column, QVariant value)
{
    // Rows are not editable.
    Q_UNUSED(column)
    Q_UNUSED(value)
}

radioTreeItem *radioTreeItem::parentItem()
{
    return parent;
}

bool radioTreeItem::isDABHeader() const { return dabHeader; }
bool radioTreeItem::isFMHeader() const { return fmHeader; }
bool radioTreeItem::isDABData() const { return dabData; }
bool radioTreeItem::isFMData() const { return fmData; }
bool radioTreeItem::isDABEnsemble() const { return dabEnsemble; }

void radioTreeItem::appendChild(radioTreeItem *child)
{
    children.append(child);
    qCDebug(lcStations) << "appendchild: " << children.size();
}

void radioTreeItem::prependChild(radioTreeItem *child)
{
    children.prepend(child);
}
