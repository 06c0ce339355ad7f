/*
 * Formats a date and a time as zero-padded text, names the logged-on user, and maps a drive-letter
 * path onto the host's root for that drive.
 */
#include "common/regional.hpp"

#include "ui/text.hpp"

#include <cstdio>

namespace vek::common {

std::string formatShortDate(const ui::DateTime& at) {
    char buffer[32];
    // Day and month are padded to two digits and the year to four; wider values are written in
    // full.
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", at.day, at.month, at.year);
    return buffer;
}

std::string formatTime(const ui::DateTime& at) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", at.hour, at.minute, at.second);
    return buffer;
}

std::string getWindowsUserName(ui::Host& host) {
    // Keeps at most the first 8 characters; a missing logon name reads as empty and gets the fixed
    // text.
    std::string name = ui::leftChars(host.logonName().value_or(""), 8);
    if (name.empty()) return "Unknown (NON Windows NT environment)";
    return name;
}

std::optional<std::string> localPath(std::string_view windowsPath, ui::Host& host) {
    std::string rest(windowsPath);
    for (char& c : rest)
        if (c == '\\') c = '/';
    bool hasDrive = rest.size() >= 2 && rest[1] == ':' &&
                    ((rest[0] >= 'a' && rest[0] <= 'z') || (rest[0] >= 'A' && rest[0] <= 'Z'));
    // A path without a letter and a colon comes back with only its backslashes turned into
    // slashes.
    if (!hasDrive) return rest;
    char letter = rest[0];
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    auto root = host.driveRoot(letter);
    // A drive the host gives no root for yields no path.
    if (!root) return std::nullopt;
    rest.erase(0, 2);
    std::string path = *root;
    if (!path.empty() && path.back() == '/') path.pop_back();
    // Exactly one slash joins root and rest: "C:x" and "C:\x" both become the root followed by
    // "/x".
    if (rest.empty() || rest.front() != '/') path += '/';
    return path + rest;
}

} // namespace vek::common
