#include "ui/file_hold.hpp"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace vek::ui {

namespace {

constexpr int kTries = 1000;

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the name, itself and not through a link, stands for the open file.
bool stillNamed(int fd, const std::string& name) {
    struct stat open {
    }, named{};
    return ::fstat(fd, &open) == 0 && ::lstat(name.c_str(), &named) == 0 && sameFile(open, named);
}

} // namespace

int openToAsk(const std::string& path) {
    struct stat st {};
    // A pipe or a device is not even opened: opening one may wait, or act on it.
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    // A file the user may only write is asked about through a handle to write.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        fd = -1;
    }
    return fd;
}

bool heldByRun(int fd) {
    return ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

Hold takeHold(int fd, const std::string& name, const std::function<void()>& pause) {
    for (int tries = 0; ::flock(fd, LOCK_EX | LOCK_NB) != 0;) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return Hold::NoLocks;
        // Who is there: a run's hold, which is not waited on, or only looks.
        const int other = openToAsk(name);
        struct stat mine {
        }, theirs{};
        const bool same = other >= 0 && ::fstat(fd, &mine) == 0 && ::fstat(other, &theirs) == 0 &&
                          sameFile(mine, theirs);
        const bool held = same && heldByRun(other);
        if (other >= 0) ::close(other);
        if (!same) return Hold::Moved;
        if (held) return Hold::Refused;
        if (++tries == kTries) return Hold::Busy;
        pause();
    }
    // Another run may have put its own file in the name's place before this hold
    // came: the hold would then keep nothing.
    return stillNamed(fd, name) ? Hold::Taken : Hold::Moved;
}

void pauseBriefly() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace vek::ui
