#include "support/stub_host.hpp"

#include <stdexcept>

namespace vek::test {

namespace {

class MemoryFile : public ui::OutputFile {
public:
    MemoryFile(MemoryFileSystem& fs, std::string path) : fs_(fs), path_(std::move(path)) {}
    bool write(const std::string& bytes, std::string& error) override {
        if (!fs_.failWrites.empty()) {
            fs_.files[path_] += bytes.substr(0, fs_.tornBytes);
            error = fs_.failWrites;
            return false;
        }
        fs_.files[path_] += bytes;
        return true;
    }
    bool truncate(std::uint64_t length, std::string& error) override {
        if (!fs_.failTruncates.empty()) {
            error = fs_.failTruncates;
            return false;
        }
        fs_.files[path_].resize(length);
        return true;
    }
    bool close(std::string&) override { return true; }

private:
    MemoryFileSystem& fs_;
    std::string path_;
};

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

bool known(const std::vector<std::string>& folders, const std::string& folder) {
    for (const auto& f : folders)
        if (f == folder) return true;
    return false;
}

} // namespace

bool MemoryFileSystem::exists(const std::string& path) {
    return files.count(path) != 0 || isFolder(path);
}

bool MemoryFileSystem::isFolder(const std::string& path) {
    return !path.empty() && known(folders, path);
}

std::unique_ptr<ui::OutputFile> MemoryFileSystem::create(const std::string& path,
                                                         std::string& error) {
    if (path.empty() || !known(folders, folderOf(path))) {
        error = "No such file or directory";
        return nullptr;
    }
    if (isFolder(path)) {
        error = "Is a directory";
        return nullptr;
    }
    files[path].clear();
    return std::make_unique<MemoryFile>(*this, path);
}

bool MemoryFileSystem::append(const std::string& path, const std::string& bytes) {
    if (!known(folders, folderOf(path))) return false;
    files[path] += bytes;
    return true;
}

void StubHost::windowShown(ui::Window& window) {
    events.push_back("open " + window.name());
}

void StubHost::windowClosed(ui::Window& window) {
    events.push_back("closed " + window.name());
}

void StubHost::runUntilClosed(ui::Window& window) {
    if (operators.empty()) {
        window.operatorClose();
        return;
    }
    auto act = std::move(operators.front());
    operators.pop_front();
    act(window);
}

ui::Answer StubHost::messageBox(const ui::MessageBoxRequest& box) {
    boxes.push_back(box);
    ui::Answer answer = ui::Answer::Ok;
    if (box.buttons == ui::Buttons::YesNo) {
        if (answers.empty()) throw std::logic_error("a Yes/No box with no answer: " + box.text);
        answer = answers.front();
        answers.pop_front();
    }
    events.push_back("box " + box.text);
    return answer;
}

std::optional<std::string> StubHost::driveRoot(char letter) {
    auto it = drives.find(letter);
    if (it == drives.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> StubHost::take() {
    std::vector<std::string> out;
    out.swap(events);
    return out;
}

} // namespace vek::test
