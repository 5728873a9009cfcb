/*
 * Forwards each property read and method call of the player interface to the MprisService it was
 * created on, which holds all the state. Play, Pause, PlayPause and Stop pass through the
 * service's request methods, which check the playback state. Next and Previous emit the service's
 * signals directly, but only while the matching flag allows them.
 */
#include "desktop/mprisplayeradaptor.h"

#include "desktop/mprisservice.h"

MprisPlayerAdaptor::MprisPlayerAdaptor(MprisService* service)
    : QDBusAbstractAdaptor(service), service(service)
{
}

QString MprisPlayerAdaptor::playbackStatus() const
{
    return service->playbackStatus();
}

QVariantMap MprisPlayerAdaptor::metadata() const
{
    return service->metadata();
}

bool MprisPlayerAdaptor::canGoNext() const
{
    return service->canGoNext();
}

bool MprisPlayerAdaptor::canGoPrevious() const
{
    return service->canGoPrevious();
}

bool MprisPlayerAdaptor::canPlay() const
{
    return service->canPlay();
}

void MprisPlayerAdaptor::Play()
{
    service->requestPlay();
}

void MprisPlayerAdaptor::Pause()
{
    service->requestPause();
}

void MprisPlayerAdaptor::PlayPause()
{
    service->requestPlayPause();
}

void MprisPlayerAdaptor::Stop()
{
    service->requestStop();
}

void MprisPlayerAdaptor::Next()
{
    // A desktop that ignores CanGoNext gets no response while it is false.
    if (service->canGoNext())
        emit service->nextRequested();
}

void MprisPlayerAdaptor::Previous()
{
    if (service->canGoPrevious())
        emit service->previousRequested();
}
