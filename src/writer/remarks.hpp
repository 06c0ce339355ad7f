// The remarks open every notice as free lines, without key or tag, so a line
// that a reader of the file would take for one of the file's own tags or key
// lines could close a notice early or contradict its keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vek::writer {

// Whether a line, blanks at either end and letter case aside, is a tag ("<" or
// "</", letters, digits or underscores, ">") or begins as a key line ("t_",
// letters, digits or underscores, blanks, "=").
bool readsAsFileLine(std::string_view line);

// The first line of the remarks, as typed, that reads as a line of the file;
// nothing when there is none. Lines end as the file ends them: CR LF, CR or LF.
std::optional<std::string> forgedRemarksLine(std::string_view remarks);

} // namespace vek::writer
