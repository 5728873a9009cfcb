/*
 * Builds the Signal window and keeps it in step with the radio session only while the window is
 * shown. showEvent and hideEvent call watch(), which turns the session's signal watching on or off
 * and connects to its sample, tuner and now-playing signals; the connections are kept in a list so
 * that hiding breaks exactly those. showState chooses between the message page and the live page
 * and names the station, while showSamples fills the large values, their ranges and the
 * screen-reader texts from the session's history. A one-second timer refreshes the values and
 * redraws the plot between samples, and stops itself once the live page is no longer current.
 */
#include "ui/signalwindow.h"

#include "app/radiosession.h"
#include "common/logging.h"
#include "stations/stationvalues.h"
#include "ui/closeshortcuts.h"
#include "ui/signalplot.h"

#include <QByteArray>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHideEvent>
#include <QLabel>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// How much larger than the window's font the current values are: readable from across the room.
constexpr qreal ValueScale = 3.0;
// The message shown while nothing plays is twice the window's font; the captions, the ranges and
// the station name are a quarter larger.
constexpr qreal MessageScale = 2.0;
constexpr qreal RangeScale = 1.25;
// The clock tick's interval: while no sample comes, the plot's right edge and the spoken durations
// move on once a second.
constexpr int TickMs = 1000;

// Where the window was when it was last closed, for the next one opened while the program
// runs (the same window keeps its place anyway).
QByteArray& keptGeometry()
{
    // One for the whole program, empty until a window is first hidden by the program; while it is
    // empty a new window opens at its size hint.
    static QByteArray geometry;
    return geometry;
}

