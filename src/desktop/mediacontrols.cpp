/*
 * Wires a RadioSession to an MprisService in both directions. Each mediaChanged copies the whole
 * media state into the service; its setters announce only values that differ, so repeated copies
 * add no bus traffic. The desktop's requests come back as service signals: pause and play set the
 * mute, next and previous tune, raise brings the window forward and quit ends the application. One
 * copy is made at once, so the desktop sees the current state before any change.
 */
#include "desktop/mediacontrols.h"

#include "app/radiosession.h"
#include "desktop/mprisservice.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

void show(const MediaInfo& media, MprisService* service)
{
    // setStation and setTrack each bump the track number and send their own metadata update when
    // their value changes.
    service->setStation(media.station);
    service->setTrack(media.artist, media.title);
    service->setPicture(media.picture, media.pictureNumber);
    using Playback = MprisService::Playback;
    // Every state other than Playing or Paused is shown as Stopped.
    service->setPlayback(media.state == MediaInfo::State::Playing  ? Playback::Playing
                         : media.state == MediaInfo::State::Paused ? Playback::Paused
                                                                   : Playback::Stopped);
    service->setCanGoNext(media.canGoNext);
    service->setCanGoPrevious(media.canGoPrevious);
}

} // namespace

void showSessionOnDesktop(RadioSession* session, MprisService* service, QWidget* window)
{
    // With service as the context object, the connection ends when the service is destroyed.
    QObject::connect(session, &RadioSession::mediaChanged, service,
                     [session, service] { show(session->media(), service); });
    // Pausing and playing from the desktop mute and unmute as the speaker button does.
    QObject::connect(service, &MprisService::pauseRequested, session, [session] { session->setMuted(true); });
    QObject::connect(service, &MprisService::playRequested, session, [session] { session->setMuted(false); });
    QObject::connect(service, &MprisService::nextRequested, session, &RadioSession::tuneNext);
    QObject::connect(service, &MprisService::previousRequested, session, &RadioSession::tunePrevious);
    QObject::connect(service, &MprisService::raiseRequested, window, [window] {
        // showNormal brings back a hidden or minimised window; raise and activateWindow then put
        // it in front with the focus.
        window->showNormal();
        window->raise();
        window->activateWindow();
    });
    QObject::connect(service, &MprisService::quitRequested, qApp, &QCoreApplication::quit);
    // The initial push, since mediaChanged only reports later changes.
    show(session->media(), service);
}
