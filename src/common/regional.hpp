// The fixed regional settings of the program, the logon name and the mapping of
// Windows paths.
#pragma once

#include "ui/host.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace vek::common {

// Short date dd/MM/yyyy.
std::string formatShortDate(const ui::DateTime& at);
// Time HH:mm:ss.
std::string formatTime(const ui::DateTime& at);

// The logon name cut to its first 8 characters, or the fixed text for none.
std::string getWindowsUserName(ui::Host& host);

// A Windows path as a local one: a drive letter stands for the folder the host
// gives it ("m:\a\b.txt" under /mnt/m gives /mnt/m/a/b.txt); backslashes become
// slashes. Nothing when the drive has no folder.
std::optional<std::string> localPath(std::string_view windowsPath, ui::Host& host);

// The usage log's fixed path. Every start and exit appends to it, so no output
// file may be written there.
inline constexpr const char* kUsageLogPath = "m:\\kelmo\\zan\\orvath\\VEK_test\\VEK_testLog.txt";

} // namespace vek::common
