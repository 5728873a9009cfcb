/*
 * Keeps the state the desktop's media controls read and announces it on the session bus. Both
 * adaptors are children of this object and read through its getters. The setters store a value and
 * send PropertiesChanged only when it differs; the Metadata map is rebuilt whole whenever any of
 * its parts changes. Registration happens once in the constructor: the object path first, then the
 * bus name, giving the path back if the name is taken. Until both succeed, announcements are
 * dropped but the state is still kept. Desktop requests are checked against the playback state
 * before they become signals.
 */
#include "desktop/mprisservice.h"

#include "common/logging.h"
#include "desktop/mprisplayeradaptor.h"
#include "desktop/mprisrootadaptor.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QStringList>
#include <QUrl>

namespace {

const QString RootInterface = QStringLiteral("org.mpris.MediaPlayer2");
const QString PlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
// The track ids live under the program's own path, as the interface asks.
const QString TrackPathPrefix = QStringLiteral("/org/velmora/radio/track/");

} // namespace

const QString MprisService::ServiceName = QStringLiteral("org.mpris.MediaPlayer2.velmora");
const QString MprisService::ObjectPath = QStringLiteral("/org/mpris/MediaPlayer2");

MprisService::MprisService(QObject* parent)
    : QObject(parent), bus(QDBusConnection::sessionBus())
{
    // The adaptors must exist before registerObject, which exports the adaptors the object has at
    // that moment.
    new MprisRootAdaptor(this);
    new MprisPlayerAdaptor(this);
    if (!bus.isConnected()) {
        qCWarning(lcDesktop) << "no D-Bus session bus: the desktop's media controls do not reach the radio";
        return;
    }
    if (!bus.registerObject(ObjectPath, this)) {
        qCWarning(lcDesktop) << "media controls: the object path is taken:" << ObjectPath;
        return;
    }
    if (!bus.registerService(ServiceName)) {
        qCWarning(lcDesktop) << "media controls: the bus name is taken:" << ServiceName
                             << bus.lastError().message();
        // Without the name no desktop can find the object, so the path is released and registered
        // stays false.
        bus.unregisterObject(ObjectPath);
        return;
    }
    registered = true;
    qCDebug(lcDesktop) << "media controls on the session bus as" << ServiceName;
}

MprisService::~MprisService()
{
    if (registered) {
        // Only reached when both registrations succeeded, so nothing foreign is unregistered.
        bus.unregisterService(ServiceName);
        bus.unregisterObject(ObjectPath);
    }
}

void MprisService::setTrack(const QString& newArtist, const QString& newTitle)
{
    if (newArtist == artist && newTitle == title)
        return;
    artist = newArtist;
    title = newTitle;
    // A new number gives a new mpris:trackid, so the desktop treats this as a new item; for
    // example, a title change moves the id from the prefix plus 3 to the prefix plus 4.
    ++trackNumber;
    metadataChanged();
}

void MprisService::setStation(const QString& newStation)
{
    if (newStation == station)
        return;
    station = newStation;
    // A new station is likewise a new item with its own id.
    ++trackNumber;
    metadataChanged();
}

void MprisService::setPicture(const QString& path, quint64 number)
{
    // Comparing the number too means a picture rewritten under the same path is still announced;
    // the track number stays, so the item keeps its id.
    if (path == picture && number == pictureNumber)
        return;
    picture = path;
    pictureNumber = number;
    metadataChanged();
}

void MprisService::setPlayback(Playback newPlayback)
{
    if (newPlayback == playback)
        return;
    // canPlay depends on playback, so it is compared before and after. Stopped to Playing adds
    // CanPlay and CanPause as true; Playing to Paused sends only PlaybackStatus.
    const bool couldPlay = canPlay();
    playback = newPlayback;
    QVariantMap changed { { QStringLiteral("PlaybackStatus"), playbackStatus() } };
    if (couldPlay != canPlay()) {
        changed.insert(QStringLiteral("CanPlay"), canPlay());
        // CanPause carries the same value as CanPlay, as the adaptor reads it.
        changed.insert(QStringLiteral("CanPause"), canPlay());
    }
    announce(PlayerInterface, changed);
}

void MprisService::setCanGoNext(bool can)
{
    if (can == nextPossible)
        return;
    nextPossible = can;
    announce(PlayerInterface, { { QStringLiteral("CanGoNext"), can } });
}

void MprisService::setCanGoPrevious(bool can)
{
    if (can == previousPossible)
        return;
    previousPossible = can;
    announce(PlayerInterface, { { QStringLiteral("CanGoPrevious"), can } });
}

QString MprisService::playbackStatus() const
{
    switch (playback) {
    case Playback::Playing:
        return QStringLiteral("Playing");
    case Playback::Paused:
        return QStringLiteral("Paused");
    case Playback::Stopped:
        break;
    }
    return QStringLiteral("Stopped");
}

QVariantMap MprisService::metadata() const
{
    QVariantMap values;
    // With neither station nor title there is no item: an empty map, without even a track id.
    if (station.isEmpty() && title.isEmpty())
        return values;
    // The track id must be a D-Bus object path, not a string; a counter of 7 gives the prefix
    // followed by 7.
    values.insert(QStringLiteral("mpris:trackid"),
                  QVariant::fromValue(QDBusObjectPath(TrackPathPrefix + QString::number(trackNumber))));
    // Before the station sends any text, its name is the best title there is.
    values.insert(QStringLiteral("xesam:title"), title.isEmpty() ? station : title);
    if (!artist.isEmpty())
        values.insert(QStringLiteral("xesam:artist"), QStringList { artist });
    if (!station.isEmpty())
        values.insert(QStringLiteral("xesam:album"), station);
    if (!picture.isEmpty())
        values.insert(QStringLiteral("mpris:artUrl"), QUrl::fromLocalFile(picture).toString());
    return values;
}

void MprisService::requestPlay()
{
    // Only a paused station can be resumed; while playing or stopped the request is dropped.
    if (playback == Playback::Paused)
        emit playRequested();
}

void MprisService::requestPause()
{
    if (playback == Playback::Playing)
        emit pauseRequested();
}

void MprisService::requestPlayPause()
{
    // While stopped, PlayPause does nothing.
    if (playback == Playback::Playing)
        emit pauseRequested();
    else if (playback == Playback::Paused)
        emit playRequested();
}

void MprisService::requestStop()
{
    // A station cannot be stopped and resumed where it was: stopping silences it.
    requestPause();
}

void MprisService::metadataChanged()
{
    announce(PlayerInterface, { { QStringLiteral("Metadata"), metadata() } });
}

void MprisService::announce(const QString& interface, const QVariantMap& changed)
{
    // Unregistered, the change is still stored but not sent.
    if (!registered)
        return;
    QDBusMessage signal = QDBusMessage::createSignal(ObjectPath, PropertiesInterface,
                                                     QStringLiteral("PropertiesChanged"));
    // The third argument lists invalidated properties; it is empty because each changed value is
    // sent in the map.
    signal << interface << changed << QStringList();
    bus.send(signal);
}
