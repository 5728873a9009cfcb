/*
 * Builds the program's action icons from code rather than image files. Each icon is a QIcon around
 * a PaintedIconEngine that holds a drawing function. At paint time the engine picks the ink from
 * the application palette, centres the largest square that fits the rect and scales the painter so
 * the drawing works in a unit square, then restores the painter. The drawings share the line()
 * pen, and only the speaker reads the state, to show muted.
 */
#include "ui/actionicons.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <functional>

namespace {

// Draws one picture into a square of side 1 (the painter is scaled to the icon's size).
using Drawing = std::function<void(QPainter& painter, const QColor& ink, QIcon::State state)>;

class PaintedIconEngine final : public QIconEngine
{
public:
    explicit PaintedIconEngine(Drawing drawing) : drawing(std::move(drawing)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPalette palette = QGuiApplication::palette();
        // Only Disabled mode takes the disabled ink; Normal, Active and Selected all draw in the
        // active WindowText colour.
        const QColor ink = palette.color(mode == QIcon::Disabled ? QPalette::Disabled
                                                                 : QPalette::Active,
                                         QPalette::WindowText);
        const qreal side = qMin(rect.width(), rect.height());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // For a 32 by 20 rect at the origin, side is 20 and the square starts at x 6, so the
        // picture sits centred.
        painter->translate(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2);
        painter->scale(side, side);
        drawing(*painter, ink, state);
        painter->restore();
    }

    // Drawn at the device pixel ratio of the painter that asks, so a 2x screen gets twice
    // the pixels.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap picture(size);
        // The pixmap starts transparent so that only the drawn shapes show.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return picture;
    }

    // The clone gets a copy of the same drawing function, so it draws alike.
    QIconEngine* clone() const override { return new PaintedIconEngine(drawing); }

private:
    Drawing drawing;
};

QPen line(const QColor& ink, qreal width = 0.07)
{
    // Widths are in units of the icon's side because the painter is scaled: 0.07 is 7 percent of
    // it.
    QPen pen(ink, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void drawSpeaker(QPainter& painter, const QColor& ink, QIcon::State state)
{
    QPainterPath body;
    body.moveTo(0.12, 0.38);
    body.lineTo(0.3, 0.38);
    body.lineTo(0.5, 0.18);
    body.lineTo(0.5, 0.82);
    body.lineTo(0.3, 0.62);
    body.lineTo(0.12, 0.62);
    body.closeSubpath();
    painter.setPen(line(ink));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(body);
    // The On state is muted, and it returns before the sound arcs are drawn.
    if (state == QIcon::On) {
        // Muted: a cross where the sound would be, and the speaker struck through.
        painter.drawLine(QPointF(0.64, 0.38), QPointF(0.88, 0.62));
        painter.drawLine(QPointF(0.64, 0.62), QPointF(0.88, 0.38));
        painter.setPen(line(QColor(210, 40, 40), 0.09));
        painter.drawLine(QPointF(0.08, 0.08), QPointF(0.92, 0.92));
        return;
    }
    // Angles are in sixteenths of a degree: each arc starts at -50 degrees and spans 100, so it
    // opens to the right of the speaker.
    painter.drawArc(QRectF(0.42, 0.34, 0.32, 0.32), -50 * 16, 100 * 16);
    painter.drawArc(QRectF(0.34, 0.2, 0.6, 0.6), -50 * 16, 100 * 16);
}

void drawChannelList(QPainter& painter, const QColor& ink, QIcon::State)
{
    painter.setPen(line(ink, 0.06));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(0.12, 0.1, 0.76, 0.8), 0.06, 0.06);
    for (int row = 0; row < 4; ++row) {
        const qreal y = 0.27 + row * 0.155;
        // The dot is filled with no outline, so the line pen is set again for each row's bar; the
        // rows fall at 0.27, 0.425, 0.58 and 0.735.
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawEllipse(QPointF(0.27, y), 0.045, 0.045);
        painter.setPen(line(ink, 0.06));
        painter.drawLine(QPointF(0.38, y), QPointF(0.76, y));
    }
}

// A triangle pointing left or right; with a bar at its point for a seek ("to the next station").
void drawArrow(QPainter& painter, const QColor& ink, bool right, bool bar)
{
    if (!right) {
        // Mirroring the unit square turns the right arrow into the left one; paint() restores the
        // painter afterwards, so the flip does not outlive this icon.
        painter.translate(1, 0);
        painter.scale(-1, 1);
    }
    QPainterPath triangle;
    // With a bar, the triangle is narrower and sits further left, leaving room for the bar at x
    // 0.78.
    triangle.moveTo(bar ? 0.2 : 0.3, 0.22);
    triangle.lineTo(bar ? 0.66 : 0.74, 0.5);
    triangle.lineTo(bar ? 0.2 : 0.3, 0.78);
    triangle.closeSubpath();
    painter.setPen(line(ink, 0.05));
    painter.setBrush(ink);
    painter.drawPath(triangle);
    if (bar)
        painter.drawLine(QPointF(0.78, 0.22), QPointF(0.78, 0.78));
}

void drawRadio(QPainter& painter, const QColor&, QIcon::State)
{
    // Fixed colours: the icon stands on title bars and task bars of any theme.
    painter.setPen(QPen(QColor(20, 40, 70), 0.03));
    painter.setBrush(QColor(40, 110, 190));
    painter.drawRoundedRect(QRectF(0.06, 0.26, 0.88, 0.62), 0.1, 0.1);
    painter.setPen(QPen(QColor(20, 40, 70), 0.04, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(0.3, 0.26), QPointF(0.72, 0.06));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(235, 242, 250));
    painter.drawEllipse(QPointF(0.32, 0.57), 0.17, 0.17);
    painter.setBrush(QColor(40, 110, 190));
    // A small disc in the body colour over the light one leaves a light ring.
    painter.drawEllipse(QPointF(0.32, 0.57), 0.06, 0.06);
    painter.setBrush(QColor(235, 242, 250));
    painter.drawRoundedRect(QRectF(0.56, 0.38, 0.3, 0.12), 0.03, 0.03);
    painter.drawEllipse(QPointF(0.64, 0.7), 0.06, 0.06);
    painter.drawEllipse(QPointF(0.8, 0.7), 0.06, 0.06);
}

} // namespace

namespace ActionIcons {

QIcon speaker()
{
    return QIcon(new PaintedIconEngine(drawSpeaker));
}

QIcon channelList()
{
    return QIcon(new PaintedIconEngine(drawChannelList));
}

QIcon stepDown()
{
    // The four arrow lambdas only fix the direction and the bar; they ignore the state.
    return QIcon(new PaintedIconEngine([](QPainter& painter, const QColor& ink, QIcon::State) {
        drawArrow(painter, ink, false, false);
    }));
}

QIcon stepUp()
{
    return QIcon(new PaintedIconEngine([](QPainter& painter, const QColor& ink, QIcon::State) {
        drawArrow(painter, ink, true, false);
    }));
}

QIcon seekDown()
{
    return QIcon(new PaintedIconEngine([](QPainter& painter, const QColor& ink, QIcon::State) {
        drawArrow(painter, ink, false, true);
    }));
}

QIcon seekUp()
{
    return QIcon(new PaintedIconEngine([](QPainter& painter, const QColor& ink, QIcon::State) {
        drawArrow(painter, ink, true, true);
    }));
}

QIcon application()
{
    // The installed icon of the desktop entry when the theme has it, else our own drawing.
    return QIcon::fromTheme(QStringLiteral("velmora-radio"), QIcon(new PaintedIconEngine(drawRadio)));
}

} // namespace ActionIcons