// A label is repainted, and a screen reader told, only when what it says changes.
void setText(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

// Like setText, for the accessible name and description: each is set only when it differs, so the
// refresh on every tick sets nothing when nothing changed.
void describe(QWidget* widget, const QString& name, const QString& description)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

// A font given in points is scaled in points, one given in pixels (pointSizeF is then -1) in
// pixels: 10 pt times ValueScale gives 30 pt, 13 px times RangeScale gives 16.25, rounded to 16
// px.
QFont scaled(const QFont& base, qreal factor, bool bold)
{
    QFont font = base;
    if (base.pointSizeF() > 0)
        font.setPointSizeF(base.pointSizeF() * factor);
    else
        font.setPixelSize(qRound(base.pixelSize() * factor));
    font.setBold(bold);
    return font;
}

// The object name lets the label be found by name; the text is left-aligned and centred vertically
// unless told otherwise.
QLabel* newLabel(const char* name, QWidget* parent, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(alignment);
    return label;
}

// Rounds to the nearest second, half up: 59 499 ms gives "59 s", 59 500 ms gives 60 s, shown as "1
// min 0 s", and 125 400 ms gives "2 min 5 s".
QString durationText(qint64 ms)
{
    const qint64 seconds = (ms + 500) / 1000;
    if (seconds < 60)
        return SignalWindow::tr("%1 s").arg(seconds);
    return SignalWindow::tr("%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
}

} // namespace

// Both pages are built once here; showState later only switches between them.
SignalWindow::SignalWindow(RadioSession* session, QWidget* parent)
    : QWidget(parent, Qt::Window), session(session)
{
    setObjectName(QStringLiteral("signalWindow"));
    setWindowTitle(tr("Signal"));
    // Like the channel list and the history: an open Signal window does not keep the program
    // running.
    setAttribute(Qt::WA_QuitOnClose, false);

    stationLabel = newLabel("stationLabel", this);
    contents = new QStackedWidget(this);
    contents->setObjectName(QStringLiteral("contents"));

    auto* messagePage = new QWidget(contents);
    messagePage->setObjectName(QStringLiteral("messagePage"));
    messageLabel = newLabel("messageLabel", messagePage, Qt::AlignCenter);
    hintLabel = newLabel("hintLabel", messagePage, Qt::AlignCenter);
    hintLabel->setWordWrap(true);
    auto* messageLayout = new QVBoxLayout(messagePage);
    messageLayout->addStretch(1);
    messageLayout->addWidget(messageLabel);
    messageLayout->addWidget(hintLabel);
    messageLayout->addStretch(1);

    livePage = new QWidget(contents);
    livePage->setObjectName(QStringLiteral("livePage"));
    firstCaption = newLabel("firstCaption", livePage);
    firstValue = newLabel("firstValue", livePage);
    firstRange = newLabel("firstRange", livePage);
    secondCaption = newLabel("secondCaption", livePage);
    secondValue = newLabel("secondValue", livePage);
    secondRange = newLabel("secondRange", livePage);
    plot = new SignalPlot(livePage);
    plot->setObjectName(QStringLiteral("signalPlot"));
    // The plot reads the session's history directly, so the session outliving this window keeps
    // that pointer valid.
    plot->setHistory(&session->signalHistory());
    plot->setAccessibleName(tr("Signal over the last five minutes"));
    // Two columns of equal stretch, RSSI or FIC quality on the left and SNR or lock on the right,
    // with caption, value and range in rows 0 to 2.
    auto* values = new QGridLayout;
    values->addWidget(firstCaption, 0, 0);
    values->addWidget(firstValue, 1, 0);
    values->addWidget(firstRange, 2, 0);
    values->addWidget(secondCaption, 0, 1);
    values->addWidget(secondValue, 1, 1);
    values->addWidget(secondRange, 2, 1);
    values->setColumnStretch(0, 1);
    values->setColumnStretch(1, 1);
    auto* liveLayout = new QVBoxLayout(livePage);
    liveLayout->setContentsMargins(0, 0, 0, 0);
    liveLayout->addLayout(values);
    // The plot takes all the height the values leave over.
    liveLayout->addWidget(plot, 1);
    // A screen reader reaches the values and the plot with Tab.
    for (QWidget* value : {static_cast<QWidget*>(firstValue), static_cast<QWidget*>(secondValue),
                           static_cast<QWidget*>(plot)})
        value->setFocusPolicy(Qt::TabFocus);

    // The message page must be added first: showState picks it as widget(0).
    contents->addWidget(messagePage);
    contents->addWidget(livePage);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(stationLabel);
    layout->addWidget(contents, 1);
    // Needs the labels made above; changeEvent calls it again when the window's font changes.
    setValueFonts();

    addCloseShortcuts(this);

    // While the values stand still no sample comes; the plot's "now" moves on all the same.
    clockTick.setInterval(TickMs);
    // On the message page the tick stops itself instead of redrawing; the next sample or showState
    // starts it again. showSamples runs too, because the not-received and no-lock durations are
    // measured up to the plot's now, which moves on without samples.
    connect(&clockTick, &QTimer::timeout, this, [this] {
        if (contents->currentWidget() != livePage) {
            clockTick.stop();
            return;
        }
        showSamples();
        plot->update();
    });

    // The resize comes first, so a kept geometry overrides the size hint and without one the
    // window opens at its hint.
    resize(sizeHint());
    if (!keptGeometry().isEmpty())
        restoreGeometry(keptGeometry());
    // What it shows is filled in when it is shown.
}

SignalWindow::~SignalWindow()
{
    // Stops the session's watching if the window is destroyed while shown; when the window is
    // already hidden this does nothing.
    watch(false);
}

void SignalWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // watch(true) then brings the page, the station name and the values up to date.
    watch(true);
}

// Also when the window is minimised: the window system hides it then.
void SignalWindow::hideEvent(QHideEvent* event)
{
    // Only a hide the program makes, such as closing, stores the place; a spontaneous hide from
    // the window system does not. Either way the session stops telling samples.
    if (!event->spontaneous())
        keptGeometry() = saveGeometry();
    watch(false);
    QWidget::hideEvent(event);
}

void SignalWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        setValueFonts();
    QWidget::changeEvent(event);
}

void SignalWindow::setValueFonts()
{
    const QFont base = font();
    const QFont valueFont = scaled(base, ValueScale, true);
    for (QLabel* value : {firstValue, secondValue}) {
        value->setFont(valueFont);
        // Wide enough for the widest value, so that the values do not push each other about.
        value->setMinimumWidth(QFontMetrics(valueFont).horizontalAdvance(tr("%1 dBµV").arg(-100)));
    }
    for (QLabel* range : {firstRange, secondRange})
        range->setFont(scaled(base, RangeScale, false));
    for (QLabel* caption : {firstCaption, secondCaption})
        caption->setFont(scaled(base, RangeScale, true));
    stationLabel->setFont(scaled(base, RangeScale, true));
    messageLabel->setFont(scaled(base, MessageScale, true));
}

