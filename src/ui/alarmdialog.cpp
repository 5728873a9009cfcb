/*
 * Builds the alarm dialog from the alarm clock's current setting, offers the stations the view
 * model can show, and hands the fields back to the alarm clock on OK. The constructor fills the
 * widgets, selects the saved station and time, and then connects every field to showNext, so the
 * line under the form always says when the alarm rings next. setting() reads the widgets into an
 * AlarmSetting, and accept() passes it to AlarmClock::set before closing, so Cancel leaves the
 * alarm untouched.
 */
#include "ui/alarmdialog.h"

#include "stations/radioviewmodel.h"
#include "ui/typedtimeedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

AlarmDialog::AlarmDialog(AlarmClock* alarm, RadioViewModel* stations, QWidget* parent)
    : QDialog(parent), alarm(alarm)
{
    setWindowTitle(tr("Alarm"));
    setObjectName(QStringLiteral("alarmDialog"));
    const AlarmSetting current = alarm->setting();

    on = new QCheckBox(tr("&Wake me with the radio"), this);
    on->setObjectName(QStringLiteral("alarmOn"));
    station = new QComboBox(this);
    station->setObjectName(QStringLiteral("alarmStation"));
    station->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    station->setMinimumContentsLength(20);
    time = new TypedTimeEdit(this);
    time->setObjectName(QStringLiteral("alarmTime"));
    // Hours and minutes, in the listener's way of writing them.
    QString format = QLocale().timeFormat(QLocale::ShortFormat);
    // Drops the seconds from the short format, whether the locale separates them with a colon or a
    // dot: "HH:mm:ss" becomes "HH:mm".
    format.remove(QStringLiteral(":ss")).remove(QStringLiteral(".ss"));
    time->setDisplayFormat(format);
    daily = new QRadioButton(tr("Every &day"), this);
    daily->setObjectName(QStringLiteral("alarmDaily"));
    once = new QRadioButton(tr("&Once"), this);
    once->setObjectName(QStringLiteral("alarmOnce"));
    next = new QLabel(this);
    next->setObjectName(QStringLiteral("alarmNext"));

    auto* repeat = new QHBoxLayout;
    repeat->addWidget(daily);
    repeat->addWidget(once);
    repeat->addStretch();
    auto* form = new QFormLayout;
    form->addRow(tr("&Station:"), station);
    form->addRow(tr("&Time:"), time);
    form->addRow(tr("Repeat:"), repeat);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(on);
    layout->addLayout(form);
    layout->addWidget(next);
    layout->addWidget(buttons);

    fillStations(stations);
    // findData gives -1 when the saved station is no longer offered, and qMax turns that into the
    // first entry.
    const int shown = station->findData(current.station.toText());
    station->setCurrentIndex(qMax(0, shown));
    // An unset time shows as 07:00, and the next line also selects Every day for it.
    time->setTime(current.time.isValid() ? current.time : QTime(7, 0));
    (current.daily || !current.time.isValid() ? daily : once)->setChecked(true);
    // Without stations there is nothing to wake up to.
    const bool hasStations = station->count() > 0;
    // A saved alarm with no station to play opens unchecked, and the box cannot be ticked.
    on->setChecked(current.on && hasStations);
    on->setEnabled(hasStations);
    if (!hasStations)
        on->setToolTip(tr("Scan for stations first: the alarm plays a station of the list"));

    connect(on, &QCheckBox::toggled, this, &AlarmDialog::showNext);
    connect(time, &QTimeEdit::timeChanged, this, &AlarmDialog::showNext);
    connect(daily, &QRadioButton::toggled, this, &AlarmDialog::showNext);
    // Choosing a time or a station means the alarm is wanted.
    connect(time, &QTimeEdit::timeChanged, on, [this] { on->setChecked(on->isEnabled()); });
    // activated fires only on the listener's choice, not on the programmatic selection above, and
    // both ticking lambdas are connected after the fields were set, so opening the dialog ticks
    // nothing; setChecked(isEnabled()) keeps the box off when there are no stations.
    connect(station, QOverload<int>::of(&QComboBox::activated), on, [this] { on->setChecked(on->isEnabled()); });
    // Fills the line once for the values just set, since the connections only react to later
    // changes.
    showNext();
}

// The favourites first, then the DAB services and the FM stations as the list orders them.
void AlarmDialog::fillStations(RadioViewModel* stations)
{
    // The keys are gathered in display order first, and duplicates are dropped below.
    const StationList* list = stations->stations();
    QVector<StationKey> keys = list->favourites();
    for (const DabEnsemble& ensemble : list->ensembles()) {
        for (const DabService& service : ensemble.services)
            keys.append(StationKey::dab(ensemble.frequency, service.serviceId));
    }
    for (const FmStation& fm : list->stations())
        keys.append(StationKey::fmStation(fm.frequency));
    for (const StationKey& key : qAsConst(keys)) {
        const QString text = key.toText();
        // A favourite is also listed among the ensembles or FM stations; skipping any key already
        // added keeps only its first place, at the top.
        if (station->findData(text) >= 0)
            continue;
        // Keys the view model has no row for are left out, so the combo box may hold fewer entries
        // than keys.
        const QModelIndex row = stations->indexOf(key);
        if (row.isValid())
            station->addItem(row.data(Qt::DisplayRole).toString(), text);
    }
}

AlarmSetting AlarmDialog::setting() const
{
    AlarmSetting chosen;
    chosen.on = on->isChecked();
    // Reads back the key text that fillStations stored as each item's data.
    chosen.station = StationKey::fromText(station->currentData().toString());
    chosen.time = time->time();
    chosen.daily = daily->isChecked();
    return chosen;
}

void AlarmDialog::showNext()
{
    if (!on->isChecked()) {
        next->setText(tr("The alarm is off."));
        return;
    }
    // Uses the alarm clock's own now, not the system clock, so the text follows the same time the
    // alarm goes by.
    const QDateTime now = alarm->now();
    const QDateTime due = AlarmClock::nextOccurrence(time->time(), now);
    const QString at = AlarmClock::timeText(due.time());
    // Any due date other than today's is worded as tomorrow.
    next->setText(due.date() == now.date() ? tr("It rings today at %1.").arg(at) : tr("It rings tomorrow at %1.").arg(at));
}

void AlarmDialog::accept()
{
    // The alarm is changed only here, so Cancel or closing the dialog leaves it as it was.
    alarm->set(setting());
    QDialog::accept();
}
