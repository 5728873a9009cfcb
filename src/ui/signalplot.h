// The signal of the station playing over the last five minutes, drawn with QPainter in the
// widget's own logical coordinates, so that it is sharp at any device pixel ratio. DAB: the
// FIC quality (0 to 100 %), with the stretches without lock hatched; FM: the RSSI (dBµV,
// left axis) and the SNR (dB, right axis) in two colours, with a legend. The time the station
// was not received (no tuner, tuned again) is hatched as well, and the lines pause there. The
// time axis runs from five minutes ago to now. A sample holds its value until the next one
// (the tuner tells a value when it changes), and the newest holds it until now.
#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QWidget>

class QPainter;
class SignalHistory;

class SignalPlot : public QWidget
{
    Q_OBJECT

public:
    explicit SignalPlot(QWidget* parent = nullptr);

    // The samples drawn; the history must outlive the plot. None: an empty frame.
    void setHistory(const SignalHistory* history);
    // A sample has just come: the plot's "now" is its time, and moves on from there.
    void sampleArrived();

    // Where the samples are drawn, inside the axes, in the widget's coordinates.
    QRect plotArea() const;
    // The time of the right edge on the history's clock: the newest sample's, moved on by the
    // time since it arrived.
    qint64 nowMs() const;

    // The colours of the lines on a background of this palette: dark lines on a light
    // background, light ones on a dark background.
    static QColor firstColour(const QPalette& palette);
    static QColor secondColour(const QPalette& palette);
    static QColor noLockColour(const QPalette& palette);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Axis {
        int low = 0;
        int high = 100;
        int step = 25;
    };
    struct Margins {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
    };
    // Four steps of a round size from a round value, covering `low` to `high`.
    static Axis roundAxis(int low, int high);
    Margins margins() const;
    Axis firstAxis() const;
    Axis secondAxis() const;

    void drawLegend(QPainter& painter, const QRect& area) const;
    void drawTimeAxis(QPainter& painter, const QRect& area) const;
    void drawValueAxis(QPainter& painter, const QRect& area, const Axis& axis, bool left, bool grid) const;
    // DAB: the stretches without lock; FM: those without reception.
    void drawNoLock(QPainter& painter, const QRect& area, qint64 now) const;
    // The FIC quality or the RSSI (first), or the SNR (second), as a line that steps where
    // the value changed.
    void drawSeries(QPainter& painter, const QRect& area, const Axis& axis, bool second,
                    const QColor& colour, qint64 now) const;

    const SignalHistory* history = nullptr;
    qint64 arrivedAtMs = -1;       // the time of the sample sampleArrived() was told of
    QElapsedTimer sinceArrival;
};
