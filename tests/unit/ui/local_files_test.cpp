// The local disk: what a name stands for, files made under a free name or
// beside an old file that they replace, the hold a run keeps on its output file,
// and the appends of the usage log, in a scratch folder.
#include "ui/local_files.hpp"

#include "ui/file_hold.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vek;
namespace fs = std::filesystem;

namespace {

// Each test gets its own fresh folder under /tmp. The disk under test is built with a pause
// callback that counts each wait in pauses_ and then runs onPause_, so a test can end another
// run's look from inside the wait and later check how many waits there were.
class LocalFiles : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vek-local-XXXXXX";
        // mkdtemp rewrites the six X's in place with a unique suffix, so pattern names the new
        // folder afterwards; a null result stops the test before any path is built on an empty
        // dir_.
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // The socket bound by makeSocket is closed before the folder goes; remove_all then takes
        // every file, link, pipe and socket a test left, wherever the test stopped.
        if (socket_ >= 0) ::close(socket_);
        fs::remove_all(dir_);
    }

    // The name is joined as given, so "sub/free", "sub/.." or "no-folder/log" reach the code under
    // test unresolved.
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    void put(const std::string& name, const std::string& bytes) {
        // Binary mode keeps "\r\n" as two bytes; the temporary stream flushes and closes at the
        // end of the statement, so the bytes are on disk before the next line runs.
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
        // directory_iterator yields neither "." nor "..", so a folder holding one file gives a
        // one-name list and any leftover temporary file shows up as an extra name.
        for (const auto& entry : fs::directory_iterator(dir_))
            found.push_back(entry.path().filename().string());
        // Sorting makes the comparison independent of the order in which the folder lists its
        // entries.
        std::sort(found.begin(), found.end());
        return found;
    }
    void makeSocket(const std::string& name) {
        // A bound Unix-domain socket leaves a socket file at the name; the descriptor stays in
        // socket_ until TearDown.
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(socket_, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string at = path(name);
        // sun_path is a fixed array; keeping the path strictly shorter leaves at least one byte of
        // the zeroed address as its terminator, since copy writes none.
        ASSERT_LT(at.size(), sizeof(address.sun_path));
        at.copy(address.sun_path, at.size());
        ASSERT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    }

    std::string dir_;
    // -1 marks that no socket was made, so TearDown closes nothing.
    int socket_ = -1;
    // How often a run waited for another's look to end, and what happens then.
    int pauses_ = 0;
    std::function<void()> onPause_;
    // The lambda captures this and touches pauses_ and onPause_ only when the disk pauses, after
    // construction has finished.
    ui::LocalFileSystem disk_{[this] {
        ++pauses_;
        if (onPause_) onPause_();
    }};
};

// Another run looking at whether a file is held, as its in-use check does.
int lookAt(const std::string& name) {
    // If open fails, fd is -1 and flock fails too, which the EXPECT reports. The shared lock lasts
    // while the returned descriptor stays open, so the caller ends the look by closing it.
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_EQ(::flock(fd, LOCK_SH | LOCK_NB), 0);
    return fd;
}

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
    // Links are followed before a name is classed: to-pipe reports Pipe rather than a link, and
    // dangling reports Missing like an absent name. The path is streamed with each failure so the
    // failing case is named.
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(disk_.kind(name), kind) << name;
}

TEST_F(LocalFiles, ANewFileIsMadeOnlyUnderAFreeNameAndGoesWhenDiscarded) {
    put("taken", "earlier");
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0644), 0);
    std::string error;
    // Neither is opened: the pipe would wait for a reader for good.
    for (const char* name : {"taken", "pipe"}) {
        // Any existing name is refused with the EEXIST text, the pipe included, without opening
        // it.
        EXPECT_EQ(disk_.create(path(name), false, error), nullptr) << name;
        EXPECT_EQ(error, "File exists");
    }
    EXPECT_EQ(read("taken"), "earlier");
    EXPECT_EQ(disk_.kind(path("pipe")), ui::PathKind::Pipe);

    // With false, the name is free, so the file is made there.
    auto file = disk_.create(path("new.txt"), false, error);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(file->write("head", error));
    ASSERT_TRUE(file->putInPlace(error));
    EXPECT_EQ(read("new.txt"), "head");
    // discard after putInPlace still removes the new file: only the two earlier names remain.
    file->discard();
    EXPECT_EQ(names(), (std::vector<std::string>{"pipe", "taken"}));
}

