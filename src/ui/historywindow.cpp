/*
 * Shows the title history in its own window through a TitleHistoryModel, with an empty-history
 * label in place of the table when there are no rows. Changes to the model's rows and to the
 * selection keep the Copy and Export buttons current. Copy turns the selected rows into
 * tab-separated lines; Export asks for a path, hands it to TitleHistory::exportCsv and reports the
 * outcome in the message label.
 */
#include "ui/historywindow.h"

#include "ui_historywindow.h"

#include "history/titlehistory.h"
#include "history/titlehistorymodel.h"
#include "ui/closeshortcuts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QStandardPaths>

// Qt::Window makes it a separate top-level window while the parent still owns it.
HistoryWindow::HistoryWindow(TitleHistory* history, QWidget* parent)
    : QWidget(parent, Qt::Window), ui(new Ui::HistoryWindow), history(history),
      model(new TitleHistoryModel(history, this))
{
    ui->setupUi(this);
    ui->historyView->setModel(model);
    QHeaderView* header = ui->historyView->horizontalHeader();
    header->setSectionResizeMode(TitleHistoryModel::TimeColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(TitleHistoryModel::StationColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(TitleHistoryModel::BandColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(TitleHistoryModel::TitleColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(TitleHistoryModel::PlaysColumn, QHeaderView::ResizeToContents);
    // One line of text per row, with a little air: a long history stays easy to scan.
    ui->historyView->verticalHeader()->setDefaultSectionSize(ui->historyView->fontMetrics().height() * 3 / 2);

    // Ctrl+C anywhere in the window copies the selected lines.
    auto* copy = new QAction(tr("Copy"), this);
    copy->setShortcut(QKeySequence::Copy);
    // WindowShortcut makes Ctrl+C work while any widget of this window has focus, not just the
    // table.
    copy->setShortcutContext(Qt::WindowShortcut);
    addAction(copy);
    connect(copy, &QAction::triggered, this, &HistoryWindow::copySelection);
    connect(ui->copyButton, &QPushButton::clicked, this, &HistoryWindow::copySelection);
    connect(ui->exportButton, &QPushButton::clicked, this, &HistoryWindow::exportCsv);
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Adds Escape and the platform's Close keys, owned by this window.
    addCloseShortcuts(this);

    // Any insertion, removal or reset may switch between the table and the empty label.
    connect(model, &QAbstractItemModel::rowsInserted, this, &HistoryWindow::showContents);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &HistoryWindow::showContents);
    connect(model, &QAbstractItemModel::modelReset, this, &HistoryWindow::showContents);
    connect(ui->historyView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &HistoryWindow::updateButtons);
    showContents();
}

HistoryWindow::~HistoryWindow()
{
    delete ui;
}

void HistoryWindow::showContents()
{
    const bool empty = model->rowCount() == 0;
    // The cast gives both branches of the conditional one pointer type.
    ui->contents->setCurrentWidget(empty ? static_cast<QWidget*>(ui->emptyLabel) : ui->historyView);
    updateButtons();
}

void HistoryWindow::updateButtons()
{
    ui->copyButton->setEnabled(ui->historyView->selectionModel()->hasSelection());
    ui->exportButton->setEnabled(model->rowCount() > 0);
}

QString HistoryWindow::selectedText() const
{
    // selectedRows comes in the order of selecting; sorting the indexes by row makes the lines
    // follow the table.
    QModelIndexList rows = ui->historyView->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end());
    QStringList lines;
    for (const QModelIndex& row : qAsConst(rows)) {
        QStringList cells;
        for (int column = 0; column < TitleHistoryModel::ColumnCount; ++column)
            cells.append(model->index(row.row(), column).data().toString());
        lines.append(cells.join(QLatin1Char('\t')));
    }
    // Each line ends with a newline, the last one too; with nothing selected the result is empty,
    // and copySelection then leaves the clipboard alone.
    return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void HistoryWindow::copySelection()
{
    const QString text = selectedText();
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

QString HistoryWindow::defaultExportPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when there is no documents folder or it does not exist.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("velmora-history.csv"));
}

void HistoryWindow::exportCsv()
{
    // Offers the last successful export's path again, else the default.
    QFileDialog dialog(this, tr("Export the history as CSV"),
                       lastExportPath.isEmpty() ? defaultExportPath() : lastExportPath,
                       tr("CSV files (*.csv);;All files (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    // Cancel, or no file chosen, exports nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    exportTo(dialog.selectedFiles().constFirst());
}

bool HistoryWindow::exportTo(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (!history->exportCsv(path)) {
        ui->messageLabel->setText(tr("Could not write %1.").arg(shown));
        return false;
    }
    // Only a successful export is remembered for the next dialog.
    lastExportPath = path;
    const int count = history->entries().size();
    // %n picks the plural form for the number of history entries.
    ui->messageLabel->setText(tr("Exported %n title(s) to %1.", nullptr, count).arg(shown));
    return true;
}
