// The main window: a DAB page and an FM page that show what the radio session publishes, the
// channel list as a panel docked to the window, a toolbar with the channel list and speaker
// actions, and the menus. It asks the session for what the listener wants and decides
// nothing itself. Its size and place, and the panel's, are kept across starts.
#pragma once

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>

class about;
class HistoryWindow;
class QAction;
class QDockWidget;
class QFocusFrame;
class QGraphicsScene;
class QLabel;
class RadioSession;
class scanwindow;
class ScrollingText;
class SignalWindow;
class SlidingStackedWidget;
class StationInfoWindow;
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
    // Keeps the window's size and place, and the channel list's, for the next start.
    ~orbino() override;

    // The channel list, in a panel docked to the window.
    scanwindow* channelList() const { return scanWindow; }
    QDockWidget* channelListPanel() const { return channelDock; }
    // The texts of the DAB label and the FM radio text as they are shown, a few lines at a time.
    ScrollingText* dynamicLabelText() const { return labelText; }
    ScrollingText* radioTextText() const { return radioText; }

    // Slides the pages to the DAB or the FM page.
    void moveLeft();
    void moveRight();

protected:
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
    QAction* addRadioAction(const char* name, const QString& text, const QKeySequence& keys,
                            const QString& toolTip);
    void addRadioActions();
    void addEditMenu();
    void addChosenToList();
    void showTitle();
    // Puts the focus frame around the widget of the pages that the keyboard went to.
    void frameTheFocus(QWidget* before, QWidget* now);
    void frameFocusIn(QWidget* widget, Qt::FocusReason reason);
    void sizeTheValues();
    // The pages and the status bar, from the session's tuner status.
    void showTuner();
    // What the chosen station sends about itself: texts, tags and the slideshow picture.
    void showNowPlaying();
    void showStationChosen(Band band);
    void showWaiting(const QString& text);
    void showDabPage();
    // Offers tuning a DAB channel only where the tuner receives DAB; else it says why not.
    void showDabChoices();
    void showFmPage();
    void showTraffic();
    void showPicture();
    void showActions();
    void drawSignalBar();
    void clearDabValues();
    void clearFmValues();
    // Accessible names and descriptions of the value widgets, from what they show now.
    void describeValues();
    void showChannelList(bool shown);
    void toggleFavourite();
    // Docks the channel list where the screen has room for the window beside it (right,
    // else below); on a screen too small for both, the list floats.
    void placeChannelList();
    // Docked, the list opens as wide beside the page (as tall below it) as the listener left
    // it, not as narrow as a window made small squeezed it: the window grows for it.
    void giveChannelListItsRoom();
    void noteChannelListExtent();
    void tuneFrequencyByHand();
    void tuneDabChannelByHand();
    void showSignalWindow();
    void showStationInfo();
    // Asks for a file and records a capture into it, or ends the capture that runs.
    void recordCapture();
    void showCapture();
    void restoreLayout();
    void saveLayout();

    Ui::orbino* ui;
    RadioSession* session;
    ScrollingText* labelText;  // the DAB dynamic label in `dls`
    ScrollingText* radioText;  // the FM radio text in `rdsLabel`
    QString signalCaption;     // what the signal bar says, for screen readers
    scanwindow* scanWindow;
    QDockWidget* channelDock;
    SlidingStackedWidget* slidingWidget = nullptr;
    QGraphicsScene* slideScene = nullptr;   // the scene dabView shows; released on the next
    quint64 shownSlideNumber = 0;           // the number of the picture dabView shows; 0: none
    QString waitingShown;                   // the status bar's "Waiting for the tuner…"
    QLabel* tunerStatus = nullptr;          // the status bar's lasting field: the tuner
    bool channelListPlaced = false;         // placed once; then where the user leaves it
    QSize channelListExtent;                // the docked list's size the listener chose
    QList<QPointer<about>> aboutBoxes;      // open about boxes, closed with the window
    HistoryWindow* historyWindow = nullptr; // made when first opened
    SignalWindow* signalWindow = nullptr;
    StationInfoWindow* stationInfo = nullptr;
    // Step and seek, with what they do on FM; on DAB they go from service to service.
    struct TuningAction {
        QAction* action;
        QString fmTip;
        bool up;
    };
    QList<TuningAction> tuningActions;
    QAction* addToListAction = nullptr;
    QAction* tuneDabChannelAction = nullptr;
    QAction* stopSeekAction = nullptr;
    QAction* recordCaptureAction = nullptr;
    QLabel* captureStatus = nullptr;        // the status bar's "Recording a capture: 12 kB"
    QLabel* receptionLabel = nullptr;       // "Nothing received" beside the FM figures
    QFocusFrame* focusFrame = nullptr;
    bool tabPressed = false;                // the next focus change comes from Tab or Backtab
    QString programTitle;                   // the window's title while nothing plays
};
