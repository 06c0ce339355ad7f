#include "ui/local_files.hpp"

#include "ui/file_hold.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vek::ui {

namespace {

std::string systemText(int code) {
    return std::strerror(code != 0 ? code : EIO);
}

// Writes every byte; 0, or the system's error code.
int writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n == 0 ? ENOSPC : errno;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// Unbuffered, so that a failed write leaves nothing behind in the program that a
// later write or the close could still push into the file.
class LocalOutputFile : public OutputFile {
public:
    // `name`: where the file stands once in place; `staged`: where it stands until
    // then, when it replaces another; `madeHere`: whether the name was free;
    // `earlier`: the file it replaces, held until then, or -1.
    LocalOutputFile(int fd, std::string name, std::string staged, bool madeHere, int earlier)
        : fd_(fd), name_(std::move(name)), staged_(std::move(staged)), madeHere_(madeHere),
          earlier_(earlier) {}
    ~LocalOutputFile() override {
        if (fd_ >= 0) ::close(fd_);
        letEarlierGo();
    }
    LocalOutputFile(const LocalOutputFile&) = delete;
    LocalOutputFile& operator=(const LocalOutputFile&) = delete;

    bool write(const std::string& bytes, std::string& error) override {
        if (fd_ < 0) {
            error = systemText(EBADF);
            return false;
        }
        if (const int code = writeAll(fd_, bytes); code != 0) {
            error = systemText(code);
            return false;
        }
        return true;
    }

    bool truncate(std::uint64_t length, std::string& error) override {
        const auto at = static_cast<off_t>(length);
        if (fd_ < 0 || ::ftruncate(fd_, at) != 0 || ::lseek(fd_, at, SEEK_SET) != at) {
            error = systemText(fd_ < 0 ? EBADF : errno);
            return false;
        }
        return true;
    }

    bool putInPlace(std::string& error) override {
        if (staged_.empty()) return true;
        // One step: the old file is whole until the new one stands in its place.
        if (::rename(staged_.c_str(), name_.c_str()) != 0) {
            error = systemText(errno);
            return false;
        }
        staged_.clear();
        letEarlierGo();
        return true;
    }

    void discard() override {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        letEarlierGo();
        if (!staged_.empty()) {
            ::unlink(staged_.c_str());
            staged_.clear();
        } else if (madeHere_) {
            ::unlink(name_.c_str());
        }
        madeHere_ = false;
    }

    bool close(std::string& error) override {
        letEarlierGo();
        if (fd_ < 0) return true;
        int rc = ::close(fd_);
        fd_ = -1;
        if (rc != 0) {
            error = systemText(errno);
            return false;
        }
        return true;
    }

private:
    void letEarlierGo() {
        if (earlier_ >= 0) ::close(earlier_);
        earlier_ = -1;
    }

    int fd_;
    std::string name_;
    std::string staged_;
    bool madeHere_;
    int earlier_;
};

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The name a chain of links ends at: the name itself when it is no link.
bool followLinks(const std::string& path, std::string& final, std::string& error) {
    std::string at = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            final = at;
            return true;
        }
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(at.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<std::size_t>(n) >= target.size()) {
            error = systemText(n < 0 ? errno : ENAMETOOLONG);
            return false;
        }
        target.resize(static_cast<std::size_t>(n));
        at = !target.empty() && target[0] == '/' ? target : folderOf(at) + target;
    }
    error = systemText(ELOOP);
    return false;
}

// A new file beside `name`, to take its place once whole; hidden, and named after
// it, so that one left by a program that was killed tells what it was for.
int stageBeside(const std::string& name, std::string& staged) {
    std::string base = name.substr(folderOf(name).size());
    if (base.size() > 200) base = "vek";
    staged = folderOf(name) + "." + base + ".XXXXXX";
    return ::mkostemp(staged.data(), O_CLOEXEC);
}

// What a name leads to: a file by its device and inode, or a free name by its
// folder's and its last part.
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    std::string leaf;
    bool operator==(const Identity&) const = default;
};

