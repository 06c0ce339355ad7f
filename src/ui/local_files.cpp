#include "ui/local_files.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vek::ui {

namespace {

std::string systemText(int code) {
    return std::strerror(code != 0 ? code : EIO);
}

// Unbuffered, so that a failed write leaves nothing behind in the program that a
// later write or the close could still push into the file.
class LocalOutputFile : public OutputFile {
public:
    explicit LocalOutputFile(int fd) : fd_(fd) {}
    ~LocalOutputFile() override {
        if (fd_ >= 0) ::close(fd_);
    }
    LocalOutputFile(const LocalOutputFile&) = delete;
    LocalOutputFile& operator=(const LocalOutputFile&) = delete;

    bool write(const std::string& bytes, std::string& error) override {
        if (fd_ < 0) {
            error = systemText(EBADF);
            return false;
        }
        std::size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                error = systemText(n == 0 ? ENOSPC : errno);
                return false;
            }
            done += static_cast<std::size_t>(n);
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

    bool close(std::string& error) override {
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
    int fd_;
};

} // namespace

bool LocalFileSystem::exists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

bool LocalFileSystem::isFolder(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::unique_ptr<OutputFile> LocalFileSystem::create(const std::string& path, std::string& error) {
    errno = 0;
    int fd =
        path.empty() ? -1 : ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = systemText(path.empty() ? ENOENT : errno);
        return nullptr;
    }
    return std::make_unique<LocalOutputFile>(fd);
}

bool LocalFileSystem::remove(const std::string& path) {
    return !path.empty() && ::unlink(path.c_str()) == 0;
}

bool LocalFileSystem::append(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (file == nullptr) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

} // namespace vek::ui