TEST_F(LocalFiles, AReplacementLeavesTheOldFileWholeUntilItIsPutInPlace) {
    put("old.txt", "earlier run");
    // Mode 0640 is set on the old file so the replacement can be seen to carry it over.
    ASSERT_EQ(::chmod(path("old.txt").c_str(), 0640), 0);
    std::string error;

    auto dropped = disk_.create(path("old.txt"), true, error);
    ASSERT_NE(dropped, nullptr) << error;
    ASSERT_TRUE(dropped->write("new head", error));
    // Until putInPlace, the writes go somewhere other than old.txt, which still reads as before.
    EXPECT_EQ(read("old.txt"), "earlier run");
    dropped->discard();
    EXPECT_EQ(read("old.txt"), "earlier run");
    // Discarding before putInPlace leaves no temporary file beside the old one.
    EXPECT_EQ(names(), (std::vector<std::string>{"old.txt"}));

    auto kept = disk_.create(path("old.txt"), true, error);
    ASSERT_NE(kept, nullptr) << error;
    ASSERT_TRUE(kept->write("new head", error));
    ASSERT_TRUE(kept->putInPlace(error));
    // Written on after it took the old file's place, and read as the old one was.
    ASSERT_TRUE(kept->write(" and more", error));
    ASSERT_TRUE(kept->close(error));
    EXPECT_EQ(read("old.txt"), "new head and more");
    // 0640 is owner read and write plus group read; the replacement ends with the same bits, not
    // the creation default.
    EXPECT_EQ(fs::status(path("old.txt")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(names(), (std::vector<std::string>{"old.txt"}));
}

TEST_F(LocalFiles, ALinkStaysALinkToTheFileMadeOrReplacedThroughIt) {
    put("target.txt", "earlier run");
    fs::create_symlink("target.txt", path("link.txt"));
    fs::create_symlink("made.txt", path("free-link.txt"));
    std::string error;

    // Replacing through link.txt writes to target.txt, and the link itself is not swapped for a
    // plain file.
    auto replaced = disk_.create(path("link.txt"), true, error);
    ASSERT_NE(replaced, nullptr) << error;
    ASSERT_TRUE(replaced->write("new", error));
    ASSERT_TRUE(replaced->putInPlace(error));
    // free-link.txt points at made.txt, which does not exist yet, so a create with false makes
    // made.txt through the link.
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
    // Resolving loop-a never ends, so create fails with the ELOOP text instead of making a file.
    EXPECT_EQ(disk_.create(path("loop-a"), false, error), nullptr);
    EXPECT_EQ(error, "Too many levels of symbolic links");
}

TEST_F(LocalFiles, TheLogIsAppendedToAPlainFileOnlyAndNothingElseIsWaitedOn) {
    // A wait on a pipe would hang the test: it ends it instead.
    ::alarm(20);
    put("log", "earlier\r\n");
    fs::create_directory(path("folder"));
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo(path("read-pipe").c_str(), 0644), 0);
    // A pipe someone reads from would take the line at once: it is not given it.
    const int reader = ::open(path("read-pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    makeSocket("socket");
    fs::create_symlink("/dev/null", path("device"));
    fs::create_symlink("pipe", path("to-pipe"));
    fs::create_symlink("log", path("to-log"));
    std::string error;
    auto held = disk_.create(path("held"), false, error);
    ASSERT_NE(held, nullptr) << error;
    ASSERT_TRUE(held->write("a notice file\r\n", error));

    // A plain file takes the line directly or through a link, and a free name is made into a new
    // log.
    EXPECT_TRUE(disk_.append(path("log"), "one\r\n"));
    EXPECT_TRUE(disk_.append(path("to-log"), "two\r\n"));
    EXPECT_TRUE(disk_.append(path("new-log"), "first\r\n"));
    EXPECT_EQ(read("log"), "earlier\r\none\r\ntwo\r\n");
    EXPECT_EQ(read("new-log"), "first\r\n");
    // Refused: a folder, pipes with and without a reader, a socket, a device reached through a
    // link, a link to a pipe, a file held by a create in this run, a name in a missing folder, and
    // the empty name, passed as "" rather than a path in the folder.
    for (const char* name : {"folder", "pipe", "read-pipe", "socket", "device", "to-pipe", "held",
                             "no-folder/log", ""})
        EXPECT_FALSE(disk_.append(name[0] == '\0' ? "" : path(name), "lost\r\n")) << name;
    char byte = 0;
    // A read of 0 means end of file: no writer opened read-pipe, so no "lost" line reached it.
    EXPECT_EQ(::read(reader, &byte, 1), 0);
    ::close(reader);
    EXPECT_EQ(disk_.kind(path("pipe")), ui::PathKind::Pipe);
    EXPECT_EQ(disk_.kind(path("read-pipe")), ui::PathKind::Pipe);
    ASSERT_TRUE(held->close(error));
    EXPECT_EQ(read("held"), "a notice file\r\n");
    // A failed append creates no missing folder on its way.
    EXPECT_FALSE(fs::exists(path("no-folder")));
    ::alarm(0);
}

TEST_F(LocalFiles, AnOutputFileIsHeldForItsRunUntilItIsClosed) {
    put("old.txt", "earlier run");
    fs::create_symlink("made.txt", path("link.txt"));
    std::string error;
    // Before any create, the plain file is not held.
    EXPECT_FALSE(disk_.inUse(path("old.txt")));

    auto made = disk_.create(path("made.txt"), false, error);
    ASSERT_NE(made, nullptr) << error;
    auto replacing = disk_.create(path("old.txt"), true, error);
    ASSERT_NE(replacing, nullptr) << error;
    // putInPlace moves the replacement under old.txt, and the hold goes with it.
    ASSERT_TRUE(replacing->putInPlace(error));
    // link.txt resolves to made.txt, so it is in use too.
    for (const char* name : {"made.txt", "link.txt", "old.txt"}) {
        EXPECT_TRUE(disk_.inUse(path(name))) << name;
        // Another window can neither replace it nor log into it.
        EXPECT_EQ(disk_.create(path(name), true, error), nullptr) << name;
        EXPECT_FALSE(disk_.append(path(name), "x")) << name;
    }
    // close and discard each release their hold.
    ASSERT_TRUE(made->close(error));
    replacing->discard();
    for (const char* name : {"made.txt", "old.txt"}) {
        EXPECT_FALSE(disk_.inUse(path(name))) << name;
        EXPECT_NE(disk_.create(path(name), true, error), nullptr) << name;
    }
    // Asked of what is no file, the answer is no, and nothing waits.
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0644), 0);
    // The empty name is passed as "" rather than a path in the folder.
    for (const char* name : {"pipe", "missing", ""})
        EXPECT_FALSE(disk_.inUse(name[0] == '\0' ? "" : path(name))) << name;
}

TEST_F(LocalFiles, AHeldFileIsFreedWhenTheRunHoldingItEnds) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // A forked child stands for another run, with its own LocalFileSystem.
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        std::string error;
        // The child reports over the pipe whether its create succeeded, then waits in pause until
        // it is killed.
        auto file = ui::LocalFileSystem().create(path("run.txt"), false, error);
        const char byte = file ? 'y' : 'n';
        (void)!::write(ready[1], &byte, 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    // Blocking on the byte makes the parent check only after the child's create has returned.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'y');
    // The child never closes or discards, and SIGKILL lets it run no more code.
    EXPECT_TRUE(disk_.inUse(path("run.txt")));
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // The hold went when the process ended.
    EXPECT_FALSE(disk_.inUse(path("run.txt")));
}

TEST_F(LocalFiles, OfTwoRunsReplacingOneFileTheSecondIsRefusedAtOnceUntilTheFirstFinishes) {
    put("old.txt", "earlier\r\n");
    std::string error;
    auto abandoned = disk_.create(path("old.txt"), true, error);
    ASSERT_NE(abandoned, nullptr) << error;
    // An earlier run gave up before putInPlace, leaving old.txt as it was.
    abandoned->discard();
    // A third run found the earlier file and looks at it only after the rename.
    const int late = ::open(path("old.txt").c_str(), O_RDONLY | O_CLOEXEC);

    auto first = disk_.create(path("old.txt"), true, error);
    ASSERT_NE(first, nullptr) << error;
    // From its look until its rename the earlier file is the first run's.
    EXPECT_TRUE(disk_.inUse(path("old.txt")));
    EXPECT_EQ(disk_.create(path("old.txt"), true, error), nullptr);
    EXPECT_EQ(error, std::strerror(EWOULDBLOCK));
    // Append to the held file is refused too.
    EXPECT_FALSE(disk_.append(path("old.txt"), "log\r\n"));
    ASSERT_TRUE(first->write("head A\r\n", error));
    ASSERT_TRUE(first->putInPlace(error));
    // The earlier file, let go, keeps the name from no one.
    EXPECT_EQ(ui::takeHold(late, path("old.txt"), [] {}), ui::Hold::Moved);
    ::close(late);
    // The file now under the name is still held by the first run until close.
    EXPECT_EQ(disk_.create(path("old.txt"), true, error), nullptr);
    ASSERT_TRUE(first->write("notice A\r\n", error));
    ASSERT_TRUE(first->close(error));
    EXPECT_EQ(read("old.txt"), "head A\r\nnotice A\r\n");
    EXPECT_EQ(pauses_, 0);

    // Once the first run has closed, a replacement starts again, and discarding it leaves only
    // old.txt.
    auto next = disk_.create(path("old.txt"), true, error);
    ASSERT_NE(next, nullptr) << error;
    next->discard();
    EXPECT_EQ(names(), (std::vector<std::string>{"old.txt"}));
}

TEST_F(LocalFiles, AnotherRunsLookIsWaitedOutForAboutASecondAndAHoldNever) {
    // What keeps a file from being held as a run takes it, and after how many
    // pauses that look ends; -1: never.
    enum class Other { Looks, Holds, Replaces };
    // Looks ending after 2 pauses gives Taken after exactly 2. A look that never ends gives Busy
    // after more than 100. An exclusive lock, or a replacement not yet put in place, gives Refused
    // with no pause. A replacement put in place gives Moved, since the name then leads to that
    // replacement rather than to made.
    const struct {
        Other other;
        int endsAfter;
        ui::Hold hold;
    } cases[] = {
        {Other::Looks, 2, ui::Hold::Taken},    {Other::Looks, -1, ui::Hold::Busy},
        {Other::Holds, -1, ui::Hold::Refused}, {Other::Replaces, -1, ui::Hold::Refused},
        {Other::Replaces, 0, ui::Hold::Moved},
    };
    for (const auto& c : cases) {
        const std::string name = path("new.txt");
        // The new file as its creator made it, not yet held.
        const int made = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        ASSERT_GE(made, 0);
        std::string error;
        std::unique_ptr<ui::OutputFile> replacing;
        int other = -1;
        if (c.other == Other::Looks) other = lookAt(name);
        if (c.other == Other::Holds) {
            other = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
        }
        if (c.other == Other::Replaces) {
            replacing = disk_.create(name, true, error);
            ASSERT_NE(replacing, nullptr) << error;
            if (c.endsAfter == 0) {
                ASSERT_TRUE(replacing->putInPlace(error));
            }
        }
        int pauses = 0;
        const ui::Hold hold = ui::takeHold(made, name, [&] {
            // pauses counts from 1, so endsAfter -1 never matches and the other descriptor stays
            // open.
            if (++pauses == c.endsAfter) ::close(std::exchange(other, -1));
        });
        EXPECT_EQ(hold, c.hold) << static_cast<int>(c.other) << " " << c.endsAfter;
        if (c.hold == ui::Hold::Busy) {
            EXPECT_GT(pauses, 100);
        } else {
            // max maps -1 to 0: Refused and Moved come with no pause.
            EXPECT_EQ(pauses, std::max(c.endsAfter, 0));
        }
        if (c.hold == ui::Hold::Taken) {
            EXPECT_TRUE(disk_.inUse(name));
        }
        // The other descriptor is still open unless a pause closed it and set it to -1.
        if (other >= 0) ::close(other);
        ::close(made);
        if (replacing) replacing->discard();
        fs::remove(name);
    }

    // So too for a run replacing a file another run looks at.
    put("old.txt", "earlier\r\n");
    int look = lookAt(path("old.txt"));
    // The first pause closes the look, so the create succeeds after one pause.
    onPause_ = [&] { ::close(std::exchange(look, -1)); };
    std::string error;
    auto waited = disk_.create(path("old.txt"), true, error);
    ASSERT_NE(waited, nullptr) << error;
    EXPECT_EQ(pauses_, 1);
    waited->discard();
    look = lookAt(path("old.txt"));
    onPause_ = nullptr;
    // The look is not ended this time, so create fails with the EWOULDBLOCK text. pauses_ keeps
    // counting from the earlier 1.
    EXPECT_EQ(disk_.create(path("old.txt"), true, error), nullptr);
    EXPECT_EQ(error, std::strerror(EWOULDBLOCK));
    EXPECT_GT(pauses_, 100);
    ::close(look);
    EXPECT_EQ(read("old.txt"), "earlier\r\n");
    // The refused replacement leaves old.txt unchanged and nothing beside it.
    EXPECT_EQ(names(), (std::vector<std::string>{"old.txt"}));
}

TEST_F(LocalFiles, TwoNamesAreOneFileThroughLinksAndFreeNamesByTheirFolder) {
    put("file", "x");
    put("other", "y");
    fs::create_directory(path("sub"));
    fs::create_symlink("file", path("to-file"));
    fs::create_symlink("sub/free", path("to-free"));
    const std::string back = path("sub/..");
    // Files compare by what links and ".." parts lead to. A free name matches when its folder is
    // the same folder and its last part is equal: "free" against "sub/../free" is true, but
    // against "sub/free" is false. Nothing in a missing folder matches, not even itself, and
    // neither does the empty name.
    const std::tuple<std::string, std::string, bool> cases[] = {
        {path("file"), path("file"), true},      {path("file"), path("to-file"), true},
        {path("file"), back + "/file", true},    {path("file"), path("other"), false},
        {path("free"), back + "/free", true},    {path("sub/free"), path("to-free"), true},
        {path("free"), path("free2"), false},    {path("free"), path("sub/free"), false},
        {path("none/x"), path("none/x"), false}, {"", "", false},
    };
    for (const auto& [a, b, same] : cases) {
        // Each pair is checked in both orders.
        EXPECT_EQ(disk_.sameFile(a, b), same) << a << " / " << b;
        EXPECT_EQ(disk_.sameFile(b, a), same) << b << " / " << a;
    }
}

} // namespace
