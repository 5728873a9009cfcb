// The main window: a DAB page and an FM page that show what the worker reports, a toolbar
// with the channel list and speaker actions, and the menus. It creates the worker, runs it
// in a thread of its own and stops it again when the window goes.
#pragma once

#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTimer>

class about;
class QGraphicsScene;
class QThread;
class scanwindow;
class SlidingStackedWidget;
class Worker;

namespace Ui {
class orbino;
}

class orbino : public QMainWindow
{
    Q_OBJECT

public:
    // The program's window: a worker on the linked device library, in its own thread.
    explicit orbino(QWidget* parent = nullptr);
    // A window on a worker made by the caller (tests): the worker is not owned, not moved
    // to a thread and not started; its signals reach the window directly.
    explicit orbino(Worker* readyWorker, QWidget* parent = nullptr);
    ~orbino() override;

public slots:
    // Shows the slideshow picture the worker has just finished. Hides QWidget::update():
    // the worker's finished() signal is connected to it by signature.
    void update();
    void updateDLS();
    void scrollDLS();
    void updateSignalstatistics();
    void fmsignalstatsUpdated();
    void updateTime();
    void setFMStation(QString station);
    void setDABStation(QString station);
    void deviceConnected(QString device);

    void uncheckChannelList();
    void moveLeft();
    void moveRight();

private slots:
    void on_actionChannelList_triggered(bool checked);
    void on_actionQuit_triggered();
    void on_actionSpeaker_triggered(bool checked);
    void on_actionVersion_triggered();

private:
    orbino(Worker* readyWorker, bool runWorkerThread, QWidget* parent);
    bool stopWorker();
    static QPixmap loadSlide(const QString& path);

    Ui::orbino* ui;
    Worker* worker;
    QString dlsText;
    QTimer dlsTimer;
    QTimer timeTimer;
    QPixmap dlsPixmap;
    int dlsPosition = 0;
    int dlsDirection = 0;
    int dlsPause = 0;
    scanwindow* scanWindow;
    int dabYear = 0;
    int tunedMode = 0;
    char dabMonth = 0;
    char dabDay = 0;
    char dabHour = 0;
    char dabMinute = 0;
    SlidingStackedWidget* slidingWidget = nullptr;

    QThread* workerThread = nullptr;   // none when the worker was handed in (not owned then)
    QGraphicsScene* slideScene = nullptr;   // the scene dabView shows; released on the next
    QList<QPointer<about>> aboutBoxes;      // open about boxes, closed with the window

    friend class OrbinoTestAccess;  // tests read the scroll state through this
};
