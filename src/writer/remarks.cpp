#include "writer/remarks.hpp"

namespace vek::writer {

namespace {

// A blank as a reader trimming a line would take it: the ASCII ones and the
// non-breaking space, which the box holds as UTF-8.
std::size_t blankAt(std::string_view text, std::size_t at) {
    const char c = text[at];
    if (c == ' ' || c == '\t' || c == '\v' || c == '\f') return 1;
    if (c == '\xC2' && at + 1 < text.size() && text[at + 1] == '\xA0') return 2;
    return 0;
}

std::size_t blankEndingAt(std::string_view text, std::size_t end) {
    const char c = text[end - 1];
    if (c == ' ' || c == '\t' || c == '\v' || c == '\f') return 1;
    if (c == '\xA0' && end >= 2 && text[end - 2] == '\xC2') return 2;
    return 0;
}

std::string_view trimmed(std::string_view line) {
    std::size_t from = 0;
    while (from < line.size()) {
        const std::size_t n = blankAt(line, from);
        if (n == 0) break;
        from += n;
    }
    std::size_t to = line.size();
    while (to > from) {
        const std::size_t n = blankEndingAt(line, to);
        if (n == 0) break;
        to -= n;
    }
    return line.substr(from, to - from);
}

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Name characters from `at`; the position after them.
std::size_t skipName(std::string_view text, std::size_t at) {
    while (at < text.size() && isNameChar(text[at]))
        ++at;
    return at;
}

bool isTag(std::string_view text) {
    std::size_t at = 1;
    if (text.size() < 3 || text.front() != '<' || text.back() != '>') return false;
    if (text[at] == '/') ++at;
    const std::size_t end = skipName(text, at);
    return end > at && end == text.size() - 1;
}

bool beginsAsKeyLine(std::string_view text) {
    if (text.size() < 2 || (text[0] != 't' && text[0] != 'T') || text[1] != '_') return false;
    std::size_t at = skipName(text, 2);
    while (at < text.size() && blankAt(text, at) != 0)
        at += blankAt(text, at);
    return at < text.size() && text[at] == '=';
}

} // namespace

bool readsAsFileLine(std::string_view line) {
    const std::string_view text = trimmed(line);
    return isTag(text) || beginsAsKeyLine(text);
}

std::optional<std::string> forgedRemarksLine(std::string_view remarks) {
    std::size_t from = 0;
    while (from <= remarks.size()) {
        std::size_t end = remarks.find_first_of("\r\n", from);
        if (end == std::string_view::npos) end = remarks.size();
        const std::string_view line = remarks.substr(from, end - from);
        if (readsAsFileLine(line)) return std::string(line);
        if (end == remarks.size()) break;
        from = end + (remarks.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return std::nullopt;
}

} // namespace vek::writer
