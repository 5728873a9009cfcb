/*
 * Draws a signal's recent history as step lines over a fixed span of time that ends at now. The
 * first value (FM RSSI in dBµV, DAB FIC quality in %) uses the left axis. For FM tuners that
 * measure SNR, it gets a right axis of its own. Axes, margins and curves are worked out anew at
 * every paint from the SignalHistory given to setHistory, so they follow the samples as they come.
 * sampleArrived should be called for each new sample: it lets nowMs move on between samples.
 * paintEvent draws the background, the no-lock hatching, the grid and labels, the frame, the
 * clipped curves and then the legend.
 */
#include "ui/signalplot.h"

#include "app/signalhistory.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QVector>
#include <QPalette>

#include <cmath>

namespace {

// roundAxis gives every computed axis exactly this many steps. Only the first axis draws grid
// lines, so the second axis's ticks fall on the same lines.
constexpr int Divisions = 4;          // the value axes: four steps, so that FM's two axes share the grid
constexpr qreal LineWidth = 2.5;      // logical pixels
constexpr qreal HatchSpacing = 7.0;
constexpr int Gap = 6;                // between an axis and its labels

bool isDark(const QPalette& palette)
{
    // The Base colour's lightness picks between the two variants of each colour below.
    return palette.color(QPalette::Base).lightnessF() < 0.5;
}

// The sample's value that a line shows.
int valueOf(const SignalSample& sample, bool second)
{
    return second ? sample.second : sample.first;
}

int textWidth(const QFontMetrics& metrics, const QString& text)
{
    return metrics.horizontalAdvance(text);
}

// Diagonal strokes over `rect`: how a stretch without lock is marked, besides its colour.
void hatch(QPainter& painter, const QRectF& rect, const QColor& colour)
{
    QColor wash = colour;
    // A faint fill of the stroke colour under the strokes, so the stretch reads as marked even
    // between them.
    wash.setAlphaF(0.18);
    painter.fillRect(rect, wash);
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setPen(QPen(colour, 1.2));
    // Starting one rect height left of the rect lets the 45° strokes, each one height wide, also
    // cover the bottom-left corner; the clip cuts what lies outside.
    for (qreal x = rect.left() - rect.height(); x < rect.right(); x += HatchSpacing)
        painter.drawLine(QPointF(x, rect.bottom()), QPointF(x + rect.height(), rect.top()));
    painter.restore();
}

} // namespace

SignalPlot::SignalPlot(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SignalPlot::setHistory(const SignalHistory* samples)
{
    // The old arrival time belongs to the old history, so nowMs stops adding elapsed time until
    // the next sampleArrived. The pointer is read at every paint, so it must stay valid while it
    // is set.
    history = samples;
    arrivedAtMs = -1;
    update();
}

void SignalPlot::sampleArrived()
{
    // Remembers which sample the elapsed timer was started for.
    arrivedAtMs = history && !history->isEmpty() ? history->latest().atMs : -1;
    sinceArrival.start();
    update();
}

qint64 SignalPlot::nowMs() const
{
    if (!history || history->isEmpty())
        return 0;
    const qint64 latest = history->latest().atMs;
    // Example: if the latest sample is at 10000 ms, it is the one recorded on arrival, and 1500 ms
    // have elapsed, now is 11500. If a newer sample came without sampleArrived, now stays at that
    // sample's time.
    return arrivedAtMs == latest && sinceArrival.isValid() ? latest + sinceArrival.elapsed() : latest;
}

QColor SignalPlot::firstColour(const QPalette& palette)
{
    return isDark(palette) ? QColor(0x5c, 0xb8, 0xf0) : QColor(0x00, 0x60, 0xa8);
}

QColor SignalPlot::secondColour(const QPalette& palette)
{
    return isDark(palette) ? QColor(0xf0, 0xa0, 0x20) : QColor(0xb3, 0x4d, 0x00);
}

QColor SignalPlot::noLockColour(const QPalette& palette)
{
    return isDark(palette) ? QColor(0xff, 0x6b, 0x6b) : QColor(0xc0, 0x1c, 0x1c);
}

QSize SignalPlot::sizeHint() const
{
    // In line heights, so the plot grows with its font.
    const int line = fontMetrics().height();
    return {line * 36, line * 16};
}

QSize SignalPlot::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 20, line * 9};
}

void SignalPlot::changeEvent(QEvent* event)
{
    // Colours, tick label widths and therefore margins all derive from the palette and font.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(event);
}

