#include "ui/scanwindow.h"

#include "ui_scanwindow.h"

#include "common/logging.h"
#include "stations/radioviewmodel.h"
#include "stations/stationsettings.h"
#include "worker/worker.h"

#include <QAction>
#include <QDebug>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPersistentModelIndex>
#include <QSet>
#include <QTimer>
#include <QUndoCommand>
#include <QUndoStack>

namespace {

const QString NoTuner = QStringLiteral("No device connected");

// An RDS name counts once the station has sent it for this long without a change.
constexpr int RdsNameStandsMs = 3000;

// A deletion that Ctrl+Z brings back.
class DeleteCommand : public QUndoCommand
{
public:
    DeleteCommand(RadioViewModel* model, const QModelIndex& row)
        : model(model)
        , row(row)
    {
        setText(QObject::tr("Delete %1").arg(row.data().toString()));
    }

    bool isDone() const { return removed.isValid(); }

    void redo() override
    {
        // The first time the row is at hand; after an undo it is found again where
        // restore() put it.
        if (row.isValid())
            removed = model->take(row);
        else if (removed.isValid())
            removed = model->take(rowOf(removed));
    }

    void undo() override
    {
        model->restore(removed);
        row = QPersistentModelIndex();
    }

private:
    QModelIndex rowOf(const RadioViewModel::Removed& what) const
    {
        switch (what.kind) {
        case radioTreeItem::DabEnsemble:
            return model->indexOfEnsemble(what.ensemble.frequency);
        case radioTreeItem::DabService:
            return model->indexOf(StationKey::dab(what.ensemble.frequency,
                                                  what.ensemble.services.value(0).serviceId));
        case radioTreeItem::FmStation:
            return model->indexOf(StationKey::fmStation(what.station.frequency));
        case radioTreeItem::Favourite:
            return model->indexOfFavourite(what.favourites.value(0).second);
        default:
            return QModelIndex();
        }
    }

    RadioViewModel* model;
    QPersistentModelIndex row;
    RadioViewModel::Removed removed;
};

} // namespace

scanwindow::scanwindow(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::scanwindow)
    , undoStack(new QUndoStack(this))
    , rdsNameStood(new QTimer(this))
{
    ui->setupUi(this);
    rdsNameStood->setSingleShot(true);
    rdsNameStood->setInterval(RdsNameStandsMs);
    connect(rdsNameStood, &QTimer::timeout, this, &scanwindow::learnRdsName);
    model = new RadioViewModel(this);
    connect(model->stations(), &StationList::notice, this, &scanwindow::notice);
    model->loadJSONFromFile();
    qCDebug(lcUi) << "calling setdabdata";
    ui->radioTreeView->setModel(model);
    // Every row is one line of text: the view lays out a big list without asking each
    // row for its size.
    ui->radioTreeView->setUniformRowHeights(true);
    // A double-click tunes; F2 (or Rename) edits the name in place.
    ui->radioTreeView->setEditTriggers(QAbstractItemView::EditKeyPressed);
    ui->radioTreeView->installEventFilter(this);
    connect(ui->radioTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &scanwindow::updateButtons);
    connect(model, &QAbstractItemModel::dataChanged, this, &scanwindow::updateButtons);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &scanwindow::updateButtons);
    // What a scan (or Ctrl+Z) adds shows at once: a new heading and a new ensemble open.
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int first, int last) {
                const int kind = parent.data(RadioViewModel::KindRole).toInt();
                if (parent.isValid() && kind != radioTreeItem::DabHeader)
                    return;
                for (int row = first; row <= last; ++row)
                    ui->radioTreeView->expand(model->index(row, 0, parent));
            });

    QAction* undo = undoStack->createUndoAction(this, tr("Undo"));
    undo->setShortcut(QKeySequence::Undo);
    addAction(undo);
    auto* favourite = new QAction(tr("Favourite"), this);
    favourite->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_D));
    connect(favourite, &QAction::triggered, this, &scanwindow::on_favouriteButton_clicked);
    addAction(favourite);

    current = StationSettings::lastStation();
    restoreTreeState();
    showScanState();
    updateButtons();
}

scanwindow::~scanwindow()
{
    // Logged here rather than from the dialog's own destroyed() signal, which arrives
    // after this class's part of the object is already gone.
    qCDebug(lcUi) << "destroyed";
    saveTreeState();
    model->stations()->saveIfUnsaved();
    delete ui;
}

