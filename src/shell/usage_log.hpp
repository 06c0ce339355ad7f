// The usage log.
#pragma once

#include "ui/host.hpp"

#include <string>

namespace vek::shell {

// Appends one line to the log at common::kUsageLogPath: date, " -  ", time, the
// event text, the user name, CR LF. A log that cannot be written, or that is no
// plain file, loses the line silently and at once.
void appendUsageLogLine(ui::Host& host, const std::string& text);

} // namespace vek::shell
