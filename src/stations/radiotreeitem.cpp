/*
 * Keeps the tree of station list rows, where each node owns its made children in a vector and may
 * also hold a count of children still to make. childCount counts both kinds. Any call that reads a
 * child by row or changes the children first makes the pending ones and appends them after the
 * rest. row() finds a node among its parent's children, trying its remembered place first.
 */
#include "stations/radiotreeitem.h"

radioTreeItem::radioTreeItem(Kind kind, radioTreeItem *parent)
    : itemKind(kind)
    , parent(parent)
{
}

radioTreeItem::~radioTreeItem()
{
    // Only children already made are deleted; pending ones were never allocated.
    qDeleteAll(children);
}

radioTreeItem *radioTreeItem::child(int row) const
{
    // The check uses childCount, so a row among the pending children passes, and makeChildren
    // creates it before the lookup.
    if (row < 0 || row >= childCount())
        return nullptr;
    makeChildren();
    return children.at(row);
}

int radioTreeItem::childCount() const
{
    return children.size() + childrenToMake;
}

void radioTreeItem::addChildrenLater(int count, Kind kind)
{
    // Pending children are made first, so the new count is added after all of them instead of
    // replacing them.
    makeChildren();
    childrenToMake = count;
    kindToMake = kind;
}

void radioTreeItem::makeChildren() const
{
    if (childrenToMake == 0)
        return;
    const int first = children.size();
    children.reserve(first + childrenToMake);
    for (int i = 0; i < childrenToMake; ++i) {
        // makeChildren is const, but the new children need a non-const parent.
        auto *child = new radioTreeItem(kindToMake, const_cast<radioTreeItem *>(this));
        // Each hint is the final place: with 3 made and 2 pending, the new nodes get 3 and 4.
        child->rowHint = first + i;
        children.append(child);
    }
    childrenToMake = 0;
}

int radioTreeItem::row() const
{
    if (!parent)
        return 0;
    // Rows move only when siblings before them come or go: the last place is usually right.
    const QVector<radioTreeItem *> &siblings = parent->children;
    if (rowHint < siblings.size() && siblings.at(rowHint) == this)
        return rowHint;
    rowHint = siblings.indexOf(const_cast<radioTreeItem *>(this));
    return rowHint;
}

void radioTreeItem::insertChildren(int row, int count, Kind kind)
{
    makeChildren();
    // Null placeholders open the gap, then they are filled. The hints of later siblings go stale,
    // and row() repairs them when it is next asked.
    children.insert(row, count, nullptr);
    for (int i = 0; i < count; ++i) {
        children[row + i] = new radioTreeItem(kind, this);
        children[row + i]->rowHint = row + i;
    }
}

void radioTreeItem::insertChild(int row, radioTreeItem *child)
{
    makeChildren();
    // The node now belongs to this parent; row must lie within 0 to the made count.
    child->parent = this;
    child->rowHint = row;
    children.insert(row, child);
}

void radioTreeItem::removeChild(int row)
{
    delete takeChild(row);
}

radioTreeItem *radioTreeItem::takeChild(int row)
{
    makeChildren();
    // The caller now owns the child, whose parent pointer still names this node.
    return children.takeAt(row);
}
