// The main window: a DAB page and an FM page that show what the radio session publishes, a
// toolbar with the channel list and speaker actions, and the menus. It asks the session for
// what the listener wants and decides nothing itself.
#pragma once

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>

class about;
class HistoryWindow;
class QAction;
class QGraphicsScene;
class QLabel;
class RadioSession;
class scanwindow;
class ScrollingText;
class SlidingStackedWidget;
enum class Band : quint8;

namespace Ui {
class orbino;
}

class orbino : public QMainWindow
{
    Q_OBJECT

public:
    // The window of a session, which must outlive it.
    explicit orbino(RadioSession* session, QWidget* parent = nullptr);
    ~orbino() override;

    // The channel list, a window of its own beside this one.
    scanwindow* channelList() const { return scanWindow; }
    // The texts of the DAB label and the FM radio text as they are shown, a few lines at a time.
    ScrollingText* dynamicLabelText() const { return labelText; }
    ScrollingText* radioTextText() const { return radioText; }

    // Slides the pages to the DAB or the FM page.
    void moveLeft();
    void moveRight();

protected:
    // Keeps the channel list action in step with the list, however the list was closed.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_actionChannelList_triggered(bool checked);
    void on_actionQuit_triggered();
    void on_actionSpeaker_triggered(bool checked);
    void on_actionVersion_triggered();
    void on_actionDabPage_triggered();
    void on_actionFmPage_triggered();
    void on_actionHistory_triggered();

private:
    void addStationActions();
    // The pages and the status bar, from the session's tuner status.
    void showTuner();
    // What the chosen station sends about itself: texts, tags and the slideshow picture.
    void showNowPlaying();
    void showStationChosen(Band band);
    void showWaiting(const QString& text);
    void showDabPage();
    void showFmPage();
    void showPicture();
    void drawSignalBar();
    void clearDabValues();
    void clearFmValues();
    // Accessible names and descriptions of the value widgets, from what they show now.
    void describeValues();
    // Puts the channel list beside the window, on the side where the screen has room.
    void placeChannelList();

    Ui::orbino* ui;
    RadioSession* session;
    ScrollingText* labelText;  // the DAB dynamic label in `dls`
    ScrollingText* radioText;  // the FM radio text in `rdsLabel`
    QString signalCaption;     // what the signal bar says, for screen readers
    scanwindow* scanWindow;
    SlidingStackedWidget* slidingWidget = nullptr;
    QGraphicsScene* slideScene = nullptr;   // the scene dabView shows; released on the next
    QString slidePath;                      // the picture dabView shows
    QString waitingShown;                   // the status bar's "Waiting for the tuner…"
    QLabel* tunerStatus = nullptr;          // the status bar's lasting field: the tuner
    bool channelListPlaced = false;         // placed once; then where the user leaves it
    QList<QPointer<about>> aboutBoxes;      // open about boxes, closed with the window
    HistoryWindow* historyWindow = nullptr; // made when first opened
};