// ---- the axes

SignalPlot::Axis SignalPlot::roundAxis(int low, int high)
{
    // Steps are tried smallest first, so the finest axis that reaches high wins.
    static const int steps[] = {2, 5, 10, 20, 25, 50, 100};
    for (int step : steps) {
        // floor also rounds negative values down: low -7 with step 2 gives -8.
        const int from = int(std::floor(double(low) / step)) * step;
        // Example: low 19, high 41. Step 2 gives 18..26 and step 5 gives 15..35, both too short.
        // Step 10 gives 10..50 and is returned.
        if (from + Divisions * step >= high)
            return {from, from + Divisions * step, step};
    }
    // A range that even four steps of 100 cannot cover gets this axis, starting at low itself.
    return {low, low + Divisions * 100, 100};
}

// DAB: 0 to 100 %. FM: round values around the samples' range (a value on the frame would
// hide in it).
SignalPlot::Axis SignalPlot::firstAxis() const
{
    if (!history || history->band() != Band::Fm || history->isEmpty())
        return {0, 100, 25};
    // The samples' range widened by one on each side: samples between 20 and 40 give roundAxis(19,
    // 41), which is 10 to 50 in steps of 10.
    return roundAxis(history->minimumFirst() - 1, history->maximumFirst() + 1);
}

SignalPlot::Axis SignalPlot::secondAxis() const
{
    // With no samples yet, a fixed 0 to 40 dB axis keeps the layout steady.
    if (!history || history->isEmpty())
        return {0, 40, 10};
    return roundAxis(history->minimumSecond() - 1, history->maximumSecond() + 1);
}

namespace {

QString firstTick(bool fm, int value)
{
    return fm ? SignalPlot::tr("%1 dBµV").arg(value) : SignalPlot::tr("%1 %").arg(value);
}

QString secondTick(int value)
{
    return SignalPlot::tr("%1 dB").arg(value);
}

QString timeTick(int minutesAgo)
{
    return minutesAgo == 0 ? SignalPlot::tr("now") : SignalPlot::tr("−%1 min").arg(minutesAgo);
}

} // namespace

SignalPlot::Margins SignalPlot::margins() const
{
    const QFontMetrics metrics = fontMetrics();
    const bool fm = history && history->band() == Band::Fm;
    const Axis first = firstAxis();
    Margins result;
    // The left margin fits the widest tick label, whose width varies with the digits and the unit.
    for (int value = first.low; value <= first.high; value += first.step)
        result.left = qMax(result.left, textWidth(metrics, firstTick(fm, value)));
    result.left += 2 * Gap;
    // Same condition as paintEvent's SNR axis; without it only padding is kept on the right.
    if (fm && history->hasSecond()) {
        const Axis second = secondAxis();
        for (int value = second.low; value <= second.high; value += second.step)
            result.right = qMax(result.right, textWidth(metrics, secondTick(value)));
        result.right += 2 * Gap;
    } else {
        result.right = 2 * Gap;
    }
    // The top margin is the legend's row. The bottom margin holds the time labels, which start Gap
    // below the frame.
    result.top = metrics.height() * 2;
    result.bottom = metrics.height() + 2 * Gap;
    return result;
}

QRect SignalPlot::plotArea() const
{
    const Margins m = margins();
    return rect().adjusted(m.left, m.top, -m.right, -m.bottom);
}

// ---- drawing

namespace {

qreal xOf(const QRectF& area, qint64 atMs, qint64 nowMs)
{
    const qint64 from = nowMs - SignalHistory::SpanMs;
    // now maps to the right edge and now − SpanMs to the left edge. Older times land left of the
    // area, where they are clipped or clamped.
    return area.left() + area.width() * qreal(atMs - from) / qreal(SignalHistory::SpanMs);
}

} // namespace

void SignalPlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QPalette& colours = palette();
    const QRect area = plotArea();
    // A widget smaller than its margins draws nothing at all, legend included.
    if (area.width() <= 0 || area.height() <= 0)
        return;
    const bool fm = history && history->band() == Band::Fm;
    const bool drawn = history && !history->isEmpty();
    const qint64 now = nowMs();

    painter.fillRect(area, colours.color(QPalette::Base));
    // Hatching goes first so that the grid, frame and curves lie over it.
    if (drawn)
        drawNoLock(painter, area, now);
    const Axis first = firstAxis();
    // The first axis alone sits on the left and draws the grid.
    drawValueAxis(painter, area, first, true, true);
    // A tuner that measures no SNR has no SNR curve.
    const bool snr = fm && history->hasSecond();
    if (snr)
        drawValueAxis(painter, area, secondAxis(), false, false);
    drawTimeAxis(painter, area);
    painter.setPen(QPen(colours.color(QPalette::Text), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5));
    if (drawn) {
        painter.save();
        // Keeps samples older than the span, and the width of the pen, inside the frame.
        painter.setClipRect(area);
        drawSeries(painter, area, first, false, firstColour(colours), now);
        if (snr)
            drawSeries(painter, area, secondAxis(), true, secondColour(colours), now);
        painter.restore();
    }
    // The legend fills the top margin, starting flush with the plot area.
    drawLegend(painter, QRect(area.left(), 0, width() - area.left(), area.top()));
}

