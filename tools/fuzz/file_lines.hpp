// The program's own lines in an output file: its tags and its key lines, in the
// exact form it writes them and the sections it writes them in. The remarks that
// open a notice are free lines written as typed, so a line that a reader would
// take for a tag or a key line (blanks at either end and letter case set aside)
// must be one the program wrote, or the remarks forged it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vek::fuzz {

// What a line reads as once blanks (space, tab, vertical tab, form feed and the
// non-breaking space, byte 0xA0) at either end and letter case are set aside:
// a tag, "<" or "</" then letters, digits or underscores then ">"; a key line,
// "t_" then letters, digits or underscores, blanks, then "="; or a free line.
enum class Reads { Free, Tag, KeyLine };
Reads readsAs(std::string_view line);

// A line that reads as a tag: one of the program's tags as it writes it, or the
// kind of fault.
struct TagLine {
    std::string name; // upper case, as the program writes it
    bool closing = false;
    std::string_view fault; // empty when the line is the program's own
};
TagLine readTag(std::string_view line);

// The section a tag the program writes is opened in: "" for the file's own
// level (NOTICE, HEAD, TAIL), NOTICE for COORD and ANTENNA, and so on.
std::string_view enclosingSection(std::string_view tag);

// The kind of fault of a line that reads as a key line, inside the section
// `section` (the innermost open tag): not in the program's exact form ("t_",
// lower-case letters, digits or underscores, "=" with no blank before it), a key
// the program never writes, or one it writes in other sections only.
std::optional<std::string_view> keyLineFault(std::string_view line, std::string_view section);

// The key of a line in the program's form ("t_action" of "t_action=ADD").
std::string_view keyOf(std::string_view line);

} // namespace vek::fuzz
