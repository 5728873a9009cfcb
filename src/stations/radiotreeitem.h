// One row of the station list: a section header, a DAB ensemble, a DAB service or an FM
// station. A node owns its children and points at the scan record it was made from.
#pragma once

#include "worker/scanrecords.h"

#include <QModelIndex>
#include <QString>
#include <QVariant>
#include <QVector>

class radioTreeItem
{
public:
    explicit radioTreeItem(radioTreeItem *parent);
    ~radioTreeItem();

    radioTreeItem(const radioTreeItem &) = delete;
    radioTreeItem &operator=(const radioTreeItem &) = delete;

    radioTreeItem *child(int row);
    int childCount() const;
    int row() const;
    int columnCount() const;
    QVariant data(int column) const;
    void flags(QModelIndex index, Qt::ItemFlags &flags);
    void setData(int column, QVariant value);
    radioTreeItem *parentItem();

    bool isDABHeader() const;
    bool isFMHeader() const;
    bool isDABData() const;
    bool isFMData() const;
    bool isDABEnsemble() const;

    void appendChild(radioTreeItem *child);
    void prependChild(radioTreeItem *child);

    QVector<radioTreeItem *> children;    // display order; owned
    radioTreeItem *parent;                // none for the root; not owned
    QString serviceName;                  // text of a DAB service row
    QString ensembleName;                 // text of a DAB ensemble row
    dabtransponder *transponder = nullptr; // ensemble and service rows; not owned
    bool dabHeader = false;
    bool fmHeader = false;
    bool dabData = false;
    bool fmData = false;
    bool dabEnsemble = false;
    dab_service *service = nullptr;       // DAB service rows; not owned
    fmfrequency *fmStation = nullptr;     // FM station rows; not owned
};
