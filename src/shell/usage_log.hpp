// The usage log and the logon name.
#pragma once

#include "ui/host.hpp"

#include <string>

namespace vek::shell {

inline constexpr const char* kUsageLogPath = "m:\\kelmo\\zan\\orvath\\VEK_test\\VEK_testLog.txt";

// The logon name cut to its first 8 characters, or the fixed text for none.
std::string getWindowsUserName(ui::Host& host);

// Appends one line: date, " -  ", time, the event text, the user name, CR LF.
// A log that cannot be written loses the line silently.
void appendUsageLogLine(ui::Host& host, const std::string& text);

} // namespace vek::shell
