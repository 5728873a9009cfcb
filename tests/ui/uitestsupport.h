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

    // A later run of the radio shares the home of an earlier one.
    explicit WindowRig(int start = SessionRig::Plugged | SessionRig::WithStations,
                       std::shared_ptr<PrivateHome> home = nullptr)
        : radio(start, std::move(home)), window(radio.session.get())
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
    void showPicture(const QString& path)
    {
        publish([&path](NowPlaying& decoded) { decoded.slidePath = path; });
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
