/*
 * Opens the service's Unix-domain listening socket. open checks the path length, makes and vets
 * the directory, and deals with any existing file at the path before it creates, binds and
 * listens. The destructor closes the socket and removes its file only after a successful open,
 * because socketFd stays -1 otherwise.
 */
#include "listeningsocket.h"

#include "../library/socketio.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// "a/b" gives "a", "/x" gives "/", and "x" gives ".".
std::string parentOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes `directory` and its missing parents, the new ones private to the user.
bool makeDirectory(const std::string& directory, std::string& error)
{
    struct stat info {};
    if (stat(directory.c_str(), &info) == 0) {
        if (!S_ISDIR(info.st_mode)) {
            error = directory + " is not a directory";
            return false;
        }
        return true;
    }
    const std::string parent = parentOf(directory);
    // The recursion stops at "/" or ".", whose parent is itself.
    if (parent != directory && !makeDirectory(parent, error))
        return false;
    // EEXIST is accepted in case the directory appeared between the stat and the mkdir.
    if (mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "cannot create " + directory + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

// The socket's own directory must not be one that somebody else owns and others may
// write to (without the sticky bit): there another user could swap the socket.
bool safeDirectory(const std::string& directory, std::string& error)
{
    struct stat info {};
    if (stat(directory.c_str(), &info) != 0) {
        error = "cannot use " + directory + ": " + std::strerror(errno);
        return false;
    }
    const bool othersMayWrite = (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    // A directory owned by the user, or one not writable by group or others, or one with the
    // sticky bit set, passes.
    if (info.st_uid != getuid() && othersMayWrite && !(info.st_mode & S_ISVTX)) {
        error = directory + " belongs to another user and others may write to it; "
                            "choose another socket with --socket";
        return false;
    }
    return true;
}

} // namespace

ListeningSocket::~ListeningSocket()
{
    if (socketFd >= 0) {
        close(socketFd);
        unlink(socketPath.c_str());
    }
}

bool ListeningSocket::open(const std::string& path, std::string& error)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The path must be shorter than sun_path so that its terminating NUL fits.
    if (path.empty() || path.size() >= sizeof(address.sun_path)) {
        error = "socket path \"" + path + "\" is empty or longer than "
            + std::to_string(sizeof(address.sun_path) - 1) + " bytes";
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);

    const std::string directory = parentOf(path);
    if (!makeDirectory(directory, error) || !safeDirectory(directory, error))
        return false;

    struct stat info {};
    // lstat does not follow a symlink at the path, so a symlink counts as not a socket and is
    // refused.
    if (lstat(path.c_str(), &info) == 0) {
        if (!S_ISSOCK(info.st_mode)) {
            error = path + " exists and is not a socket; not touching it";
            return false;
        }
        // A successful connect means a live service; a failed one means the socket file is stale
        // and is removed.
        const int probe = wire::connectTo(path);
        if (probe >= 0) {
            close(probe);
            error = "another driver service already answers on " + path;
            return false;
        }
        unlink(path.c_str());  // left behind by a service that is gone
    }

    socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socketFd < 0) {
        error = std::string("cannot create a socket: ") + std::strerror(errno);
        return false;
    }
    // The umask makes bind create the socket file without group or other permissions, and it is
    // restored at once.
    const mode_t previousMask = umask(0077);  // the socket is the user's alone
    const int bound = bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    umask(previousMask);
    if (bound != 0 || ::listen(socketFd, 64) != 0) {
        error = "cannot listen on " + path + ": " + std::strerror(errno);
        close(socketFd);
        socketFd = -1;
        return false;
    }
    // socketPath is set only on success, so the destructor unlinks only a path this object bound.
    socketPath = path;
    return true;
}
