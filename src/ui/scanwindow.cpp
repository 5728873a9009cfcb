#include "ui/scanwindow.h"

#include "ui_scanwindow.h"

#include "app/radiosession.h"
#include "common/logging.h"
#include "stations/radioviewmodel.h"
#include "stations/stationfiltermodel.h"
#include "stations/stationsettings.h"

#include <QAction>
#include <QDebug>
#include <QItemSelectionModel>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QSet>
#include <QUndoCommand>
#include <QUndoStack>

namespace {

// How long "Deleted … — Ctrl+Z brings it back" stays in the status bar.
constexpr int DeletedNoticeMs = 10000;

// A deletion that Ctrl+Z brings back.
class DeleteCommand : public QUndoCommand
{
public:
    DeleteCommand(RadioViewModel* model, const QModelIndex& row)
        : model(model)
        , row(row)
    {
        setText(scanwindow::tr("Delete %1").arg(row.data().toString()));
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

scanwindow::scanwindow(RadioSession* session, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::scanwindow)
    , session(session)
    , model(session->stations())
    , undoStack(new QUndoStack(this))
{
    ui->setupUi(this);
    filter = new StationFilterModel(model, this);
    ui->radioTreeView->setModel(filter);
    // Every row is one line of text: the view lays out a big list without asking each
    // row for its size.
    ui->radioTreeView->setUniformRowHeights(true);
    // A double-click tunes; F2 (or Rename) edits the name in place.
    ui->radioTreeView->setEditTriggers(QAbstractItemView::EditKeyPressed);
    ui->radioTreeView->installEventFilter(this);
    connect(ui->radioTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &scanwindow::updateButtons);
    connect(filter, &QAbstractItemModel::dataChanged, this, &scanwindow::updateButtons);
    connect(filter, &QAbstractItemModel::rowsRemoved, this, &scanwindow::updateButtons);
    // What a scan (or Ctrl+Z) adds shows at once: a new heading and a new ensemble open.
    connect(filter, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int first, int last) {
                const int kind = parent.data(RadioViewModel::KindRole).toInt();
                if (parent.isValid() && kind != radioTreeItem::DabHeader)
                    return;
                for (int row = first; row <= last; ++row)
                    ui->radioTreeView->expand(filter->index(row, 0, parent));
            });

    // Find: the rows that contain the text stay, open, and the first station is at hand.
    ui->filterEdit->installEventFilter(this);
    connect(ui->filterEdit, &QLineEdit::textChanged, this, &scanwindow::find);
    ui->sortBox->setCurrentIndex(int(filter->sorting()));
    connect(ui->sortBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int order) { filter->setSorting(StationFilterModel::SortOrder(order)); });
    // Ctrl+F finds from anywhere in the window the list is in, also from the page beside it.
    auto* findAction = new QAction(tr("Find"), this);
    findAction->setShortcut(QKeySequence::Find);
    connect(findAction, &QAction::triggered, this, [this] {
        ui->filterEdit->setFocus(Qt::ShortcutFocusReason);
        ui->filterEdit->selectAll();
    });
    addAction(findAction);
    ui->filterEdit->setPlaceholderText(
        tr("Find a station (%1)").arg(findAction->shortcut().toString(QKeySequence::NativeText)));

    undo = undoStack->createUndoAction(this, tr("Undo"));
    undo->setObjectName(QStringLiteral("actionUndoDelete"));
    undo->setShortcut(QKeySequence::Undo);
    addAction(undo);
    // A right-click on a row offers what the buttons do, and the undo of a deletion.
    tuneRowAction = new QAction(tr("Tune"), this);
    connect(tuneRowAction, &QAction::triggered, this, &scanwindow::on_tuneButton_clicked);
    renameRowAction = new QAction(tr("Rename"), this);
    connect(renameRowAction, &QAction::triggered, this, &scanwindow::on_renameButton_clicked);
    deleteRowAction = new QAction(tr("Delete"), this);
    connect(deleteRowAction, &QAction::triggered, this, &scanwindow::on_deleteButton_clicked);
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    ui->radioTreeView->setContextMenuPolicy(Qt::ActionsContextMenu);
    ui->radioTreeView->addActions({tuneRowAction, renameRowAction, deleteRowAction, separator, undo});
    favouriteAction = new QAction(tr("Favourite"), this);
    favouriteAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(favouriteAction, &QAction::triggered, this, &scanwindow::toggleSelectedFavourite);
    addAction(favouriteAction);