void SignalPlot::drawLegend(QPainter& painter, const QRect& row) const
{
    struct Entry {
        QString text;
        QColor colour;
        bool hatched = false;
    };
    const QPalette& colours = palette();
    const bool fm = history && history->band() == Band::Fm;
    QVector<Entry> entries;
    if (fm) {
        entries.append({tr("RSSI (dBµV)"), firstColour(colours), false});
        if (history->hasSecond())
            entries.append({tr("SNR (dB)"), secondColour(colours), false});
        // Named only while such a time lies in the plot.
        if (history->notReceivedMs(nowMs()) > 0)
            entries.append({tr("Not received"), noLockColour(colours), true});
    } else {
        entries.append({tr("FIC quality (%)"), firstColour(colours), false});
        entries.append({tr("No lock"), noLockColour(colours), true});
    }
    const QFontMetrics metrics = fontMetrics();
    // A swatch is one and a half line heights wide.
    const int swatch = metrics.height() * 3 / 2;
    const qreal middle = row.top() + row.height() / 2.0;
    int x = row.left();
    for (const Entry& entry : qAsConst(entries)) {
        if (entry.hatched) {
            const qreal height = metrics.height() * 0.8;
            hatch(painter, QRectF(x, middle - height / 2, swatch, height), entry.colour);
        } else {
            painter.setPen(QPen(entry.colour, LineWidth, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(x, middle), QPointF(x + swatch, middle));
        }
        x += swatch + Gap;
        const int width = textWidth(metrics, entry.text);
        painter.setPen(colours.color(QPalette::WindowText));
        painter.drawText(QRect(x, row.top(), width + 1, row.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         entry.text);
        // Entries are set apart by three Gaps, so that each swatch stays close to its own label.
        x += width + 3 * Gap;
    }
}

void SignalPlot::drawValueAxis(QPainter& painter, const QRect& area, const Axis& axis, bool left,
                               bool grid) const
{
    const QPalette& colours = palette();
    const QFontMetrics metrics = fontMetrics();
    const bool fm = history && history->band() == Band::Fm;
    QColor gridColour = colours.color(QPalette::Text);
    gridColour.setAlphaF(0.15);
    const QRectF areaF(area);
    for (int value = axis.low; value <= axis.high; value += axis.step) {
        // axis.high maps to the top and axis.low to the bottom. On a 10 to 50 axis, 20 lies (50 −
        // 20) / 40 = three quarters of the way down.
        const qreal y = areaF.top() + areaF.height() * qreal(axis.high - value) / qreal(axis.high - axis.low);
        // The end values lie on the frame, which draws them.
        if (grid && value != axis.low && value != axis.high) {
            painter.setPen(QPen(gridColour, 1.0));
            painter.drawLine(QPointF(areaF.left(), y), QPointF(areaF.right(), y));
        }
        const QString text = left ? firstTick(fm, value) : secondTick(value);
        const int height = metrics.height();
        // The left label ends Gap before the area, aligned right. The right label starts Gap past
        // the area's last pixel column, because QRect::right is one less than left + width.
        const QRect box = left ? QRect(0, int(y) - height / 2, area.left() - Gap, height)
                               : QRect(area.right() + Gap + 1, int(y) - height / 2, width() - area.right() - Gap, height);
        painter.setPen(colours.color(QPalette::WindowText));
        painter.drawText(box, (left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
    }
}

void SignalPlot::drawTimeAxis(QPainter& painter, const QRect& area) const
{
    const QPalette& colours = palette();
    const QFontMetrics metrics = fontMetrics();
    const int minutes = int(SignalHistory::SpanMs / 60000);
    int widest = 0;
    for (int ago = 0; ago <= minutes; ++ago)
        widest = qMax(widest, textWidth(metrics, timeTick(ago)));
    // Every minute when there is room for its label, else only both ends.
    const bool everyMinute = area.width() / minutes > widest + 2 * Gap;
    QColor gridColour = colours.color(QPalette::Text);
    gridColour.setAlphaF(0.15);
    const QRectF areaF(area);
    for (int ago = minutes; ago >= 0; --ago) {
        const qreal x = areaF.left() + areaF.width() * qreal(minutes - ago) / qreal(minutes);
        // Inner minutes always get a grid line; the ends are drawn by the frame.
        if (ago != 0 && ago != minutes) {
            painter.setPen(QPen(gridColour, 1.0));
            painter.drawLine(QPointF(x, areaF.top()), QPointF(x, areaF.bottom()));
            if (!everyMinute)
                continue;
        }
        // The ends start and end at the frame, clear of the value axes' labels.
        const QString text = timeTick(ago);
        // Two spare pixels so rounding does not clip the text.
        const int width = textWidth(metrics, text) + 2;
        const int left = ago == minutes ? area.left() : ago == 0 ? area.right() + 1 - width : int(x) - width / 2;
        painter.setPen(colours.color(QPalette::WindowText));
        painter.drawText(QRect(left, area.bottom() + Gap, width, metrics.height()), Qt::AlignCenter, text);
    }
}

// A sample without lock (DAB) or a gap marks the time until the next sample (or now).
void SignalPlot::drawNoLock(QPainter& painter, const QRect& area, qint64 now) const
{
    const QVector<SignalSample>& samples = history->samples();
    const bool fm = history->band() == Band::Fm;
    // FM marks samples that were not received, DAB samples without lock.
    auto marked = [fm](const SignalSample& sample) { return fm ? !sample.received : !sample.locked; };
    const QRectF areaF(area);
    const QColor colour = noLockColour(palette());
    int i = 0;
    while (i < samples.size()) {
        if (!marked(samples.at(i))) {
            ++i;
            continue;
        }
        const qint64 from = samples.at(i).atMs;
        // The whole run of marked samples becomes one hatched stretch.
        while (i < samples.size() && marked(samples.at(i)))
            ++i;
        // The run lasts until the next unmarked sample, or until now when it reaches the newest
        // sample.
        const qint64 to = i < samples.size() ? samples.at(i).atMs : now;
        // Clamped to the left edge because a run can begin before the span.
        const qreal left = qMax(areaF.left(), xOf(areaF, from, now));
        // At least a few pixels: a lock lost a moment ago is seen at once.
        const qreal right = qMax(xOf(areaF, to, now), left + 3.0);
        hatch(painter, QRectF(left, areaF.top(), right - left, areaF.height()), colour);
    }
}

void SignalPlot::drawSeries(QPainter& painter, const QRect& area, const Axis& axis, bool second,
                            const QColor& colour, qint64 now) const
{
    const QVector<SignalSample>& samples = history->samples();
    const QRectF areaF(area);
    auto yOf = [&](int value) {
        return areaF.top() + areaF.height() * qreal(axis.high - value) / qreal(axis.high - axis.low);
    };
    // The newest value holds until now; a single sample is a short stroke, not nothing. A gap
    // ends the line; the next sample starts it again.
    const qreal end = xOf(areaF, now, now);
    QPainterPath line;
    qreal y = 0;
    bool drawing = false;
    for (const SignalSample& sample : samples) {
        const qreal x = xOf(areaF, sample.atMs, now);
        // A missing sample, or an unmeasured SNR, ends the line at that sample's time, still at
        // the previous value.
        if (!sample.received || (second && !sample.secondMeasured)) {
            if (drawing)
                line.lineTo(x, y);
            drawing = false;
            continue;
        }
        const qreal next = yOf(valueOf(sample, second));
        if (!drawing) {
            // A start at now is moved 4 pixels left so that a lone newest sample still shows as a
            // stroke.
            line.moveTo(qMin(x, end - 4.0), next);
        } else {
            // The step: level at the old value until this sample's time, then straight up or down
            // to its value.
            line.lineTo(x, y);
            line.lineTo(x, next);
        }
        drawing = true;
        y = next;
    }
    if (drawing)
        line.lineTo(end, y);
    // Flat caps and miter joins keep the steps' corners square.
    painter.setPen(QPen(colour, LineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);
}
