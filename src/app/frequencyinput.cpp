#include "app/frequencyinput.h"

#include "device/bandplan.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace FrequencyInput {
namespace {

// The texts of this file, in the translations under "FrequencyInput" (lupdate finds them by tr).
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FrequencyInput)
};

} // namespace

Parsed parseFm(const QString& typed)
{
    static const QRegularExpression form(
        QStringLiteral("^\\s*(\\d{1,6})(?:[.,](\\d{1,6}))?\\s*(mhz|khz)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    Parsed parsed;
    const QRegularExpressionMatch match = form.match(typed);
    if (!match.hasMatch()) {
        parsed.error = Texts::tr("Type a frequency in MHz, such as 98.5.");
        return parsed;
    }
    const QString whole = match.captured(1);
    QString fraction = match.captured(2);
    const QString unit = match.captured(3).toLower();
    // A whole number of more than three digits, or one given in kHz, is in kHz; anything
    // else in MHz. The fraction is counted in kHz exactly, without floating point.
    const bool inKilohertz = unit == QLatin1String("khz") || (unit.isEmpty() && fraction.isEmpty() && whole.size() > 3);
    quint64 kHz = 0;
    if (inKilohertz) {
        if (!fraction.isEmpty()) {
            parsed.error = Texts::tr("Type a frequency in MHz, such as 98.5.");
            return parsed;
        }
        kHz = whole.toULongLong();
    } else {
        while (fraction.size() < 3)
            fraction.append(QLatin1Char('0'));
        // Digits below one kHz are fine as long as they are zeros.
        if (fraction.mid(3).count(QLatin1Char('0')) != fraction.size() - 3) {
            parsed.error = Texts::tr("FM stations lie on steps of 50 kHz, such as 98.55 MHz.");
            return parsed;
        }
        kHz = whole.toULongLong() * 1000 + fraction.left(3).toULongLong();
    }
    if (kHz < FmBandStart || kHz > FmBandEnd) {
        parsed.error = Texts::tr("FM goes from 87.5 to 108 MHz.");
        return parsed;
    }
    if (kHz % FmRaster != 0) {
        parsed.error = Texts::tr("FM stations lie on steps of 50 kHz, such as 98.55 MHz.");
        return parsed;
    }
    parsed.kHz = quint32(kHz);
    return parsed;
}

} // namespace FrequencyInput