    connect(session, &RadioSession::scanChanged, this, &scanwindow::showScanState);
    connect(session, &RadioSession::tunerChanged, this, &scanwindow::showScanState);
    connect(ui->dabMode, &QRadioButton::toggled, this, &scanwindow::showScanState);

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
    delete ui;
}

// ---- scanning

void scanwindow::on_scanButton_clicked()
{
    if (session->scanBand() != Band::None) {
        qCDebug(lcUi) << "stop scan request";
        session->stopScan();
        return;
    }
    if (!session->canScan())
        return;
    const bool fm = ui->fmMode->isChecked();
    qCDebug(lcUi) << (fm ? "start fm scan request" : "start dab scan request");
    ui->progressBar->setValue(ui->progressBar->minimum());
    ui->scanFreqLabel->setText(tr("Scanning.."));
    session->startScan(fm ? Band::Fm : Band::Dab);
}

void scanwindow::showScanState()
{
    const Band band = session->scanBand();
    const bool scanning = band != Band::None;
    const bool stopping = session->scanStopping();
    // A tuner that receives FM only scans no DAB: the list says so, and the button why not.
    const bool otherBand = !scanning && ui->dabMode->isChecked() && !session->receives(Band::Dab);
    ui->scanButton->setText(scanning ? tr("Stop") : tr("Scan"));
    ui->scanButton->setEnabled(scanning ? !stopping : session->canScan() && !otherBand);
    ui->scanButton->setToolTip(otherBand ? Playback::fmOnlyText() : QString());
    ui->dabMode->setEnabled(!scanning);
    ui->fmMode->setEnabled(!scanning);
    ui->progressBar->setVisible(scanning);
    if (band == Band::Dab)
        ui->progressBar->setRange(0, DabChannelCount);
    else if (band == Band::Fm)
        ui->progressBar->setRange(0, int(FmBandEnd - FmBandStart));
    if (stopping) {
        ui->scanFreqLabel->setText(tr("Stopping.."));
    } else if (scanning) {
        showScanProgress();
    } else {
        ui->progressBar->reset();
        const TunerStatus& tuner = session->tuner();
        if (tuner.serviceKnown && !tuner.serviceReachable)
            ui->scanFreqLabel->setText(tr("Tuner service not running"));
        else if (otherBand)
            ui->scanFreqLabel->setText(Playback::fmOnlyText());
        else
            ui->scanFreqLabel->setText(tuner.devicePresent ? QString() : tr("No tuner connected"));
    }
}

void scanwindow::showScanProgress()
{
    const ScanProgress& progress = session->tuner().scan;
    if (progress.band != session->scanBand())
        return;  // the scan has not begun yet
    if (progress.band == Band::Dab && progress.channelIndex >= 0 && progress.channelIndex < DabChannelCount) {
        const int index = progress.channelIndex;
        ui->progressBar->setValue(index + 1);
        ui->scanFreqLabel->setText(tr("%1 (%2 of %3)")
                                       .arg(QString::fromLatin1(dab_frequency_list[index].name))
                                       .arg(index + 1)
                                       .arg(DabChannelCount));
    } else if (progress.band == Band::Fm && progress.frequency != 0) {
        const quint32 frequency = qBound(FmBandStart, progress.frequency, FmBandEnd);
        ui->progressBar->setValue(int(frequency - FmBandStart));
        ui->scanFreqLabel->setText(fmFrequencyText(progress.frequency));
    }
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
    if (!index.isValid() || index.model() != filter)
        return;
    const StationKey key = filter->keyAt(index);
    if (!key.isValid()) {
        qCDebug(lcUi) << "channel to tune";
        return;
    }
    qCDebug(lcUi) << (key.fm ? "is fm data" : "is dab data");
    session->tune(key);
}

// ---- editing

void scanwindow::on_deleteButton_clicked()
{
    const QModelIndex row = selectedRow();
    const bool ensemble = row.data(RadioViewModel::KindRole).toInt() == radioTreeItem::DabEnsemble;
    if (!filter->keyAt(row).isValid() && !ensemble)
        return;
    const QString name = row.data().toString();
    auto* command = new DeleteCommand(model, filter->mapToSource(row));
    undoStack->push(command);   // deletes
    if (!command->isDone()) {
        undoStack->undo();
        return;
    }
    const QString keys = undo->shortcut().toString(QKeySequence::NativeText);
    emit notice(keys.isEmpty() ? tr("Deleted “%1”").arg(name)
                               : tr("Deleted “%1” — %2 brings it back").arg(name, keys),
                DeletedNoticeMs);
}

void scanwindow::on_renameButton_clicked()
{
    const QModelIndex row = selectedRow();
    if (row.isValid() && (filter->flags(row) & Qt::ItemIsEditable)) {
        ui->radioTreeView->setCurrentIndex(row);
        ui->radioTreeView->edit(row);
    }
}

void scanwindow::on_favouriteButton_clicked()
{
    toggleSelectedFavourite();
}

void scanwindow::toggleSelectedFavourite()
{
    const StationKey key = filter->keyAt(selectedRow());
    if (key.isValid())
        model->setFavourite(key, !model->isFavourite(key));
    updateButtons();
}

void scanwindow::updateButtons()
{
    const QModelIndex row = selectedRow();
    const int kind = row.data(RadioViewModel::KindRole).toInt();
    const bool station = filter->keyAt(row).isValid();
    ui->tuneButton->setEnabled(station);
    ui->renameButton->setEnabled(station);
    ui->deleteButton->setEnabled(station || kind == radioTreeItem::DabEnsemble);
    ui->favouriteButton->setEnabled(station);
    ui->favouriteButton->setChecked(station && row.data(RadioViewModel::FavouriteRole).toBool());
    tuneRowAction->setEnabled(ui->tuneButton->isEnabled());
    renameRowAction->setEnabled(ui->renameButton->isEnabled());
    deleteRowAction->setEnabled(ui->deleteButton->isEnabled());
}

bool scanwindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->filterEdit && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Escape clears the search before it closes the list.
        if (key->key() == Qt::Key_Escape && !ui->filterEdit->text().isEmpty()) {
            if (event->type() == QEvent::KeyPress)
                ui->filterEdit->clear();
            event->accept();
            return event->type() == QEvent::KeyPress;
        }
        if (event->type() == QEvent::KeyPress && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Return
                                                  || key->key() == Qt::Key_Enter)) {
            // Down goes to the rows found; Enter tunes the first station found.
            const QModelIndex first = firstStationRow();
            if (first.isValid() && !filter->keyAt(ui->radioTreeView->currentIndex()).isValid())
                ui->radioTreeView->setCurrentIndex(first);
            if (key->key() == Qt::Key_Down)
                ui->radioTreeView->setFocus(Qt::TabFocusReason);
            else
                tuneRow(ui->radioTreeView->currentIndex());
            return true;
        }
    }
    // Typing in the list searches it: a typed letter is the search's, never a shortcut's
    // (M would mute the radio).
    if (watched == ui->radioTreeView
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        if (!typed.isEmpty() && typed.at(0).isPrint() && !typed.at(0).isSpace()
            && (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier) {
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();
                return true;
            }
            ui->filterEdit->setFocus(Qt::OtherFocusReason);
            ui->filterEdit->insert(typed);
            return true;
        }
    }
    // While a name is edited the editor has the keys, not the tree.
    if (watched == ui->radioTreeView && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            on_deleteButton_clicked();
            return true;
        }
        // Enter tunes the row, except when it confirms a name being edited: the editor, which
        // has the focus then, lets the key go on to the tree.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && ui->radioTreeView->hasFocus()) {
            tuneRow(ui->radioTreeView->currentIndex());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- finding

