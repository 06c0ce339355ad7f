// The line end of every file the program writes, whatever the platform.
#pragma once

namespace vek::common {

inline constexpr const char* kCrLf = "\r\n";

} // namespace vek::common
