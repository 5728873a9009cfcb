// Gives a fuzz target folders of its own: a fresh, empty folder (a small tmpfs in a mount
// namespace that only this process sees, mounted on a new folder of the shared /tmp, so
// that nothing of /tmp, a corpus there included, is hidden), with TMPDIR, HOME and
// XDG_RUNTIME_DIR inside it. Files named by the input can then never touch the machine's
// shared /tmp or a real home, and vanish with the process; the empty mount point goes too.
// Called once, from LLVMFuzzerInitialize, before any thread starts.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <ftw.h>
#include <string>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fuzzsupport {

// Without root a user namespace gives the right to mount; this process stays the same
// user inside it.
inline bool mapOwnUser(uid_t uid, gid_t gid)
{
    auto writeFile = [](const char* path, const char* text) {
        const int fd = open(path, O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool written = write(fd, text, strlen(text)) == ssize_t(strlen(text));
        close(fd);
        return written;
    };
    char line[64];
    writeFile("/proc/self/setgroups", "deny");
    std::snprintf(line, sizeof(line), "%u %u 1", unsigned(uid), unsigned(uid));
    if (!writeFile("/proc/self/uid_map", line))
        return false;
    std::snprintf(line, sizeof(line), "%u %u 1", unsigned(gid), unsigned(gid));
    return writeFile("/proc/self/gid_map", line);
}

// The mount point is a folder of the shared /tmp that this process cannot remove while its
// tmpfs is mounted there. A watcher process, forked before the process leaves the shared
// mount namespace, removes it once the process has ended, however it ends: a finding ends
// libFuzzer with _Exit, past any exit handler. The watcher learns of the end when the pipe's
// write end, held only by this process, closes.
inline void removeFolderAtEnd(const char* folder)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return;
    const pid_t watcher = fork();
    if (watcher < 0) {
        close(ends[0]);
        close(ends[1]);
        return;
    }
    if (watcher == 0) {
        close(ends[1]);
        // A Ctrl+C or a TERM meant for the target leaves the watcher to clean up after it;
        // and it holds no output pipe open for whoever reads the target's output.
        signal(SIGINT, SIG_IGN);
        signal(SIGTERM, SIG_IGN);
        signal(SIGHUP, SIG_IGN);
        const int nothing = open("/dev/null", O_RDWR);
        if (nothing >= 0) {
            dup2(nothing, 0);
            dup2(nothing, 1);
            dup2(nothing, 2);
        }
        char byte;
        while (read(ends[0], &byte, 1) < 0 && errno == EINTR) {
        }
        rmdir(folder);
        _exit(0);
    }
    close(ends[0]);  // the write end stays open, unused, until this process ends
}

inline std::string& privateRoot()
{
    static std::string root;
    return root;
}

inline void makeHomeFolders()
{
    mkdir((privateRoot() + "/home").c_str(), 0700);
    mkdir((privateRoot() + "/run").c_str(), 0700);
}

inline void enterPrivateFolders()
{
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    char mountPoint[] = "/tmp/velmora-fuzz-XXXXXX";
    if (!mkdtemp(mountPoint)) {
        std::fprintf(stderr, "fuzz target: no private folder (%s); giving up\n", std::strerror(errno));
        std::exit(1);
    }
    privateRoot() = mountPoint;
    removeFolderAtEnd(mountPoint);
    bool separate = unshare(CLONE_NEWNS) == 0;
    if (!separate && unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0)
        separate = mapOwnUser(uid, gid);
    if (!separate || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || mount("fuzz-tmp", mountPoint, "tmpfs", MS_NOSUID | MS_NODEV, "size=256m,mode=0700") != 0) {
        // Refuse rather than let input-named files loose in the shared /tmp.
        std::fprintf(stderr, "fuzz target: no private /tmp (%s); giving up\n", std::strerror(errno));
        std::exit(1);
    }
    makeHomeFolders();
    setenv("HOME", (privateRoot() + "/home").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (privateRoot() + "/run").c_str(), 1);
    setenv("TMPDIR", privateRoot().c_str(), 1);
}

// Removes everything the last input left in the private /tmp, so that one input cannot
// change what the next one meets.
inline void emptyPrivateFolders()
{
    if (privateRoot().empty())
        return;
    nftw(privateRoot().c_str(), [](const char* path, const struct stat*, int, FTW* place) {
            if (place->level > 0)
                remove(path);
            return 0;
        }, 16, FTW_DEPTH | FTW_PHYS);
    makeHomeFolders();
}

} // namespace fuzzsupport
