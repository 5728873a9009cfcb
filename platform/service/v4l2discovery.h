// Finds the Linux radio devices of a directory (/dev): the entries named radioN now, and,
// through inotify, those appearing (created, moved in, their permissions set by udev) and
// disappearing later.
#pragma once

#include <string>
#include <vector>

class V4l2Discovery
{
public:
    explicit V4l2Discovery(std::string directory);
    ~V4l2Discovery();
    V4l2Discovery(const V4l2Discovery&) = delete;
    V4l2Discovery& operator=(const V4l2Discovery&) = delete;

    // Readable when something changed in the directory; -1 where inotify is not available.
    int descriptor() const { return inotifyFd; }
    // The paths of the radioN entries now, in order.
    std::vector<std::string> present() const;

    struct Change {
        std::string path;
        bool appeared = false;  // else: gone
    };
    // What changed since the last call (reads the waiting inotify events).
    std::vector<Change> changes();

private:
    std::string directory;
    int inotifyFd = -1;
};
