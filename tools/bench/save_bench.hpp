// Saving notices through the core (no front-end, no script runner) beside a
// plain write of the same bytes.
#pragma once

#include <cstddef>
#include <string>

namespace vek::bench {

struct SaveTimes {
    int notices = 0;
    std::size_t bytesPerNotice = 0;
    double savePerNoticeUs = 0;  // the Next command, from the click to the cleared form
    double plainPerNoticeUs = 0; // fwrite and fflush of the notice's bytes
};

// Saves `notices` complete T11 notices into a file in `folder`, each with the
// Next command, then writes the bytes of each notice again with a plain
// buffered write and flush per notice. Throws std::runtime_error when a save
// does not write its notice.
SaveTimes measureSaves(int notices, const std::string& folder);

class Table;
// The three lines of the table: the save, the plain write and their ratio.
void addSaveLines(Table& table, const SaveTimes& times);

} // namespace vek::bench
