// The driver service's listening socket: makes its directory (0700) if missing, refuses a
// directory that belongs to somebody else, replaces a stale socket file left by a service
// that died, refuses to start beside a service that still answers, and removes the socket
// file again when done.
#pragma once

#include <string>

class ListeningSocket
{
public:
    ListeningSocket() = default;
    ~ListeningSocket();
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

    bool open(const std::string& path, std::string& error);
    int fd() const { return socketFd; }
    const std::string& path() const { return socketPath; }

private:
    int socketFd = -1;
    std::string socketPath;
};
