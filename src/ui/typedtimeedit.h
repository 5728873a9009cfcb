// A time field that takes a time typed over it whole: "9:30 PM", "9:30pm", "930p", "21:30",
// "6.15". Qt's time field edits one section at a time, and in the 12-hour format it loses
// what was typed (a space clears AM/PM, "21" becomes 2 AM): so once the listener types, the
// field holds their text as it is and reads it as one time at Enter or when the field loses
// the focus (a text that is no time leaves the time as it was). The arrow keys and the wheel
// step its sections as before.
#pragma once

#include <QTime>
#include <QTimeEdit>

class TypedTimeEdit : public QTimeEdit
{
    Q_OBJECT

public:
    explicit TypedTimeEdit(QWidget* parent = nullptr);

    // The time a typed text means (hours and minutes, with or without AM/PM), or an invalid one.
    static QTime typedTime(const QString& text);

protected:
    QValidator::State validate(QString& input, int& position) const override;
    QDateTime dateTimeFromText(const QString& text) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void endTyping();

    bool typing = false;  // the text is what the listener typed, not yet read
};
