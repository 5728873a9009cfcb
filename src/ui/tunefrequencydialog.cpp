/*
 * Lets the user type an FM frequency. Every change of the text runs check. check parses the text
 * with FrequencyInput::parseFm and keeps its kHz in typed for frequency(). It enables Tune only
 * for a valid value, and shows either the frequency to be tuned or the parser's error.
 */
#include "ui/tunefrequencydialog.h"

#include "app/frequencyinput.h"
#include "stations/stationvalues.h"
#include "ui/growtofit.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TuneFrequencyDialog::TuneFrequencyDialog(quint32 kHz, QWidget* parent)
    : QDialog(parent), edit(new QLineEdit(this)), message(new QLabel(this)),
      buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("tuneFrequencyDialog"));
    setWindowTitle(tr("Tune to frequency"));
    edit->setObjectName(QStringLiteral("frequencyEdit"));
    edit->setPlaceholderText(tr("e.g. 98.5"));
    message->setObjectName(QStringLiteral("frequencyMessage"));
    message->setWordWrap(true);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Tune"));

    auto* form = new QFormLayout;
    form->addRow(tr("&FM frequency (MHz):"), edit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(message);
    layout->addWidget(buttons);
    // A reason two lines long (or three, in some languages) makes the dialog taller.
    new GrowToFit(this);

    connect(edit, &QLineEdit::textChanged, this, &TuneFrequencyDialog::check);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (kHz)
        edit->setText(fmFrequencyText(kHz).section(QLatin1Char(' '), 0, 0));
    edit->selectAll();
    // Called by hand for the case kHz is 0: then no textChanged fired, and the message and the
    // Tune button would stay unset.
    check(edit->text());
}

// The message says what will be tuned, or why nothing can be.
void TuneFrequencyDialog::check(const QString& text)
{
    const FrequencyInput::Parsed parsed = FrequencyInput::parseFm(text);
    typed = parsed.kHz;
    buttons->button(QDialogButtonBox::Ok)->setEnabled(parsed.isValid());
    if (text.trimmed().isEmpty())
        message->setText(tr("87.5 to 108 MHz"));
    else
        message->setText(parsed.isValid() ? tr("Tunes %1").arg(fmFrequencyText(parsed.kHz)) : parsed.error);
    message->setAccessibleName(message->text());
}
