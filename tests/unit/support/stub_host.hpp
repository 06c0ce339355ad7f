// A scripted host for the core's tests: records what the operator would see,
// answers Yes/No boxes from a queue and keeps files in memory.
#pragma once

#include "ui/host.hpp"
#include "ui/window.hpp"

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vek::test {

class MemoryFileSystem : public ui::FileSystem {
public:
    ui::PathKind kind(const std::string& path) override;
    std::unique_ptr<ui::OutputFile> create(const std::string& path, bool replacing,
                                           std::string& error) override;
    bool inUse(const std::string& path) override;
    bool sameFile(const std::string& a, const std::string& b) override;
    bool append(const std::string& path, const std::string& bytes) override;

    // The name a chain of links ends at.
    std::string followLinks(const std::string& path) const;
    // Where a replacement of `name` stands until it is put in place.
    static std::string stagedName(const std::string& name);

    std::map<std::string, std::string> files;
    // Folders that exist; a file outside them cannot be created.
    std::vector<std::string> folders{""};
    // Names of things that are neither file nor folder: pipes, devices, sockets.
    std::map<std::string, ui::PathKind> others;
    // Links, each to the name it leads to.
    std::map<std::string, std::string> links;
    // When set, writes fail with this text, after writing the first `tornBytes`
    // bytes (a disk that filled in the middle of a write).
    std::string failWrites;
    std::size_t tornBytes = 0;
    // When set, cutting a file back fails with this text.
    std::string failTruncates;
    // When set, a replacement cannot take the old file's place.
    std::string failPutInPlace;
    // Files that another run of the program is writing.
    std::set<std::string> heldElsewhere;
    // How many files made here are open under each name.
    std::map<std::string, int> openHere;
};

class StubHost : public ui::Host {
public:
    void windowShown(ui::Window& window) override;
    void windowClosed(ui::Window& window) override;
    void runUntilClosed(ui::Window& window) override;
    void programEnded() override { events.push_back("end"); }
    ui::Answer messageBox(const ui::MessageBoxRequest& box) override;
    void beep() override { events.push_back("beep"); }
    std::optional<std::string> logonName() override { return user; }
    ui::DateTime now() override { return clock; }
    std::optional<std::string> driveRoot(char letter) override;
    ui::FileSystem& files() override { return *fileSystem; }

    // What the operator does while a window runs; called once per window that
    // runs, with the window. Without one the window is closed at once.
    std::deque<std::function<void(ui::Window&)>> operators;
    std::deque<ui::Answer> answers;
    std::vector<std::string> events;
    std::vector<ui::MessageBoxRequest> boxes;

    ui::DateTime clock{2026, 12, 9, 14, 5, 9};
    std::optional<std::string> user = std::string("clerk7");
    std::map<char, std::string> drives;
    MemoryFileSystem fs;
    // The files the program uses: `fs` unless a test gives it real ones.
    ui::FileSystem* fileSystem = &fs;

    // The events recorded since the last call, then forgets them.
    std::vector<std::string> take();
};

} // namespace vek::test
