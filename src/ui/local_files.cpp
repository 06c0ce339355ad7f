#include "ui/local_files.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace vek::ui {

namespace {

class LocalOutputFile : public OutputFile {
public:
    explicit LocalOutputFile(std::FILE* file) : file_(file) {}
    ~LocalOutputFile() override {
        if (file_ != nullptr) std::fclose(file_);
    }
    LocalOutputFile(const LocalOutputFile&) = delete;
    LocalOutputFile& operator=(const LocalOutputFile&) = delete;

    bool write(const std::string& bytes, std::string& error) override {
        if (file_ == nullptr) {
            error = std::strerror(EBADF);
            return false;
        }
        errno = 0;
        if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size() ||
            std::fflush(file_) != 0) {
            error = std::strerror(errno != 0 ? errno : EIO);
            return false;
        }
        return true;
    }

    bool close(std::string& error) override {
        if (file_ == nullptr) return true;
        errno = 0;
        int rc = std::fclose(file_);
        file_ = nullptr;
        if (rc != 0) {
            error = std::strerror(errno != 0 ? errno : EIO);
            return false;
        }
        return true;
    }

private:
    std::FILE* file_;
};

} // namespace

bool LocalFileSystem::exists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

std::unique_ptr<OutputFile> LocalFileSystem::create(const std::string& path, std::string& error) {
    errno = 0;
    std::FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        error = std::strerror(errno != 0 ? errno : ENOENT);
        return nullptr;
    }
    return std::make_unique<LocalOutputFile>(file);
}

bool LocalFileSystem::append(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (file == nullptr) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

} // namespace vek::ui
