/*
 * Builds one log line from the host's clock and user name and appends it in CP1252; an
 * unresolvable log path drops the line.
 */
#include "shell/usage_log.hpp"

#include "common/line_end.hpp"
#include "common/regional.hpp"
#include "ui/text.hpp"

namespace vek::shell {

void appendUsageLogLine(ui::Host& host, const std::string& text) {
    auto path = common::localPath(common::kUsageLogPath, host);
    if (!path) return;
    ui::DateTime at = host.now();
    // Nothing separates the time, the event text and the user name.
    std::string line = common::formatShortDate(at) + " -  " + common::formatTime(at) + text +
                       common::getWindowsUserName(host) + common::kCrLf;
    host.files().append(*path, ui::toCp1252(line));
}

} // namespace vek::shell
