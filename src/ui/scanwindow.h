// The channel list: the station tree, the DAB/FM choice, Scan, and the buttons that move
// the main window between its DAB and FM pages. A double-click on a station tells the
// main window what to show and asks the worker to tune it.
#pragma once

#include <QDialog>
#include <QModelIndex>
#include <QString>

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
    ~scanwindow() override;

    // The worker is not owned; its scan signals are connected to this dialog.
    void setWorker(Worker* worker);

signals:
    void tuneFMStation(QString station);
    void tuneDABStation(QString station);
    void hideWindow();
    void moveLeft();
    void moveRight();

public slots:
    void scanFinished();
    void scanFmFinished();

private slots:
    void on_scanButton_clicked();
    void on_radioTreeView_doubleClicked(const QModelIndex& index);
    void on_closeButton_clicked();
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_tuneButton_clicked();
    void on_deleteButton_clicked();
    void on_renameButton_clicked();

private:
    // Tunes the station of a row (FM station or DAB service); other rows do nothing.
    void tuneRow(const QModelIndex& index);

    Ui::scanwindow* ui;
    Worker* worker = nullptr;
    RadioViewModel* model;
};