void scanwindow::setWorker(Worker* worker)
{
    this->worker = worker;
    connect(worker, SIGNAL(scanFinished()), this, SLOT(scanFinished()));
    connect(worker, SIGNAL(scanFmFinished()), this, SLOT(scanFmFinished()));
    connect(worker, SIGNAL(scanningDabChannel(int)), this, SLOT(scanningDabChannel(int)));
    connect(worker, SIGNAL(scanningFmFrequency(uint)), this, SLOT(scanningFmFrequency(uint)));
    connect(worker, SIGNAL(deviceConnected(QString)), this, SLOT(deviceConnected(QString)));
    connect(worker, SIGNAL(serviceReachable(bool)), this, SLOT(serviceReachable(bool)));
    connect(worker, SIGNAL(nowPlayingChanged()), this, SLOT(rdsNameHeard()));
    if (current.isValid() && !tunerPresent) {
        const QModelIndex row = model->indexOf(current);
        if (row.isValid())
            emit waitingForTuner(tr("Waiting for the tuner to play %1").arg(row.data(Qt::DisplayRole).toString()));
    }
}

// ---- scanning

void scanwindow::on_scanButton_clicked()
{
    if (!worker)
        return;
    if (scanState == ScanState::Dab || scanState == ScanState::Fm) {
        qCDebug(lcUi) << "stop scan request";
        if (scanState == ScanState::Dab)
            worker->stopDabScan();
        else
            worker->stopFmScan();
        scanState = ScanState::Stopping;
        showScanState();
        return;
    }
    if (scanState != ScanState::Idle || !canScan())
        return;
    if (ui->fmMode->isChecked()) {
        qCDebug(lcUi) << "start fm scan request";
        scanState = ScanState::Fm;
        worker->startFmScan();
    } else {
        qCDebug(lcUi) << "start dab scan request";
        scanState = ScanState::Dab;
        worker->startDabScan();
    }
    showScanState();
    ui->progressBar->setValue(ui->progressBar->minimum());
    ui->scanFreqLabel->setText(tr("Scanning.."));
}

void scanwindow::showScanState()
{
    const bool scanning = scanState != ScanState::Idle;
    ui->scanButton->setText(scanning ? tr("Stop") : tr("Scan"));
    ui->scanButton->setEnabled(scanState == ScanState::Dab || scanState == ScanState::Fm
                               || (scanState == ScanState::Idle && canScan()));
    ui->dabMode->setEnabled(!scanning);
    ui->fmMode->setEnabled(!scanning);
    ui->progressBar->setVisible(scanning);
    if (scanState == ScanState::Dab)
        ui->progressBar->setRange(0, DabChannelCount);
    else if (scanState == ScanState::Fm)
        ui->progressBar->setRange(0, int(FmBandEnd - FmBandStart));
    if (scanState == ScanState::Stopping)
        ui->scanFreqLabel->setText(tr("Stopping.."));
    if (!scanning) {
        ui->progressBar->reset();
        if (!serviceUp)
            ui->scanFreqLabel->setText(tr("Tuner service not running"));
        else
            ui->scanFreqLabel->setText(tunerPresent ? QString() : tr("No tuner connected"));
    }
}

void scanwindow::scanningDabChannel(int channelIndex)
{
    if (scanState != ScanState::Dab || channelIndex < 0 || channelIndex >= DabChannelCount)
        return;
    ui->progressBar->setValue(channelIndex + 1);
    ui->scanFreqLabel->setText(tr("%1 (%2 of %3)")
                                   .arg(QString::fromLatin1(dab_frequency_list[channelIndex].name))
                                   .arg(channelIndex + 1)
                                   .arg(DabChannelCount));
}

void scanwindow::scanningFmFrequency(uint frequency)
{
    if (scanState != ScanState::Fm)
        return;
    const int place = int(qBound(FmBandStart, quint32(frequency), FmBandEnd) - FmBandStart);
    ui->progressBar->setValue(place);
    ui->scanFreqLabel->setText(fmFrequencyText(frequency));
}

void scanwindow::scanFinished()
{
    qCDebug(lcUi) << "scanFinished in scanwindow";
    if (worker)
        model->addDabResults(copyScanResults(worker->dabResultsSnapshot()));
    scanEnded();
}

void scanwindow::scanFmFinished()
{
    if (worker)
        model->addFmResults(copyScanResults(worker->fmResultsSnapshot()));
    scanEnded();
}