void scanwindow::find(const QString& text)
{
    const bool wasFinding = !filter->filterText().isEmpty();
    if (!wasFinding && !text.isEmpty())
        saveTreeState();  // the branches as the listener had them, for when the search ends
    // The row found stays chosen when the search ends: Enter then tunes what was found.
    const QModelIndex found = selectedRow();
    const int foundKind = found.data(RadioViewModel::KindRole).toInt();
    const StationKey foundKey = filter->keyAt(found);
    const quint32 foundEnsemble = found.data(RadioViewModel::FrequencyRole).toUInt();
    filter->setFilterText(text);
    if (!text.isEmpty()) {
        ui->radioTreeView->expandAll();
        const QModelIndex first = firstStationRow();
        if (first.isValid())
            ui->radioTreeView->setCurrentIndex(first);
    } else if (wasFinding) {
        ui->radioTreeView->collapseAll();
        restoreTreeState();
        const QModelIndex again = foundKind == radioTreeItem::Favourite ? filter->indexOfFavourite(foundKey)
                                  : foundKey.isValid()                   ? filter->indexOf(foundKey)
                                  : foundKind == radioTreeItem::DabEnsemble ? filter->indexOfEnsemble(foundEnsemble)
                                                                            : QModelIndex();
        if (again.isValid()) {
            ui->radioTreeView->setCurrentIndex(again);
            ui->radioTreeView->scrollTo(again);  // opens the branches it is in
        }
    }
    updateButtons();
}

