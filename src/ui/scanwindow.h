// The channel list: the station tree, the DAB/FM choice, Scan (Stop while a scan runs),
// Tune, Delete, Rename, Favourite, and the buttons that show the main window's DAB and FM
// pages. It shows the session's station list and scan, and asks the session to tune and scan.
#pragma once

#include <QDialog>
#include <QModelIndex>
#include <QString>

class QAction;
class QUndoStack;
class RadioSession;
class RadioViewModel;
class StationFilterModel;
struct StationKey;

namespace Ui {
class scanwindow;
}

class scanwindow : public QDialog
{
    Q_OBJECT

public:
    // The list of a session, which must outlive it.
    explicit scanwindow(RadioSession* session, QWidget* parent = nullptr);
    // Remembers the tree's open branches and selection.
    ~scanwindow() override;

    // Brings back what Delete took (Ctrl+Z in the list; also in its context menu and the
    // window's Edit menu): enabled only while there is something to bring back.
    QAction* undoAction() const { return undo; }
    // Selects the row of a station and scrolls to it, ending a search that hides it.
    void showStation(const StationKey& key);

signals:
    // Something the listener should read in the status bar, for `timeoutMs`.
    void notice(const QString& text, int timeoutMs);
    // Close (or Escape) asks for the list to go: the window hides the panel it is in.
    void hideWindow();
    void moveLeft();
    void moveRight();

public slots:
    // Escape: a list in a panel asks to be hidden instead of hiding only its contents.
    void reject() override;
    // Stars or unstars the station of the selected row (Favourite, Ctrl+D).
    void toggleSelectedFavourite();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void on_scanButton_clicked();
    void on_radioTreeView_doubleClicked(const QModelIndex& index);
    void on_closeButton_clicked();
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_tuneButton_clicked();
    void on_deleteButton_clicked();
    void on_renameButton_clicked();
    void on_favouriteButton_clicked();

private:
    // Tunes the station of a row (an FM station, a DAB service or a favourite); other rows
    // do nothing.
    void tuneRow(const QModelIndex& index);
    QModelIndex selectedRow() const;
    void find(const QString& text);
    QModelIndex firstStationRow() const;
    void updateButtons();
    void showScanState();
    void showScanProgress();
    void restoreTreeState();
    void saveTreeState();

    Ui::scanwindow* ui;
    RadioSession* session;
    RadioViewModel* model;
    StationFilterModel* filter;  // what the tree shows: the stations found, in the order chosen
    QUndoStack* undoStack;
    // Ctrl+D of a list that is a window of its own; in a panel the window's Favourite has
    // the key and stars the selected row while the list has the focus.
    QAction* favouriteAction = nullptr;
    QAction* undo = nullptr;
    // The tree's context menu: what the buttons beside it do for the selected row.
    QAction* tuneRowAction = nullptr;
    QAction* renameRowAction = nullptr;
    QAction* deleteRowAction = nullptr;
};
