// The hold a run of the program keeps on its output file: an advisory lock on the
// open file, which every run of the program respects and which goes with the
// process that holds it. A run's hold is exclusive and lasts; a look at whether a
// file is held is a shared lock that lasts an instant.
#pragma once

#include <functional>
#include <string>

namespace vek::ui {

// Opens the plain file of that name to ask about its hold; -1 when there is none
// or it cannot be opened. Never waits, should the name have become a pipe.
int openToAsk(const std::string& path);

// Whether a run holds the open file; asking takes a shared lock, which the
// caller's close gives back.
bool heldByRun(int fd);

enum class Hold {
    Taken,   // held for this run, and the name still leads to it
    NoLocks, // the file system keeps no locks: the file goes unheld
    Refused, // another run holds it
    Moved,   // the name no longer leads to the open file
    Busy,    // others kept looking at it for about a second
};

// Takes this run's hold on the open file `fd`, which stands under `name` (links
// followed). Another run's hold refuses it at once; looks are waited out, with
// `pause` between tries.
Hold takeHold(int fd, const std::string& name, const std::function<void()>& pause);

// The pause between two tries: a thousand of them make about a second.
void pauseBriefly();

} // namespace vek::ui
