// What the window and dialog tests share: a main window on a radio session whose worker runs
// on the scripted tuner (see support/sessionrig.h), with the widgets found by their object
// names, and values published as the worker publishes them.
#pragma once

#include "support/sessionrig.h"
#include "ui/elidinglabel.h"
#include "ui/orbino.h"
#include "ui/scanwindow.h"
#include "ui/scrollingtext.h"
#include "ui/slidingstackedwidget.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QStackedWidget>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

struct WindowRig {
    SessionRig radio;
    orbino window;

    // A later run of the radio shares the home of an earlier one; the session's timers run on
    // the clock given (see SessionRig).
    explicit WindowRig(int start = SessionRig::Plugged | SessionRig::WithStations,
                       std::shared_ptr<PrivateHome> home = nullptr, const WallClock* clock = WallClock::system())
        : radio(start, std::move(home), clock), window(radio.session.get())
    {
    }

    template <typename T> T* widget(const char* name) { return window.findChild<T*>(name); }
    QLabel* label(const char* name) { return widget<QLabel>(name); }
    QAction* action(const char* name) { return widget<QAction>(name); }
    // The whole text of a label: a label that cuts long texts to its width holds it whole.
    QString text(const char* name)
    {
        if (auto* eliding = widget<ElidingLabel>(name))
            return eliding->fullText();
        return label(name)->text();
    }
    QStackedWidget* pages() { return widget<QStackedWidget>("stackedWidget"); }
    scanwindow* channelList() { return window.channelList(); }
    SlidingStackedWidget* slider() { return window.findChild<SlidingStackedWidget*>(); }
    QLabel* tunerStatus() { return label("tunerStatus"); }
    ScrollingText* labelText() { return window.dynamicLabelText(); }
    ScrollingText* radioText() { return window.radioTextText(); }

    // The listener chooses a station of the list, which the tuner plays.
    void playDab(quint32 serviceId = SessionRig::Kiosk, quint8 quality = 87) { radio.playDab(serviceId, quality); }
    void playFm(quint32 frequency = SessionRig::Jazz, qint8 rssi = 42, qint8 snr = 17)
    {
        radio.playFm(frequency, rssi, snr);
    }

    // The worker publishes what the station playing sends about itself: what it published
    // last, changed by `change`.
    void publish(const std::function<void(NowPlaying&)>& change)
    {
        NowPlaying next = radio.radio().nowPlaying();
        change(next);
        emit radio.tuner.worker.nowPlayingChanged(next);
    }
    void showLabel(const QString& text)
    {
        publish([&text](NowPlaying& decoded) { decoded.dynamicLabel = text; });
    }
    // A slideshow picture completes, as the worker numbers it.
    void showPicture(const QByteArray& bytes)
    {
        publish([&bytes](NowPlaying& decoded) {
            decoded.slide = bytes;
            ++decoded.slideNumber;
        });
    }

    // The part of the rendered label that the label shows now.
    QImage shownLabel() { return label("dls")->pixmap(Qt::ReturnByValue).toImage(); }
};

// A double-click as the window system delivers it: press, release, double-click, release.
inline void doubleClick(QWidget* widget, QPoint position)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, position);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, position);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, position);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, position);
}

// What is wrong with how the window shows its dynamic label now (empty: nothing). The text is
// wrapped at the label's width (no line ends mid-word), it moves when it has more lines than
// the label holds, and where it rests, at the top and at its end, no line is cut across.
// Steps the text once through its cycle with the label's own timer seam.
inline QString dynamicLabelFault(WindowRig& rig)
{
    QApplication::processEvents();
    QLabel* label = rig.label("dls");
    ScrollingText* text = rig.labelText();
    const QPixmap page = text->rendered();
    const int pageWidth = qRound(page.width() / page.devicePixelRatio());
    if (pageWidth != label->width())
        return QStringLiteral("drawn %1 wide in a label %2 wide").arg(pageWidth).arg(label->width());
    const int lines = QFontMetrics(label->font())
                          .boundingRect(QRect(0, 0, label->width(), 1 << 20), Qt::TextWordWrap, text->text())
                          .height();
    if ((lines > label->height()) != text->isScrolling())
        return QStringLiteral("%1 px of text in a label %2 px high, %3")
            .arg(lines)
            .arg(label->height())
            .arg(text->isScrolling() ? QStringLiteral("scrolls") : QStringLiteral("stands still"));
    if (!text->isScrolling())
        return QString();
    if (!text->timerRunning())
        return QStringLiteral("does not move");

    const QRgb background = label->palette().color(QPalette::Window).rgb();
    auto inkInRow = [&](int row) {
        const QImage shown = label->pixmap(Qt::ReturnByValue).toImage();
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, row < 0 ? shown.height() + row : row) != background)
                return true;
        return false;
    };
    if (inkInRow(-1))
        return QStringLiteral("at the top, a line is cut at the bottom edge");
    const int start = text->position();
    text->step();
    text->step();
    if (text->position() == start)
        return QStringLiteral("does not move");
    while (text->position() < text->endPosition())
        text->step();
    if (inkInRow(0))
        return QStringLiteral("at the end, a line is cut at the top edge");
    text->step();
    if (text->position() != 0)
        return QStringLiteral("does not start over");
    return QString();
}
