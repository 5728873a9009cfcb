// The Signal window: the signal of the station playing, to be read from across the room while
// the antenna is moved. The current values large, with their lowest and highest over the last
// five minutes, and a plot of those five minutes (DAB: FIC quality and lock; FM: RSSI and
// SNR); while nothing plays it says why. It follows the session only while it is shown: then
// the tuner tells every read of the signal; closed, it costs nothing.
#pragma once

#include <QMetaObject>
#include <QTimer>
#include <QVector>
#include <QWidget>

class QLabel;
class QStackedWidget;
class RadioSession;
class SignalPlot;

class SignalWindow : public QWidget
{
    Q_OBJECT

public:
    // A window of its own that belongs to `parent`; the session must outlive it.
    explicit SignalWindow(RadioSession* session, QWidget* parent = nullptr);
    ~SignalWindow() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void watch(bool on);
    // Which page shows (the plot, or why there is none) and the station's name.
    void showState();
    // The values and the plot, from the session's signal history.
    void showSamples();
    void setValueFonts();

    RadioSession* session;
    QLabel* stationLabel;
    QStackedWidget* contents;
    QLabel* messageLabel;
    QLabel* hintLabel;
    QWidget* livePage;
    QLabel* firstCaption;
    QLabel* firstValue;
    QLabel* firstRange;
    QLabel* secondCaption;
    QLabel* secondValue;
    QLabel* secondRange;
    SignalPlot* plot;
    // Moves the plot on while the values stand still (a value is told when it changes).
    QTimer clockTick;
    bool watching = false;
    QVector<QMetaObject::Connection> connections;  // to the session, while shown
};
