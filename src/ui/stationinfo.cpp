/*
 * Builds the station information window from the RadioSession. refresh collects label and value
 * pairs for the chosen DAB or FM station while its band's page is live, and rebuilds the form only
 * when that list differs from the one shown. It runs on the session's tuner, now-playing and
 * programme-type-table signals and on every show. While hidden it does nothing, unless no rows
 * have been shown yet.
 */
#include "ui/stationinfo.h"

#include "app/radiosession.h"
#include "ui/growtofit.h"
#include "ui/closeshortcuts.h"
#include "ui/language.h"

#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// A value wraps only after its commas (between alternate frequencies), never inside one of
// its parts ("9:04 PM", "91.3 MHz", "Carries traffic announcements").
QString wrappedOnlyAfterCommas(const QString& value)
{
    // Example: "91.3 MHz, 94.1 MHz" splits into two parts whose inner spaces become no-break
    // spaces, so a line can break only after the comma.
    QStringList parts = value.split(QStringLiteral(", "));
    for (QString& part : parts)
        part.replace(QLatin1Char(' '), QChar::Nbsp);
    return parts.join(QStringLiteral(", "));
}

} // namespace

StationInfoWindow::StationInfoWindow(RadioSession* session, QWidget* parent)
    : QWidget(parent, Qt::Window), session(session), form(new QFormLayout), nothing(new QLabel(this))
{
    setObjectName(QStringLiteral("stationInfoWindow"));
    setWindowTitle(tr("Station information"));
    nothing->setObjectName(QStringLiteral("nothingPlaying"));
    nothing->setText(tr("Nothing plays."));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(nothing);
    layout->addStretch();
    new GrowToFit(this);
    addCloseShortcuts(this);
    connect(session, &RadioSession::tunerChanged, this, &StationInfoWindow::refresh);
    connect(session, &RadioSession::nowPlayingChanged, this, &StationInfoWindow::refresh);
    connect(session, &RadioSession::programmeTypeTableChanged, this, &StationInfoWindow::refresh);
    refresh();
}

void StationInfoWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A hidden window skips refresh, so showing it brings the rows up to date.
    refresh();
}

// Rows are made anew only when what they say changed; a hidden window does no work.
void StationInfoWindow::refresh()
{
    if (!isVisible() && !shown.isEmpty())
        return;
    QList<QPair<QString, QString>> rows;
    auto add = [&rows](const QString& what, const QString& value) {
        if (!value.isEmpty())
            rows.append({what, value});
    };
    const TunedStation& chosen = session->chosenStation();
    const NowPlaying& decoded = session->nowPlaying();
    // Rows come only while the chosen station's band has a live page; otherwise the list stays
    // empty and "Nothing plays." is shown.
    const bool live = chosen.isValid() && session->pageIsLive(chosen.band);
    if (live && chosen.band == Band::Dab) {
        add(tr("Station"), session->stationName());
        add(tr("Ensemble"), session->ensembleLabel());
        const int channel = dabChannelAt(chosen.frequency);
        // The frequency is in kHz and is shown in MHz with three decimals and the locale's decimal
        // sign.
        const QString megahertz = QLocale().toString(chosen.frequency / 1000.0, 'f', 3);
        // A frequency with no channel in the table (dabChannelAt below 0) shows its MHz alone.
        add(tr("Channel"), channel >= 0 ? tr("%1, %2 MHz").arg(QString::fromLatin1(dab_frequency_list[channel].name), megahertz)
                                        : tr("%1 MHz").arg(megahertz));
        if (chosen.serviceIdValid)
            add(tr("Service ID"), QString::number(chosen.serviceId, 16).toUpper());
        if (chosen.componentIdValid)
            add(tr("Component"), QString::number(chosen.componentId));
    } else if (live && chosen.band == Band::Fm) {
        add(tr("Frequency"), fmFrequencyText(chosen.frequency));
        add(tr("Programme name"), decoded.completeProgrammeServiceName.trimmed());
        if (decoded.hasProgrammeIdentification)
            add(tr("PI code"), QStringLiteral("%1").arg(decoded.programmeIdentification, 4, 16, QLatin1Char('0')).toUpper());
        add(tr("Programme type"), programmeTypeText(session->programmeTypeName()));
        if (decoded.trafficProgramme)
            add(tr("Traffic"), decoded.trafficAnnouncement ? tr("Traffic announcement now")
                                                           : tr("Carries traffic announcements"));
        QStringList alternates;
        for (quint32 kHz : decoded.alternateFrequencies)
            alternates.append(fmFrequencyText(kHz));
        add(tr("Alternate frequencies"), alternates.join(QStringLiteral(", ")));
        if (decoded.clockTime.isValid())
            add(tr("Station's clock"), QLocale().toString(decoded.clockTime, QLocale::ShortFormat));
    }
    // An unchanged list is kept, but an empty list still passes while "Nothing plays." is hidden,
    // so that label gets shown.
    if (rows == shown && (!rows.isEmpty() || !nothing->isHidden()))
        return;
    shown = rows;
    // Every row is removed and made anew; removeRow deletes the value labels with it.
    while (form->rowCount() > 0)
        form->removeRow(0);
    for (const auto& row : qAsConst(shown)) {
        auto* value = new QLabel(wrappedOnlyAfterCommas(row.second));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        value->setWordWrap(true);
        // The accessible name pairs the label with the value as built, without the no-break
        // spaces.
        value->setAccessibleName(row.first + QStringLiteral(": ") + row.second);
        form->addRow(row.first + QLatin1Char(':'), value);
    }
    nothing->setVisible(shown.isEmpty());
    // Longer values widen the open window as far as half the screen; beyond that they wrap,
    // and the window grows in height (GrowToFit).
    if (isVisible()) {
        // Without a screen the cap is the current width, so the window does not widen.
        const int widest = screen() ? screen()->availableGeometry().width() / 2 : width();
        const int wanted = qMin(sizeHint().width(), widest);
        // The width only grows here; shorter rows never narrow the window.
        if (wanted > width())
            resize(wanted, height());
    }
}
