// Radio > Tune to frequency…: an FM frequency typed in MHz ("98.5", "98,5", "98.55") or
// kHz ("98550"), checked as it is typed; OK tunes it, whether or not a scan found it.
#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

class TuneFrequencyDialog : public QDialog
{
    Q_OBJECT

public:
    // Starts with `kHz` filled in (0: empty).
    explicit TuneFrequencyDialog(quint32 kHz, QWidget* parent = nullptr);

    // The frequency typed, in kHz; 0 while the text is none.
    quint32 frequency() const { return typed; }

private:
    void check(const QString& text);

    QLineEdit* edit;
    QLabel* message;
    QDialogButtonBox* buttons;
    quint32 typed = 0;
};
