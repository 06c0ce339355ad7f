// Whether an output file is well formed: the head, whole notices opened and
// closed in order, a tail that counts them, CR LF line ends and Windows-1252
// bytes only, and no empty antenna section; every line that reads as a tag or a
// key line is one the program writes, in its form and where it writes it
// (file_lines.hpp), so no remark passes for one; and the values of the keys
// whose shape the program always keeps (value_shapes.hpp) in that shape.
#pragma once

#include <optional>
#include <string>

namespace vek::fuzz {

struct Finding {
    std::string kind;   // what is wrong, the same for every file with that fault
    std::string detail; // where
};

// Nothing when the file is well formed; `notices` gets the number of whole
// notices read.
std::optional<Finding> checkOutputFile(const std::string& bytes, int* notices = nullptr);

} // namespace vek::fuzz