void SignalWindow::watch(bool on)
{
    // Show and hide can repeat; without this guard a second set of connections would handle each
    // sample twice.
    if (on == watching)
        return;
    watching = on;
    qCDebug(lcUi) << "signal window" << (on ? "watches the signal" : "stops watching the signal");
    session->setSignalWatched(on);
    if (!on) {
        // Only the connections made here are broken; others to the session stay.
        for (const QMetaObject::Connection& connection : qAsConst(connections))
            disconnect(connection);
        connections.clear();
        clockTick.stop();
        return;
    }
    // Each sample first moves the plot's now to its time, so the values read the new nowMs();
    // restarting the tick puts the next refresh a full second after the sample.
    connections.append(connect(session, &RadioSession::signalSampled, this, [this] {
        plot->sampleArrived();
        showSamples();
        clockTick.start();
    }));
    connections.append(connect(session, &RadioSession::tunerChanged, this, &SignalWindow::showState));
    connections.append(connect(session, &RadioSession::nowPlayingChanged, this, &SignalWindow::showState));
    // What happened while the window was closed.
    showState();
    showSamples();
    plot->update();
}

void SignalWindow::showState()
{
    const Activity activity = session->activity();
    const SignalHistory& history = session->signalHistory();
    const TunedStation& chosen = session->chosenStation();
    // Live only while a station plays or has no signal, the history holds samples and they belong
    // to the chosen station. For example, Playing with an empty history falls to the default
    // branch: the message page says "Tuning…" with no hint.
    const bool live = (activity == Activity::Playing || activity == Activity::NoSignal) && !history.isEmpty()
        && history.station() == chosen;

    QString message;
    QString hint;
    switch (activity) {
    case Activity::NoService:
        message = tr("No tuner service");
        hint = tr("The signal is shown while a station plays.");
        break;
    case Activity::NoTuner:
        message = tr("No tuner");
        hint = tr("The signal is shown while a station plays.");
        break;
    case Activity::Scanning:
        message = tr("Scanning…");
        hint = tr("The signal is shown again when the scan has ended.");
        break;
    case Activity::Idle:
        message = tr("Not playing");
        hint = tr("Choose a station to see its signal.");
        break;
    case Activity::OtherBand:
        message = Playback::fmOnlyText();
        hint = tr("Choose an FM station to see its signal.");
        break;
    // Tuning, Playing and NoSignal come here; the hint stays empty, which clears the hint label.
    default:
        message = tr("Tuning…");
        break;
    }
    // While live, the message labels keep their old text on the page that is not shown.
    if (!live) {
        setText(messageLabel, message);
        setText(hintLabel, hint);
    }
    QWidget* page = live ? livePage : contents->widget(0);
    if (contents->currentWidget() != page)
        contents->setCurrentWidget(page);
    // The tick runs only on the live page, and starts only while watching, so a hidden window
    // never ticks.
    if (!live)
        clockTick.stop();
    else if (watching && !clockTick.isActive())
        clockTick.start();

    QString station;
    // The name shows while tuning too, before the plot does: the station is known before its
    // samples.
    const bool onStation = chosen.isValid()
        && (activity == Activity::Playing || activity == Activity::NoSignal || activity == Activity::Tuning);
    if (onStation) {
        station = session->stationName();
        if (chosen.band == Band::Fm) {
            const QString frequency = fmFrequencyText(chosen.frequency);
            // With no name, or a name that is only the frequency, the frequency stands alone;
            // otherwise it reads "name · frequency".
            if (station.isEmpty() || station == frequency)
                station = frequency;
            else
                station = tr("%1 · %2").arg(station, frequency);
        }
    }
    setText(stationLabel, station);
    // Hidden in every state without a station, so it takes no room.
    stationLabel->setVisible(!station.isEmpty());
}

