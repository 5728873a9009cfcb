#include "ui/scanwindow.h"

#include "ui_scanwindow.h"

#include "common/logging.h"
#include "stations/radiotreeitem.h"
#include "stations/radioviewmodel.h"
#include "worker/worker.h"

#include <QDebug>
#include <QItemSelectionModel>

scanwindow::scanwindow(QWidget* parent) : QDialog(parent), ui(new Ui::scanwindow)
{
    ui->setupUi(this);
    model = new RadioViewModel(this);
    model->loadJSONFromFile();
    qCDebug(lcUi) << "calling setdabdata";
    ui->radioTreeView->setModel(model);
}

scanwindow::~scanwindow()
{
    // Logged here rather than from the dialog's own destroyed() signal, which arrives
    // after this class's part of the object is already gone.
    qCDebug(lcUi) << "destroyed";
    delete ui;
}

void scanwindow::setWorker(Worker* worker)
{
    this->worker = worker;
    connect(worker, SIGNAL(scanFinished()), this, SLOT(scanFinished()));
    connect(worker, SIGNAL(scanFmFinished()), this, SLOT(scanFmFinished()));
}

void scanwindow::on_scanButton_clicked()
{
    ui->scanFreqLabel->setText(tr("Scanning.."));
    if (!worker)
        return;
    if (ui->fmMode->isChecked()) {
        qCDebug(lcUi) << "start fm scan request";
        worker->startFmScan();
    } else {
        qCDebug(lcUi) << "start dab scan request";
        worker->startDabScan();
    }
}

void scanwindow::scanFinished()
{
    qCDebug(lcUi) << "scanFinished in scanwindow";
    if (worker)
        model->setDABData(worker->dabResultsSnapshot());
    ui->scanFreqLabel->setText(QString());
}

void scanwindow::scanFmFinished()
{
    if (worker)
        model->setFMData(worker->fmResultsSnapshot());
    ui->scanFreqLabel->setText(QString());
}

void scanwindow::on_radioTreeView_doubleClicked(const QModelIndex& index)
{
    qCDebug(lcUi) << "double clicked";
    tuneRow(index);
}

void scanwindow::on_tuneButton_clicked()
{
    // Tune works on the selected row exactly as a double-click on it does.
    const QModelIndexList selected = ui->radioTreeView->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    qCDebug(lcUi) << "tune clicked";
    tuneRow(selected.first());
}

void scanwindow::tuneRow(const QModelIndex& index)
{
    if (!index.isValid() || index.model() != model)
        return;
    auto* item = static_cast<radioTreeItem*>(index.internalPointer());
    if (item->isFMData()) {
        qCDebug(lcUi) << "is fm data";
        emit tuneFMStation(item->data(0).toString());
        if (worker)
            worker->setFmFrequency(int(item->fmStation->frequency));
    } else if (item->isDABData()) {
        qCDebug(lcUi) << "is dab data";
        emit tuneDABStation(item->data(0).toString());
        qCDebug(lcUi) << "station doubleclicked" << item->data(0);
        const dab_service* service = item->service;
        if (worker)
            worker->tuneDabChannel(int(item->transponder->frequency), service->componentIds[0],
                                   service->componentCount > 0, int(service->serviceId), true);
    } else {
        qCDebug(lcUi) << "channel to tune";
    }
}

void scanwindow::on_closeButton_clicked()
{
    emit hideWindow();
    hide();
}

void scanwindow::on_pushButton_clicked()
{
    emit moveLeft();
}

void scanwindow::on_pushButton_2_clicked()
{
    emit moveRight();
}

void scanwindow::on_deleteButton_clicked() {}

void scanwindow::on_renameButton_clicked() {}
