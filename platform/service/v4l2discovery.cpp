/*
 * Finds the radio device nodes of one directory in two ways: present() lists the entries named
 * radioN now, and changes() drains the inotify watch set up by the constructor into a list of
 * paths that appeared or went away. Both filter names through isRadioName and build each path as
 * the directory, a slash and the entry name. When the watch cannot be created, the descriptor
 * stays -1.
 */
#include "v4l2discovery.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// radio0, radio1, ...: the names the kernel gives radio devices.
bool isRadioName(const char* name)
{
    // A name needs at least one character after "radio": "radio" alone and "radiox" are rejected,
    // while "radio0" and "radio12" pass.
    if (std::strncmp(name, "radio", 5) != 0 || name[5] == '\0')
        return false;
    for (const char* digit = name + 5; *digit; ++digit) {
        if (!std::isdigit(static_cast<unsigned char>(*digit)))
            return false;
    }
    return true;
}

} // namespace

V4l2Discovery::V4l2Discovery(std::string directory) : directory(std::move(directory))
{
    // Non-blocking, so the read loop in changes() ends with EAGAIN once the waiting events are
    // drained.
    inotifyFd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotifyFd >= 0
        && inotify_add_watch(inotifyFd, this->directory.c_str(),
                             IN_CREATE | IN_DELETE | IN_MOVED_TO | IN_MOVED_FROM | IN_ATTRIB) < 0) {
        std::fprintf(stderr, "quandreld: cannot watch %s: %s\n", this->directory.c_str(), std::strerror(errno));
        close(inotifyFd);
        inotifyFd = -1;
    }
}

V4l2Discovery::~V4l2Discovery()
{
    if (inotifyFd >= 0)
        close(inotifyFd);
}

std::vector<std::string> V4l2Discovery::present() const
{
    std::vector<std::string> paths;
    DIR* listing = opendir(directory.c_str());
    if (!listing)
        return paths;
    while (const dirent* entry = readdir(listing)) {
        if (isRadioName(entry->d_name))
            paths.push_back(directory + "/" + entry->d_name);
    }
    closedir(listing);
    // readdir gives no fixed order, so the list is sorted: "/dev/radio0", "/dev/radio1",
    // "/dev/radio10".
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<V4l2Discovery::Change> V4l2Discovery::changes()
{
    std::vector<Change> found;
    // Aligned for inotify_event so the records can be read in place through the cast below.
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t got = read(inotifyFd, buffer, sizeof(buffer));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        for (ssize_t offset = 0; offset < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            // Each record is its header plus len bytes of padded, NUL-terminated name; a record
            // with len 0 has no name and is skipped.
            offset += ssize_t(sizeof(inotify_event) + event->len);
            if (event->len == 0 || !isRadioName(event->name))
                continue;
            // Only deletion and moving out count as gone; creation, moving in and IN_ATTRIB, such
            // as a change of permissions, all report the node as appeared.
            const bool gone = event->mask & (IN_DELETE | IN_MOVED_FROM);
            found.push_back({ directory + "/" + event->name, !gone });
        }
    }
    return found;
}
