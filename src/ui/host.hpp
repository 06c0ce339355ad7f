// Everything outside the program: message boxes, the beep, the logon name, the
// clock, files and the windowing system. The Qt front-end implements it for real,
// the scenario runner and the tests with a script.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace vek::ui {

class Window;

enum class Icon { None, Exclamation, Question, Information };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

struct MessageBoxRequest {
    std::string text;
    // No title of its own: the box shows the application's title.
    std::optional<std::string> title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    Answer defaultAnswer = Answer::Ok;
};

struct DateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// What a name stands for, links followed.
enum class PathKind { Missing, File, Folder, Pipe, Device, Socket };

// A file open for writing; every write goes straight to the file.
class OutputFile {
public:
    virtual ~OutputFile() = default;
    // Writes the bytes at the end of the file and flushes them; on failure returns
    // false and the system's text, and part of the bytes may be in the file.
    virtual bool write(const std::string& bytes, std::string& error) = 0;
    // Cuts the file back to its first `length` bytes; the next write follows them.
    virtual bool truncate(std::uint64_t length, std::string& error) = 0;
    // A file made to replace another takes its place now; a file made under a
    // free name is in place already. On failure the old file is as it was.
    virtual bool putInPlace(std::string& error) = 0;
    // Closes the file and removes what this program made of it: a file made under
    // a free name, or a replacement not yet in place. Never the file it replaces.
    virtual void discard() = 0;
    virtual bool close(std::string& error) = 0;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Missing also when the system cannot tell.
    virtual PathKind kind(const std::string& path) = 0;
    // Makes a file under a name that is free, links followed; fails when it is
    // taken. With `replacing`, makes a new file beside the plain file of that name
    // (links followed), which stays as it is until the new file is put in place;
    // fails at once when a run of the program is writing or replacing that file,
    // and holds it itself until the new file stands in its place. Never opens
    // anything but a file of its own making, and never a folder. The file made is
    // held for this run while it is open (see inUse); where another run's look
    // keeps it from being held for about a second, it fails.
    virtual std::unique_ptr<OutputFile> create(const std::string& path, bool replacing,
                                               std::string& error) = 0;
    // Whether a run of the program, this one or another, holds the file of that
    // name (links followed) open as its output file. False when it cannot tell.
    virtual bool inUse(const std::string& path) = 0;
    // Whether two names lead, links followed, to one file, or, where there is no
    // file yet, to one free name of one folder.
    virtual bool sameFile(const std::string& a, const std::string& b) = 0;
    // Appends to a plain file, creating it when missing; never creates a folder
    // and never waits. Anything else of that name (a pipe, a device, a socket, a
    // folder), and a file that inUse finds, is left as it is and the bytes lost.
    virtual bool append(const std::string& path, const std::string& bytes) = 0;
};

class Host {
public:
    virtual ~Host() = default;

    // Windows. A shown window is active until it closes; runUntilClosed blocks
    // (a nested loop for a modal window) until the window has closed or the
    // program has ended.
    virtual void windowShown(Window& window) = 0;
    virtual void windowClosed(Window& window) = 0;
    virtual void runUntilClosed(Window& window) = 0;
    virtual void programEnded() = 0;

    virtual Answer messageBox(const MessageBoxRequest& box) = 0;
    virtual void beep() = 0;

    // The logon name of the effective user, or nothing.
    virtual std::optional<std::string> logonName() = 0;
    virtual DateTime now() = 0;
    // The folder that stands for a drive letter, if any.
    virtual std::optional<std::string> driveRoot(char letter) = 0;
    virtual FileSystem& files() = 0;
};

} // namespace vek::ui
