#include "writer/remarks.hpp"

#include "ui/text.hpp"

namespace vek::writer {

namespace {

// A blank as a reader trimming a line of the file would take it: the ASCII ones
// and the no-break space, one byte in Windows-1252.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\xA0';
}

std::string_view trimmed(std::string_view line) {
    while (!line.empty() && isBlank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && isBlank(line.back()))
        line.remove_suffix(1);
    return line;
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
    while (at < text.size() && isBlank(text[at]))
        ++at;
    return at < text.size() && text[at] == '=';
}

} // namespace

bool readsAsFileLine(std::string_view line) {
    // Judged as the file will hold it.
    std::string converted;
    if (!ui::isAscii(line)) converted = ui::toCp1252(line);
    const std::string_view text = trimmed(converted.empty() ? line : converted);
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