void scanwindow::showStation(const StationKey& key)
{
    if (!filter->indexOf(key).isValid() && !ui->filterEdit->text().isEmpty())
        ui->filterEdit->clear();  // the search hid it
    const QModelIndex row = filter->indexOf(key);
    if (!row.isValid())
        return;
    for (QModelIndex branch = row.parent(); branch.isValid(); branch = branch.parent())
        ui->radioTreeView->expand(branch);
    ui->radioTreeView->setCurrentIndex(row);
    ui->radioTreeView->scrollTo(row);
}

namespace {

// The first station row under `parent`, in the order the tree shows them.
QModelIndex firstStationBelow(const StationFilterModel* filter, const QModelIndex& parent)
{
    for (int row = 0; row < filter->rowCount(parent); ++row) {
        const QModelIndex index = filter->index(row, 0, parent);
        if (filter->keyAt(index).isValid())
            return index;
        const QModelIndex inner = firstStationBelow(filter, index);
        if (inner.isValid())
            return inner;
    }
    return QModelIndex();
}

} // namespace

// The first station row the tree shows; invalid when there is none.
QModelIndex scanwindow::firstStationRow() const
{
    return firstStationBelow(filter, QModelIndex());
}

// ---- the other buttons

void scanwindow::on_closeButton_clicked()
{
    reject();
}

// Escape anywhere in the list clears a search before it closes the list.
void scanwindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !ui->filterEdit->text().isEmpty()) {
        ui->filterEdit->clear();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool scanwindow::event(QEvent* event)
{
    // Docked into a window (or floating in a panel) the list is no window of its own.
    if (event->type() == QEvent::ParentChange && favouriteAction)
        favouriteAction->setEnabled(isWindow());
    return QDialog::event(event);
}

void scanwindow::reject()
{
    if (isWindow())
        QDialog::reject();
    else
        emit hideWindow();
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
    for (int section = 0; section < filter->rowCount(); ++section) {
        const QModelIndex heading = filter->index(section, 0);
        if (!view->isExpanded(heading))
            continue;
        open.append(branchName(heading));
        if (heading.data(RadioViewModel::KindRole).toInt() != radioTreeItem::DabHeader)
            continue;
        for (int row = 0; row < filter->rowCount(heading); ++row) {
            const QModelIndex ensemble = filter->index(row, 0, heading);
            if (view->isExpanded(ensemble))
                open.append(branchName(ensemble));
        }
    }
    StationSettings::setOpenBranches(open);

    const QModelIndex selected = selectedRow();
    const StationKey key = filter->keyAt(selected);
    StationSettings::setSelectedRow(key.isValid() ? key.toText()
                                                  : selected.isValid() ? branchName(selected) : QString());
}

void scanwindow::restoreTreeState()
{
    QTreeView* view = ui->radioTreeView;
    const QStringList openList = StationSettings::openBranches();
    const QSet<QString> open(openList.begin(), openList.end());
    const QString selected = StationSettings::selectedRow();
    QModelIndex selection = filter->indexOf(StationKey::fromText(selected));
    for (int section = 0; section < filter->rowCount(); ++section) {
        const QModelIndex heading = filter->index(section, 0);
        // Without a remembered state the headings are open and the ensembles closed.
        if (open.isEmpty() || open.contains(branchName(heading)))
            view->expand(heading);
        if (branchName(heading) == selected)
            selection = heading;
        if (heading.data(RadioViewModel::KindRole).toInt() != radioTreeItem::DabHeader)
            continue;
        for (int row = 0; row < filter->rowCount(heading); ++row) {
            const QModelIndex ensemble = filter->index(row, 0, heading);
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
