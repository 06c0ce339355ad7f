// The folder a generated script is played in: what a clerk's folder may hold
// before the run (an earlier run's file, a link to another, a named pipe), and
// whether what the run left there is sound.
#pragma once

#include "fuzz/file_check.hpp"

#include <optional>
#include <string>
#include <vector>

namespace vek::fuzz {

// Puts the earlier files, the link and the pipe into the folder.
void seedFolder(const std::string& folder);

// The names under which the operator may meet what seedFolder put there.
const std::vector<std::string>& seededNames();

// What the script should be told of the folder it needs to replay.
std::string seededFolderNote();

struct FolderCount {
    int files = 0;   // output files read
    int notices = 0; // whole notices in them
};

// Nothing when the run left the folder sound: every file the program wrote well
// formed, nothing stray beside them, the pipe and the link as they were, and an
// earlier file unchanged unless the operator said Yes to replacing it (as the
// run's transcript shows), and then well formed too.
std::optional<Finding> checkFolder(const std::string& folder, const std::string& transcript,
                                   FolderCount& count);

} // namespace vek::fuzz
