// One row of the station list tree: a section heading (favourites, DAB, FM), a DAB
// ensemble, a DAB service, an FM station or a favourite. A node owns its children; what
// the row shows lives in the StationList, at the node's place among its siblings.
#pragma once

#include <QVector>

class radioTreeItem
{
public:
    enum Kind {
        Root,
        FavouritesHeader,
        DabHeader,
        FmHeader,
        DabEnsemble,
        DabService,
        FmStation,
        Favourite,   // a favourite under the favourites heading: a service or a station
    };

    radioTreeItem(Kind kind, radioTreeItem *parent);
    ~radioTreeItem();

    radioTreeItem(const radioTreeItem &) = delete;
    radioTreeItem &operator=(const radioTreeItem &) = delete;

    Kind kind() const { return itemKind; }
    radioTreeItem *child(int row) const;
    int childCount() const;
    // The place among its parent's children; 0 for the root.
    int row() const;
    radioTreeItem *parentItem() const { return parent; }

    bool isFavouritesHeader() const { return itemKind == FavouritesHeader; }
    bool isDABHeader() const { return itemKind == DabHeader; }
    bool isFMHeader() const { return itemKind == FmHeader; }
    bool isDABEnsemble() const { return itemKind == DabEnsemble; }
    bool isDABData() const { return itemKind == DabService; }
    bool isFMData() const { return itemKind == FmStation; }
    bool isFavourite() const { return itemKind == Favourite; }

    // Adds count new children of the given kind at row.
    void insertChildren(int row, int count, Kind kind);
    // Adds count children of the given kind after the others, made only when a child is
    // first asked for or the children change: the services of a big list cost nothing
    // until their ensemble is opened or searched.
    void addChildrenLater(int count, Kind kind);
    void insertChild(int row, radioTreeItem *child);
    // Destroys the child at row and its subtree.
    void removeChild(int row);
    // Hands the child at row over to the caller.
    radioTreeItem *takeChild(int row);

private:
    void makeChildren() const;

    Kind itemKind;
    radioTreeItem *parent;                      // none for the root; not owned
    mutable QVector<radioTreeItem *> children;  // display order; owned
    mutable int rowHint = 0;                    // where row() found it last
    mutable int childrenToMake = 0;             // after children, of kindToMake
    Kind kindToMake = Root;
};
