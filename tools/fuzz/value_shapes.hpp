// The shapes that the values of some keys have in every file the program writes,
// because a field rule refuses anything else or the writer formats the value
// itself. Only keys whose every way into the file keeps the shape are listed: a
// value out of its shape means a rule was skipped or the writer went wrong. The
// parts of a coordinate also hold numbers their boxes' rules take: degrees to 180
// or 90, minutes and seconds 0 to 59.
#pragma once

#include <optional>
#include <string_view>

namespace vek::fuzz {

// The finding kind of a "key=value" line whose value is out of its key's shape,
// the same for every value of that shape ("hours value out of shape"); nothing
// when the value fits or the key has no known shape.
std::optional<std::string_view> valueShapeFault(std::string_view line);

} // namespace vek::fuzz