void scanwindow::scanEnded()
{
    scanState = ScanState::Idle;
    showScanState();
}

void scanwindow::deviceConnected(const QString& device)
{
    const bool wasPresent = tunerPresent;
    tunerPresent = device != NoTuner;
    // A queued scan is dropped with the tuner, and a running one ends: Stop has nothing
    // left to stop. Results that still arrive are listed all the same.
    if (!tunerPresent)
        scanState = ScanState::Idle;
    showScanState();
    // The first tuner of the run plays the station that played when the radio was closed.
    // Later the window tunes again what it was playing when a tuner comes back.
    if (tunerPresent && !wasPresent && !tunedThisRun && current.isValid())
        tuneStation(current);
}

void scanwindow::serviceReachable(bool reachable)
{
    // A scan that runs when the service goes ends by itself (the worker gives up and
    // reports its end); until then Stop stays, so only an idle dialog changes here.
    serviceUp = reachable;
    showScanState();
}

// ---- tuning

void scanwindow::on_radioTreeView_doubleClicked(const QModelIndex& index)
{
    qCDebug(lcUi) << "double clicked";
    tuneRow(index);
}

void scanwindow::on_tuneButton_clicked()
{
    // Tune works on the selected row exactly as a double-click on it does.
    const QModelIndex row = selectedRow();
    if (!row.isValid())
        return;
    qCDebug(lcUi) << "tune clicked";
    tuneRow(row);
}

QModelIndex scanwindow::selectedRow() const
{
    const QModelIndexList selected = ui->radioTreeView->selectionModel()->selectedRows();
    return selected.isEmpty() ? QModelIndex() : selected.first();
}

void scanwindow::tuneRow(const QModelIndex& index)
{
    if (!index.isValid() || index.model() != model)
        return;
    const int mode = index.data(RadioViewModel::ModeRole).toInt();
    const int frequency = int(index.data(RadioViewModel::FrequencyRole).toUInt());
    if (mode == RadioModeFm) {
        qCDebug(lcUi) << "is fm data";
        emit tuneFMStation(QString::number(frequency));
        emit fmStationNamed(index.data(RadioViewModel::NameRole).toString());
        if (worker)
            worker->setFmFrequency(frequency);
    } else if (mode == RadioModeDab) {
        qCDebug(lcUi) << "is dab data";
        const QString name = index.data(RadioViewModel::NameRole).toString();
        emit tuneDABStation(name);
        qCDebug(lcUi) << "station doubleclicked" << name;
        const QVariant componentId = index.data(RadioViewModel::ComponentIdRole);
        if (worker)
            worker->tuneDabChannel(frequency, int(componentId.toUInt()), componentId.isValid(),
                                   int(index.data(RadioViewModel::ServiceIdRole).toUInt()), true);
    } else {
        qCDebug(lcUi) << "channel to tune";
        return;
    }
    current = model->keyAt(index);
    tunedThisRun = true;
    StationSettings::setLastStation(current);
    rdsLearned = mode != RadioModeFm;
    rdsCandidate.clear();
    rdsNameStood->stop();
}

bool scanwindow::tuneStation(const StationKey& key)
{
    const QModelIndex row = model->indexOf(key);
    if (!row.isValid())
        return false;
    tuneRow(row);
    return true;
}

void scanwindow::step(int direction)
{
    const QVector<StationKey> order = model->tuningOrder();
    if (order.isEmpty())
        return;
    const int place = order.indexOf(current);
    int next;
    if (place < 0)
        next = direction > 0 ? 0 : order.size() - 1;
    else
        next = (place + direction + order.size()) % order.size();
    tuneStation(order.at(next));
}

void scanwindow::tuneNext()
{
    step(1);
}

void scanwindow::tunePrevious()
{
    step(-1);
}

void scanwindow::rdsNameHeard()
{
    if (rdsLearned || !worker || !current.fm)
        return;
    const QString name = worker->getNowPlaying().programmeServiceName.trimmed();
    if (name == rdsCandidate)
        return;
    rdsCandidate = name;
    if (name.isEmpty())
        rdsNameStood->stop();
    else
        rdsNameStood->start();
}

void scanwindow::learnRdsName()
{
    if (rdsLearned || !current.fm || rdsCandidate.isEmpty())
        return;
    rdsLearned = true;
    model->setLearnedName(current.frequency, rdsCandidate);
}

// ---- editing

