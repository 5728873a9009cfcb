// The main window: a DAB page and an FM page that show what the worker reports, a toolbar
// with the channel list and speaker actions, and the menus. It creates the worker, runs it
// in a thread of its own and stops it again when the window goes.
#pragma once

#include "ui/nowplayingstate.h"
#include "decoders/nowplaying.h"

#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTimer>

class about;
class HistoryRecorder;
class HistoryWindow;
class MprisService;
class QAction;
class QGraphicsScene;
class QLabel;
class QThread;
class scanwindow;
class ScrollingText;
class SlidingStackedWidget;
class TitleHistory;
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

protected:
    // Keeps the channel list action in step with the list, however the list was closed.
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // Shows the slideshow picture the worker has just finished. Hides QWidget::update():
    // the worker's finished() signal is connected to it by signature.
    void update();
    void updateDLS();
    // Programme type, station clock and the tagged item, from the worker's decoders.
    void updateNowPlaying();
    void updateSignalstatistics();
    void fmsignalstatsUpdated();
    void updateTime();
    void setFMStation(QString station);
    void setDABStation(QString station);
    void deviceConnected(QString device);
    void serviceReachable(bool reachable);
    void tunerMuted(bool muted);
    void scanStarted();
    void scanEnded();

    void uncheckChannelList();
    void moveLeft();
    void moveRight();

private slots:
    void on_actionChannelList_triggered(bool checked);
    void on_actionQuit_triggered();
    void on_actionSpeaker_triggered(bool checked);
    void on_actionVersion_triggered();
    void on_actionDabPage_triggered();
    void on_actionFmPage_triggered();
    void on_actionHistory_triggered();

private:
    orbino(Worker* readyWorker, bool runWorkerThread, QWidget* parent);
    bool stopWorker();
    static QPixmap loadSlide(const QString& path);
    // Brings every page and the status bar in line with `nowPlaying`.
    void showNowPlaying();
    void showDabPage();
    void showFmPage();
    void drawSignalBar();
    void clearDabValues();
    void clearFmValues();
    void stopLabel();
    // Accessible names and descriptions of the value widgets, from what they show now.
    void describeValues();
    // Asks the worker to tune the chosen station again when `retune` says so.
    void resumeIf(bool retune);
    // Puts the channel list beside the window, on the side where the screen has room.
    void placeChannelList();
    void addStationActions();
    // Tells the desktop's media controls what plays, from what the window shows.
    void showOnDesktop();
    QString waitingNotice;  // the status bar's "Waiting for the tuner…" while it stands
    QString taggedArtist;   // of the item the station tags now, if any
    QString taggedTitle;
    // Tells the title history what plays now, or that nothing plays.
    void recordHistory();
    // The window's action of that object name, when the window has one.


    Ui::orbino* ui;
    Worker* worker;
    QTimer timeTimer;
    ScrollingText* labelText;  // the DAB dynamic label in `dls`
    ScrollingText* radioText;  // the FM radio text in `rdsLabel`
    QString fmStationName;     // the channel list's name of the FM station chosen
    QString signalCaption;     // what the signal bar says, for screen readers
    scanwindow* scanWindow;
    int dabYear = 0;
    NowPlayingState nowPlaying;
    char dabMonth = 0;
    char dabDay = 0;
    char dabHour = 0;
    char dabMinute = 0;
    SlidingStackedWidget* slidingWidget = nullptr;

    QThread* workerThread = nullptr;   // none when the worker was handed in (not owned then)
    QGraphicsScene* slideScene = nullptr;   // the scene dabView shows; released on the next
    QLabel* tunerStatus = nullptr;          // the status bar's lasting field: the tuner
    bool channelListPlaced = false;         // placed once; then where the user leaves it
    QList<QPointer<about>> aboutBoxes;      // open about boxes, closed with the window
    MprisService* mediaControls = nullptr;  // the radio on the desktop's media controls
    // The channel list's next and previous station actions in the Radio menu.
    QAction* nextStationAction = nullptr;
    QAction* previousStationAction = nullptr;
    QString slidePath;                      // the picture dabView shows
    NowPlaying decoded;                     // the worker's decoded values, since the station was chosen
    TitleHistory* titleHistory = nullptr;   // what played, kept in the user's data folder
    HistoryRecorder* historyRecorder = nullptr;
    HistoryWindow* historyWindow = nullptr; // made when first opened

    friend class OrbinoTestAccess;  // tests read the scroll state through this
};
