// The usage log.
#pragma once

#include "ui/host.hpp"

#include <string>

namespace vek::shell {

inline constexpr const char* kUsageLogPath = "m:\\kelmo\\zan\\orvath\\VEK_test\\VEK_testLog.txt";

// Appends one line: date, " -  ", time, the event text, the user name, CR LF.
// A log that cannot be written loses the line silently.
void appendUsageLogLine(ui::Host& host, const std::string& text);

} // namespace vek::shell
