/*
 * Keeps files in memory and scripts the host for the core's tests. Files are entries of a
 * name-to-bytes map. create returns a MemoryFile that writes either under its own name or, when
 * replacing, under a staged name that putInPlace later moves over the old file. Each open
 * MemoryFile counts itself in openHere until it is discarded, closed or destroyed, so inUse
 * refuses a second replacement meanwhile. StubHost records what the operator would see as event
 * strings and answers Yes/No boxes from a queue.
 */
#include "support/stub_host.hpp"

#include <stdexcept>

namespace vek::test {

namespace {

// Writes go to at(): the staged name while a replacement is pending, otherwise the file's own
// name. madeHere marks a file that create brought into being, so discard removes it.
class MemoryFile : public ui::OutputFile {
public:
    MemoryFile(MemoryFileSystem& fs, std::string name, std::string staged, bool madeHere)
        : fs_(fs), name_(std::move(name)), staged_(std::move(staged)), madeHere_(madeHere) {
        // The count drops in release, which the destructor, close and discard all reach; released_
        // keeps it from dropping twice.
        ++fs_.openHere[name_];
    }
    ~MemoryFile() override { release(); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    bool write(const std::string& bytes, std::string& error) override {
        // A set failWrites mimics a torn write: with tornBytes 3, writing "abcdef" adds "abc" and
        // then fails with that text.
        if (!fs_.failWrites.empty()) {
            fs_.files[at()] += bytes.substr(0, fs_.tornBytes);
            error = fs_.failWrites;
            return false;
        }
        fs_.files[at()] += bytes;
        return true;
    }
    bool truncate(std::uint64_t length, std::string& error) override {
        if (!fs_.failTruncates.empty()) {
            error = fs_.failTruncates;
            return false;
        }
        fs_.files[at()].resize(length);
        return true;
    }
    bool putInPlace(std::string& error) override {
        // A file written under its own name has nothing to move.
        if (staged_.empty()) return true;
        if (!fs_.failPutInPlace.empty()) {
            error = fs_.failPutInPlace;
            return false;
        }
        // Clearing staged_ afterwards sends any later writes to the file itself.
        fs_.files[name_] = std::move(fs_.files[staged_]);
        fs_.files.erase(staged_);
        staged_.clear();
        return true;
    }
    void discard() override {
        // A pending replacement is dropped and the old file kept; a newly made file is removed.
        if (!staged_.empty())
            fs_.files.erase(staged_);
        else if (madeHere_)
            fs_.files.erase(name_);
        staged_.clear();
        madeHere_ = false;
        release();
    }
    bool close(std::string&) override {
        release();
        return true;
    }

private:
    void release() {
        if (released_) return;
        released_ = true;
        // A test may have emptied the file system while the file was open.
        auto open = fs_.openHere.find(name_);
        if (open != fs_.openHere.end() && --open->second <= 0) fs_.openHere.erase(open);
    }

    const std::string& at() const { return staged_.empty() ? name_ : staged_; }

    MemoryFileSystem& fs_;
    std::string name_;
    std::string staged_;
    bool madeHere_;
    bool released_ = false;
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

std::string MemoryFileSystem::followLinks(const std::string& path) const {
    std::string at = path;
    // Capped at 40 hops so a loop of links ends: with a->b and b->a, "a" ends at "a" after the
    // 40th hop.
    for (int hops = 0; hops < 40; ++hops) {
        auto link = links.find(at);
        if (link == links.end()) break;
        at = link->second;
    }
    return at;
}

std::string MemoryFileSystem::stagedName(const std::string& name) {
    const std::string folder = folderOf(name);
    const std::string base = folder.empty() ? name : name.substr(folder.size() + 1);
    // For "out/notice.txt" this gives "out/.notice.txt.new"; for "notice.txt" it gives
    // ".notice.txt.new".
    return (folder.empty() ? "" : folder + "/") + "." + base + ".new";
}

ui::PathKind MemoryFileSystem::kind(const std::string& path) {
    const std::string name = followLinks(path);
    if (name.empty()) return ui::PathKind::Missing;
    // Files are checked first, so a name that is both a file and a folder counts as a file.
    if (files.count(name) != 0) return ui::PathKind::File;
    if (known(folders, name)) return ui::PathKind::Folder;
    auto other = others.find(name);
    return other == others.end() ? ui::PathKind::Missing : other->second;
}

std::unique_ptr<ui::OutputFile> MemoryFileSystem::create(const std::string& path, bool replacing,
                                                         std::string& error) {
    const std::string name = followLinks(path);
    // folders starts with "", so a name without a slash can be created at the top.
    if (name.empty() || !known(folders, folderOf(name))) {
        error = "No such file or directory";
        return nullptr;
    }
    const ui::PathKind there = kind(name);
    if (there == ui::PathKind::Folder) {
        error = "Is a directory";
        return nullptr;
    }
    // A new file must not already exist in any form; its entry is emptied at once, so it exists
    // while open.
    if (!replacing) {
        if (there != ui::PathKind::Missing) {
            error = "File exists";
            return nullptr;
        }
        files[name].clear();
        return std::make_unique<MemoryFile>(*this, name, "", true);
    }
    if (there != ui::PathKind::File) {
        error = "No such file or directory";
        return nullptr;
    }
    if (inUse(name)) {
        error = "Resource temporarily unavailable";
        return nullptr;
    }
    // The old file stays untouched; writes fill the staged copy until putInPlace.
    files[stagedName(name)].clear();
    return std::make_unique<MemoryFile>(*this, name, stagedName(name), false);
}

bool MemoryFileSystem::inUse(const std::string& path) {
    const std::string name = followLinks(path);
    return heldElsewhere.count(name) != 0 || openHere.count(name) != 0;
}

bool MemoryFileSystem::sameFile(const std::string& a, const std::string& b) {
    const std::string name = followLinks(a);
    // An empty resolved name matches nothing, not even another empty name.
    return !name.empty() && name == followLinks(b);
}

bool MemoryFileSystem::append(const std::string& path, const std::string& bytes) {
    const ui::PathKind there = kind(path);
    if (there != ui::PathKind::Missing && there != ui::PathKind::File) return false;
    if (!known(folders, folderOf(path)) || inUse(path)) return false;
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
    // One queued action is used per window run.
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
        // Only Yes/No boxes take from the queue. With the queue empty, this throws after the box
        // is already in boxes but before an event is recorded.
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
    // Swapping leaves events empty, so each call sees only what came after the previous one.
    out.swap(events);
    return out;
}

} // namespace vek::test
