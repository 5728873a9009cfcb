#include "ui/typedtimeedit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

TypedTimeEdit::TypedTimeEdit(QWidget* parent) : QTimeEdit(parent)
{
}

QTime TypedTimeEdit::typedTime(const QString& text)
{
    // Hours, then minutes after ":", "." or "h" (or straight after two digits of hours), then
    // perhaps AM or PM as "a", "am", "a.m." in either case.
    static const QRegularExpression time(
        QStringLiteral("^\\s*(\\d{1,2}?)(?:\\s*[:.h]?\\s*(\\d{2}))?\\s*(?:([ap])\\.?\\s*(?:m\\.?)?)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = time.match(text);
    if (!match.hasMatch())
        return QTime();
    int hour = match.captured(1).toInt();
    const int minute = match.captured(2).toInt();
    const QString half = match.captured(3).toLower();
    if (!half.isEmpty()) {
        if (hour < 1 || hour > 12)
            return QTime();
        hour = hour % 12 + (half == QLatin1String("p") ? 12 : 0);
    }
    return QTime(hour, minute);
}

QValidator::State TypedTimeEdit::validate(QString& input, int& position) const
{
    if (!typing)
        return QTimeEdit::validate(input, position);
    if (typedTime(input).isValid())
        return QValidator::Acceptable;
    // On its way to a time: digits, separators and the letters of AM and PM.
    static const QRegularExpression partial(QStringLiteral("^[\\d\\s:.hapm]{0,12}$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return partial.match(input).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
}

QDateTime TypedTimeEdit::dateTimeFromText(const QString& text) const
{
    const QTime typed = typing ? typedTime(text) : QTime();
    return typed.isValid() ? QDateTime(date(), typed) : QTimeEdit::dateTimeFromText(text);
}

void TypedTimeEdit::keyPressEvent(QKeyEvent* event)
{
    const bool printable = !event->text().isEmpty() && event->text().at(0).isPrint()
        && !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    const bool editing = printable || event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    // The first character typed replaces what the field shows.
    if (printable && !typing) {
        typing = true;
        lineEdit()->selectAll();
    }
    if (typing && editing) {
        // Past the sections' own handling, which would take ":" and " " as moves between them.
        QAbstractSpinBox::keyPressEvent(event);
        return;
    }
    if (typing)
        endTyping();
    QTimeEdit::keyPressEvent(event);
}

void TypedTimeEdit::focusOutEvent(QFocusEvent* event)
{
    if (typing)
        endTyping();
    QTimeEdit::focusOutEvent(event);
}

void TypedTimeEdit::endTyping()
{
    interpretText();
    typing = false;
}
