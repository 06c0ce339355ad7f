// The local disk: what a name stands for, and files made under a free name or
// beside an old file that they replace, in a scratch folder.
#include "ui/local_files.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace vek;
namespace fs = std::filesystem;

namespace {

class LocalFiles : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vek-local-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        if (socket_ >= 0) ::close(socket_);
        fs::remove_all(dir_);
    }

    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    void put(const std::string& name, const std::string& bytes) {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The names in the folder, sorted: nothing stray is left beside a file.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir_))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }
    void makeSocket(const std::string& name) {
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(socket_, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string at = path(name);
        ASSERT_LT(at.size(), sizeof(address.sun_path));
        at.copy(address.sun_path, at.size());
        ASSERT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    }

    std::string dir_;
    int socket_ = -1;
    ui::LocalFileSystem disk_;
};

TEST_F(LocalFiles, WhatANameStandsForWithLinksFollowed) {
    put("file", "x");
    fs::create_directory(path("folder"));
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0644), 0);
    makeSocket("socket");
    fs::create_symlink("file", path("to-file"));
    fs::create_symlink("pipe", path("to-pipe"));
    fs::create_symlink("nothing", path("dangling"));
    const std::pair<std::string, ui::PathKind> cases[] = {
        {path("missing"), ui::PathKind::Missing},  {path("file"), ui::PathKind::File},
        {path("folder"), ui::PathKind::Folder},    {path("pipe"), ui::PathKind::Pipe},
        {path("socket"), ui::PathKind::Socket},    {"/dev/null", ui::PathKind::Device},
        {path("to-file"), ui::PathKind::File},     {path("to-pipe"), ui::PathKind::Pipe},
        {path("dangling"), ui::PathKind::Missing}, {"", ui::PathKind::Missing}};
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(disk_.kind(name), kind) << name;
}

TEST_F(LocalFiles, ANewFileIsMadeOnlyUnderAFreeNameAndGoesWhenDiscarded) {
    put("taken", "earlier");
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0644), 0);
    std::string error;
    // Neither is opened: the pipe would wait for a reader for good.
    for (const char* name : {"taken", "pipe"}) {
        EXPECT_EQ(disk_.create(path(name), false, error), nullptr) << name;
        EXPECT_EQ(error, "File exists");
    }
    EXPECT_EQ(read("taken"), "earlier");
    EXPECT_EQ(disk_.kind(path("pipe")), ui::PathKind::Pipe);

    auto file = disk_.create(path("new.txt"), false, error);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(file->write("head", error));
    ASSERT_TRUE(file->putInPlace(error));
    EXPECT_EQ(read("new.txt"), "head");
    file->discard();
    EXPECT_EQ(names(), (std::vector<std::string>{"pipe", "taken"}));
}

TEST_F(LocalFiles, AReplacementLeavesTheOldFileWholeUntilItIsPutInPlace) {
    put("old.txt", "earlier run");
    ASSERT_EQ(::chmod(path("old.txt").c_str(), 0640), 0);
    std::string error;

    auto dropped = disk_.create(path("old.txt"), true, error);
    ASSERT_NE(dropped, nullptr) << error;
    ASSERT_TRUE(dropped->write("new head", error));
    EXPECT_EQ(read("old.txt"), "earlier run");
    dropped->discard();
    EXPECT_EQ(read("old.txt"), "earlier run");
    EXPECT_EQ(names(), (std::vector<std::string>{"old.txt"}));

    auto kept = disk_.create(path("old.txt"), true, error);
    ASSERT_NE(kept, nullptr) << error;
    ASSERT_TRUE(kept->write("new head", error));
    ASSERT_TRUE(kept->putInPlace(error));
    // Written on after it took the old file's place, and read as the old one was.
    ASSERT_TRUE(kept->write(" and more", error));
    ASSERT_TRUE(kept->close(error));
    EXPECT_EQ(read("old.txt"), "new head and more");
    EXPECT_EQ(fs::status(path("old.txt")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(names(), (std::vector<std::string>{"old.txt"}));
}

TEST_F(LocalFiles, ALinkStaysALinkToTheFileMadeOrReplacedThroughIt) {
    put("target.txt", "earlier run");
    fs::create_symlink("target.txt", path("link.txt"));
    fs::create_symlink("made.txt", path("free-link.txt"));
    std::string error;

    auto replaced = disk_.create(path("link.txt"), true, error);
    ASSERT_NE(replaced, nullptr) << error;
    ASSERT_TRUE(replaced->write("new", error));
    ASSERT_TRUE(replaced->putInPlace(error));
    auto made = disk_.create(path("free-link.txt"), false, error);
    ASSERT_NE(made, nullptr) << error;
    ASSERT_TRUE(made->write("made", error));

    EXPECT_EQ(read("target.txt"), "new");
    EXPECT_EQ(read("made.txt"), "made");
    EXPECT_EQ(fs::read_symlink(path("link.txt")), "target.txt");
    EXPECT_EQ(fs::read_symlink(path("free-link.txt")), "made.txt");

    // Links that lead round in a circle name no file.
    fs::create_symlink("loop-b", path("loop-a"));
    fs::create_symlink("loop-a", path("loop-b"));
    EXPECT_EQ(disk_.create(path("loop-a"), false, error), nullptr);
    EXPECT_EQ(error, "Too many levels of symbolic links");
}

} // namespace
