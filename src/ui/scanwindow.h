// The channel list: the station tree, the DAB/FM choice, Scan (Stop while a scan runs),
// Tune, Delete, Rename, Favourite, and the buttons that show the main window's DAB and FM
// pages. Tuning a station tells the main window what to show and asks the worker to tune.
#pragma once

#include "stations/stationvalues.h"

#include <QDialog>
#include <QModelIndex>
#include <QString>

class QTimer;

class QUndoStack;
class RadioViewModel;
class Worker;

namespace Ui {
class scanwindow;
}

class scanwindow : public QDialog
{
    Q_OBJECT

public:
    explicit scanwindow(QWidget* parent = nullptr);
    // Remembers the tree's open branches and selection, and saves an unsaved list.
    ~scanwindow() override;

    // The worker is not owned; its scan and tuner signals are connected to this dialog.
    void setWorker(Worker* worker);
    RadioViewModel* stationModel() const { return model; }

    // The station tuned last (in this run or, before that, in the last one); invalid when
    // none. Tuning it again is what a fresh start and a returning tuner do.
    StationKey currentStation() const { return current; }
    // Tunes a station the list holds; false when it does not hold it.
    bool tuneStation(const StationKey& key);

public slots:
    void scanFinished();
    void scanFmFinished();
    void scanningDabChannel(int channelIndex);
    void scanningFmFrequency(uint frequency);
    // The worker's tuner report: a tuner's name, or "No device connected".
    void deviceConnected(const QString& device);
    // Whether the driver service answers: without it no scan can run, tuner or not.
    void serviceReachable(bool reachable);
    // The next or previous favourite (or station, when there are no favourites).
    void tuneNext();
    void tunePrevious();
    // Stars or unstars the station playing.
    void toggleFavourite();

signals:
    void tuneFMStation(QString station);   // the frequency's kHz digits
    void tuneDABStation(QString station);  // the service's name
    // The name of the FM station just tuned, for the window to show while the station
    // sends none of its own; empty when it has none.
    void fmStationNamed(QString name);
    void hideWindow();
    void moveLeft();
    void moveRight();
    // Something the listener should read in the status bar (a failed save, a moved file).
    void notice(QString text);
    // What the window waits for: the station that plays as soon as a tuner is there.
    void waitingForTuner(QString text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    void updateButtons();
    void rdsNameHeard();
    void learnRdsName();

private:
    enum class ScanState { Idle, Dab, Fm, Stopping };

    // Tunes the station of a row (an FM station, a DAB service or a favourite) from its
    // roles; other rows do nothing.
    void tuneRow(const QModelIndex& index);
    void step(int direction);
    QModelIndex selectedRow() const;
    void scanEnded();
    void showScanState();
    bool canScan() const { return tunerPresent && serviceUp; }
    void restoreTreeState();
    void saveTreeState();

    Ui::scanwindow* ui;
    Worker* worker = nullptr;
    RadioViewModel* model;
    QUndoStack* undoStack;
    ScanState scanState = ScanState::Idle;
    bool tunerPresent = false;
    bool serviceUp = true;
    StationKey current;
    bool tunedThisRun = false;
    // RDS names are learned once per tune, when the station has sent the same name for a
    // while (a name that changes every few seconds names a programme, not the station).
    QString rdsCandidate;
    QTimer* rdsNameStood;
    bool rdsLearned = true;
};