std::optional<Identity> identify(const std::string& path) {
    std::string name, error;
    if (path.empty() || !followLinks(path, name, error)) return std::nullopt;
    struct stat st {};
    if (::stat(name.c_str(), &st) == 0) return Identity{st.st_dev, st.st_ino, ""};
    const std::string folder = folderOf(name);
    if (::stat(folder.empty() ? "." : folder.c_str(), &st) != 0) return std::nullopt;
    return Identity{st.st_dev, st.st_ino, name.substr(folder.size())};
}

} // namespace

PathKind LocalFileSystem::kind(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return PathKind::Missing;
    if (S_ISREG(st.st_mode)) return PathKind::File;
    if (S_ISDIR(st.st_mode)) return PathKind::Folder;
    if (S_ISFIFO(st.st_mode)) return PathKind::Pipe;
    if (S_ISSOCK(st.st_mode)) return PathKind::Socket;
    return PathKind::Device;
}

LocalFileSystem::LocalFileSystem(std::function<void()> pause) : pause_(std::move(pause)) {}

std::unique_ptr<OutputFile> LocalFileSystem::create(const std::string& path, bool replacing,
                                                    std::string& error) {
    std::string name;
    if (path.empty()) {
        error = systemText(ENOENT);
        return nullptr;
    }
    if (!followLinks(path, name, error)) return nullptr;
    if (!replacing) {
        // Exclusive: a name that was taken meanwhile is not opened, so nothing that
        // is no file of ours is ever written to or waited on.
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0) {
            error = systemText(errno);
            return nullptr;
        }
        switch (takeHold(fd, name, pause_)) {
        case Hold::Taken:
        case Hold::NoLocks:
            return std::make_unique<LocalOutputFile>(fd, name, "", true, -1);
        default:
            // Taken by a run that found it before this hold came, or looked at for
            // a second: left as it is, as another run may be putting its own file
            // in its place.
            ::close(fd);
            error = systemText(EWOULDBLOCK);
            return nullptr;
        }
    }
    // The earlier file is held from the look that finds it free until the new file
    // stands in its place, so that of two runs replacing it the second is refused
    // rather than renaming over the file the first one writes.
    struct stat old {};
    int earlier = -1;
    for (int looks = 1;; ++looks) {
        if (::lstat(name.c_str(), &old) != 0) {
            error = systemText(errno);
            return nullptr;
        }
        if (!S_ISREG(old.st_mode)) {
            error = systemText(S_ISDIR(old.st_mode) ? EISDIR : EEXIST);
            return nullptr;
        }
        // One this user may neither read nor write cannot be held, and is replaced
        // as before.
        earlier = openToAsk(name);
        if (earlier < 0) break;
        const Hold hold = takeHold(earlier, name, pause_);
        if (hold == Hold::Taken) break;
        ::close(earlier);
        earlier = -1;
        if (hold == Hold::NoLocks) break;
        // Another run's file took the name meanwhile: it is asked about in turn.
        if (hold == Hold::Moved && looks < 3) continue;
        error = systemText(EWOULDBLOCK);
        return nullptr;
    }
    std::string staged;
    int fd = stageBeside(name, staged);
    if (fd < 0) {
        error = systemText(errno);
        if (earlier >= 0) ::close(earlier);
        return nullptr;
    }
    // Held before it takes the old file's place, so that it is never there unheld;
    // no other run knows its hidden name, so only a file system without locks
    // keeps it from being held.
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    // The new file may be read as the old one could.
    (void)::fchmod(fd, old.st_mode & 07777);
    return std::make_unique<LocalOutputFile>(fd, name, staged, false, earlier);
}

bool LocalFileSystem::inUse(const std::string& path) {
    const int fd = openToAsk(path);
    if (fd < 0) return false;
    const bool held = heldByRun(fd);
    ::close(fd);
    return held;
}

bool LocalFileSystem::sameFile(const std::string& a, const std::string& b) {
    const auto first = identify(a);
    return first && first == identify(b);
}

bool LocalFileSystem::append(const std::string& path, const std::string& bytes) {
    struct stat st {};
    // A pipe or a device is not even opened: opening one may wait, or act on it.
    if (path.empty() || (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))) return false;
    const int fd = ::open(path.c_str(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    // What was opened is judged again: the name may have changed since it was looked at.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && !heldByRun(fd);
    ok = ok && writeAll(fd, bytes) == 0;
    ok = ::close(fd) == 0 && ok;
    return ok;
}

} // namespace vek::ui
