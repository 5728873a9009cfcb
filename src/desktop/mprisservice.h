// The radio on the desktop's media controls (media keys, the panel's player applet): the
// MPRIS interfaces org.mpris.MediaPlayer2 and org.mpris.MediaPlayer2.Player on the session
// bus. The window tells this object what plays; the desktop's requests come back as
// signals that the window turns into its own actions.
#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QVariantMap>

class MprisService : public QObject
{
    Q_OBJECT

public:
    enum class Playback { Stopped, Playing, Paused };

    static const QString ServiceName;  // org.mpris.MediaPlayer2.velmora
    static const QString ObjectPath;   // /org/mpris/MediaPlayer2

    // Offers the interfaces on the session bus. Without a session bus (or with the name
    // taken) the object still works, the desktop just does not see it; the log says so once.
    explicit MprisService(QObject* parent = nullptr);
    ~MprisService() override;

    bool isRegistered() const { return registered; }

    // What plays. Each setter sends PropertiesChanged when the value really changes.
    void setTrack(const QString& artist, const QString& title);
    void setStation(const QString& station);
    // The picture shown for what plays (a local file); empty: none. Each picture has a number
    // of its own: one written again under the same path is told as new.
    void setPicture(const QString& path, quint64 number);
    void setPlayback(Playback playback);
    void setCanGoNext(bool can);
    void setCanGoPrevious(bool can);

    // Read by the adaptors.
    QString playbackStatus() const;
    QVariantMap metadata() const;
    bool canGoNext() const { return nextPossible; }
    bool canGoPrevious() const { return previousPossible; }
    bool canPlay() const { return playback != Playback::Stopped; }

    // The desktop's requests, from the adaptors.
    void requestPlay();
    void requestPause();
    void requestPlayPause();
    void requestStop();

signals:
    // Mute or unmute the sound, as the speaker button does.
    void pauseRequested();
    void playRequested();
    void nextRequested();
    void previousRequested();
    void raiseRequested();
    void quitRequested();

private:
    void metadataChanged();
    void announce(const QString& interface, const QVariantMap& changed);

    QDBusConnection bus;
    bool registered = false;
    QString artist;
    QString title;
    QString station;
    QString picture;
    quint64 pictureNumber = 0;
    Playback playback = Playback::Stopped;
    bool nextPossible = false;
    bool previousPossible = false;
    quint64 trackNumber = 0;  // a new number for each new item or station
};