void scanwindow::on_deleteButton_clicked()
{
    const QModelIndex row = selectedRow();
    const bool ensemble = row.data(RadioViewModel::KindRole).toInt() == radioTreeItem::DabEnsemble;
    if (!model->keyAt(row).isValid() && !ensemble)
        return;
    auto* command = new DeleteCommand(model, row);
    undoStack->push(command);   // deletes
    if (!command->isDone())
        undoStack->undo();
}

void scanwindow::on_renameButton_clicked()
{
    const QModelIndex row = selectedRow();
    if (row.isValid() && (model->flags(row) & Qt::ItemIsEditable)) {
        ui->radioTreeView->setCurrentIndex(row);
        ui->radioTreeView->edit(row);
    }
}

void scanwindow::on_favouriteButton_clicked()
{
    const StationKey key = model->keyAt(selectedRow());
    if (key.isValid())
        model->setFavourite(key, !model->isFavourite(key));
    updateButtons();
}

void scanwindow::toggleFavourite()
{
    if (current.isValid())
        model->setFavourite(current, !model->isFavourite(current));
    updateButtons();
}

void scanwindow::updateButtons()
{
    const QModelIndex row = selectedRow();
    const int kind = row.data(RadioViewModel::KindRole).toInt();
    const bool station = model->keyAt(row).isValid();
    ui->tuneButton->setEnabled(station);
    ui->renameButton->setEnabled(station);
    ui->deleteButton->setEnabled(station || kind == radioTreeItem::DabEnsemble);
    ui->favouriteButton->setEnabled(station);
    ui->favouriteButton->setChecked(station && row.data(RadioViewModel::FavouriteRole).toBool());
}

bool scanwindow::eventFilter(QObject* watched, QEvent* event)
{
    // While a name is edited the editor has the keys, not the tree.
    if (watched == ui->radioTreeView && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            on_deleteButton_clicked();
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            tuneRow(ui->radioTreeView->currentIndex());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- the other buttons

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

// ---- the tree's state across runs

namespace {

QString branchName(const QModelIndex& index)
{
    const int kind = index.data(RadioViewModel::KindRole).toInt();
    if (kind == radioTreeItem::DabEnsemble)
        return QStringLiteral("ensemble:%1").arg(index.data(RadioViewModel::FrequencyRole).toUInt());
    return QString::number(kind);
}

} // namespace

void scanwindow::saveTreeState()
{
    QStringList open;
    QTreeView* view = ui->radioTreeView;
    for (int section = 0; section < model->rowCount(); ++section) {
        const QModelIndex heading = model->index(section, 0);
        if (!view->isExpanded(heading))
            continue;
        open.append(branchName(heading));
        if (heading.data(RadioViewModel::KindRole).toInt() != radioTreeItem::DabHeader)
            continue;
        for (int row = 0; row < model->rowCount(heading); ++row) {
            const QModelIndex ensemble = model->index(row, 0, heading);
            if (view->isExpanded(ensemble))
                open.append(branchName(ensemble));
        }
    }
    StationSettings::setOpenBranches(open);

    const QModelIndex selected = selectedRow();
    const StationKey key = model->keyAt(selected);
    StationSettings::setSelectedRow(key.isValid() ? key.toText()
                                                  : selected.isValid() ? branchName(selected) : QString());
}

void scanwindow::restoreTreeState()
{
    QTreeView* view = ui->radioTreeView;
    const QStringList openList = StationSettings::openBranches();
    const QSet<QString> open(openList.begin(), openList.end());
    const QString selected = StationSettings::selectedRow();
    QModelIndex selection = model->indexOf(StationKey::fromText(selected));
    for (int section = 0; section < model->rowCount(); ++section) {
        const QModelIndex heading = model->index(section, 0);
        // Without a remembered state the headings are open and the ensembles closed.
        if (open.isEmpty() || open.contains(branchName(heading)))
            view->expand(heading);
        if (branchName(heading) == selected)
            selection = heading;
        if (heading.data(RadioViewModel::KindRole).toInt() != radioTreeItem::DabHeader)
            continue;
        for (int row = 0; row < model->rowCount(heading); ++row) {
            const QModelIndex ensemble = model->index(row, 0, heading);
            const QString name = branchName(ensemble);
            if (open.contains(name))
                view->expand(ensemble);
            if (name == selected)
                selection = ensemble;
        }
    }
    if (selection.isValid())
        view->setCurrentIndex(selection);
}