void SignalWindow::showSamples()
{
    const SignalHistory& history = session->signalHistory();
    // With no samples every value label and its accessible texts are cleared, and the plot keeps
    // its name with no description.
    if (history.isEmpty()) {
        for (QLabel* label : {firstCaption, firstValue, firstRange, secondCaption, secondValue, secondRange}) {
            setText(label, QString());
            describe(label, QString(), QString());
        }
        describe(plot, tr("Signal over the last five minutes"), QString());
        return;
    }
    const SignalSample& latest = history.latest();
    QString plotText;
    if (history.band() == Band::Fm) {
        const QString rssi = tr("%1 dBµV").arg(latest.first);
        // A tuner that measures no SNR (a Linux radio device) has a dash for it, and a screen
        // reader says so in words.
        const QString notMeasured = tr("not measured");
        const QString snr = latest.secondMeasured ? tr("%1 dB").arg(latest.second) : notMeasured;
        setText(firstCaption, tr("RSSI"));
        setText(firstValue, rssi);
        setText(firstRange, tr("Min %1 dBµV · Max %2 dBµV").arg(history.minimumFirst()).arg(history.maximumFirst()));
        setText(secondCaption, tr("SNR"));
        // The dash is shown, but "not measured" is what the screen reader hears.
        setText(secondValue, latest.secondMeasured ? snr : tr("–", "no SNR measured"));
        setText(secondRange, history.hasSecond()
                                 ? tr("Min %1 dB · Max %2 dB").arg(history.minimumSecond()).arg(history.maximumSecond())
                                 : tr("Min – · Max –", "no SNR measured"));
        const QString rssiRange = tr("%1 to %2 dBµV").arg(history.minimumFirst()).arg(history.maximumFirst());
        const QString snrRange = history.hasSecond()
            ? tr("%1 to %2 dB").arg(history.minimumSecond()).arg(history.maximumSecond())
            : notMeasured;
        describe(firstValue, tr("RSSI: %1").arg(rssi), tr("Over five minutes: %1").arg(rssiRange));
        describe(secondValue, tr("SNR: %1").arg(snr), tr("Over five minutes: %1").arg(snrRange));
        // Measured up to the plot's now, the right edge the plot draws to.
        const qint64 notReceived = history.notReceivedMs(plot->nowMs());
        plotText = notReceived > 0
            ? tr("RSSI %1, SNR %2; over five minutes RSSI %3, SNR %4, not received for %5")
                  .arg(rssi, snr, rssiRange, snrRange, durationText(notReceived))
            : tr("RSSI %1, SNR %2; over five minutes RSSI %3, SNR %4").arg(rssi, snr, rssiRange, snrRange);
    } else {
        const QString quality = tr("%1 %").arg(latest.first);
        const QString lock = latest.locked ? tr("Locked") : tr("No lock");
        // A single sample without lock, anywhere in the history, is enough for the "no lock for"
        // wording.
        const bool everUnlocked = std::any_of(history.samples().cbegin(), history.samples().cend(),
                                              [](const SignalSample& sample) { return !sample.locked; });
        const QString unlocked = durationText(history.withoutLockMs(plot->nowMs()));
        const QString qualityRange = tr("%1 to %2 %").arg(history.minimumFirst()).arg(history.maximumFirst());
        // In a sentence: "locked throughout", "no lock for 12 s".
        const QString lockSpan = everUnlocked ? tr("no lock for %1").arg(unlocked) : tr("locked throughout");
        setText(firstCaption, tr("FIC quality"));
        setText(firstValue, quality);
        setText(firstRange, tr("Min %1 % · Max %2 %").arg(history.minimumFirst()).arg(history.maximumFirst()));
        setText(secondCaption, tr("Lock"));
        setText(secondValue, lock);
        setText(secondRange, everUnlocked ? tr("No lock for %1").arg(unlocked) : tr("Locked throughout"));
        describe(firstValue, tr("FIC quality: %1").arg(quality), tr("Over five minutes: %1").arg(qualityRange));
        describe(secondValue, tr("Lock: %1").arg(lock), tr("Over five minutes: %1").arg(lockSpan));
        plotText = tr("FIC quality %1, %2; over five minutes %3, %4")
                       .arg(quality, latest.locked ? tr("locked") : tr("no lock"), qualityRange, lockSpan);
    }
    // The ranges are read aloud as they are shown; this comes after both branches, which set their
    // text.
    for (QLabel* range : {firstRange, secondRange})
        describe(range, range->text(), QString());
    describe(plot, tr("Signal over the last five minutes"), plotText);
}
