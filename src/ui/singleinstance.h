// One copy of the radio per user: the first copy holds a lock file and listens on a local
// socket, both in the user's runtime directory; a later copy asks the first to come to the
// front and ends. Two copies would fight over the tuner, the station file and the pictures.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // `directory` holds the lock file and the socket; it is made if missing.
    explicit SingleInstance(const QString& directory = defaultDirectory(),
                            QObject* parent = nullptr);
    ~SingleInstance() override;

    // True for the first copy, which keeps the lock from now on and hears later starts.
    // False when another copy runs: that copy has been asked to come to the front.
    bool claim();

    // The user's runtime directory ($XDG_RUNTIME_DIR), so copies of other users, or of
    // tests with a runtime directory of their own, never meet.
    static QString defaultDirectory();

signals:
    // Another start asked for this copy's window.
    void activationRequested();

private:
    void answerNewConnections();

    QString socketPath;
    QLockFile lock;
    QLocalServer server;
};
