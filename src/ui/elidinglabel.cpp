/*
 * Keeps the full text apart from what the QLabel shows, and cuts it again to the contents width
 * whenever the text, the size or the font changes.
 */
#include "ui/elidinglabel.h"

#include <QEvent>
#include <QFontMetrics>

namespace {

// The label is never narrower than this many average characters.
constexpr int ShortestCharacters = 8;

} // namespace

ElidingLabel::ElidingLabel(QWidget* parent) : QLabel(parent)
{
    // The Ignored horizontal policy lets layouts squeeze the label below its text's width.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidingLabel::setFullText(const QString& text)
{
    if (text == full)
        return;
    full = text;
    elide();
    // Makes the layout read the new sizeHint, which depends on the full text.
    updateGeometry();
}

QSize ElidingLabel::minimumSizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // Example: an average character 7 pixels wide gives 56 pixels, plus the left and right
    // margins.
    return QSize(metrics.averageCharWidth() * ShortestCharacters, metrics.height())
        + QSize(contentsMargins().left() + contentsMargins().right(),
                contentsMargins().top() + contentsMargins().bottom());
}

QSize ElidingLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // Asks for the whole text's width, so it shows uncut wherever the layout has room.
    return QSize(qMax(metrics.horizontalAdvance(full), minimumSizeHint().width()), metrics.height())
        + QSize(contentsMargins().left() + contentsMargins().right(),
                contentsMargins().top() + contentsMargins().bottom());
}

void ElidingLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidingLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        elide();
}

void ElidingLabel::elide()
{
    const int width = contentsRect().width();
    const QString shown = fontMetrics().elidedText(full, Qt::ElideRight, width);
    // The tooltip carries the full text only when something was cut, and is cleared otherwise.
    setToolTip(shown != full ? full : QString());
    if (QLabel::text() != shown)
        QLabel::setText(shown);
}
