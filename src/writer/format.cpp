/*
 * Builds the value texts of the notice file: key lines appended in place, hyphen-joined dates,
 * operating hours split into hh:mm, and frequencies read from a box and converted to MHz by their
 * unit letter. formatKeyLine only wraps appendKeyLine. formatOpHours splits through midChars,
 * which counts characters rather than bytes, so a non-ASCII text is split on code points. No
 * function here keeps state.
 */
#include "writer/format.hpp"

#include "common/numbers.hpp"
#include "ui/text.hpp"

#include <algorithm>

namespace vek::writer {

std::string formatKeyLine(std::string_view key, std::string_view value) {
    std::string line;
    // Reserves only when a line will be written; the 3 covers the '=' and the two line-end
    // characters.
    if (!value.empty()) line.reserve(key.size() + value.size() + 3);
    appendKeyLine(line, key, value);
    return line;
}

void appendKeyLine(std::string& text, std::string_view key, std::string_view value) {
    if (value.empty()) return;
    // One growth and plain copies: a notice has a hundred such lines.
    constexpr std::string_view lineEnd(kCrLf);
    const std::size_t at = text.size();
    // Grows the text once to its final length, then copies into the new tail; key "t_ctry" with
    // value "FR" adds 6 + 1 + 2 + 2 = 11 bytes.
    text.resize(at + key.size() + 1 + value.size() + lineEnd.size());
    char* out = std::copy(key.begin(), key.end(), text.data() + at);
    *out++ = '=';
    out = std::copy(value.begin(), value.end(), out);
    std::copy(lineEnd.begin(), lineEnd.end(), out);
}

std::string formatDate(std::string_view year, std::string_view month, std::string_view day) {
    if (year.empty() || month.empty() || day.empty()) return {};
    std::string date;
    date.append(year).append("-").append(month).append("-").append(day);
    return date;
}

namespace {

bool allDigits(std::string_view text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// The characters from `first` (0-based), at most `count` of them.
std::string midChars(std::string_view text, std::size_t first, std::size_t count) {
    // In ASCII a character is a byte.
    if (std::all_of(text.begin(), text.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return first >= text.size() ? std::string() : std::string(text.substr(first, count));
    // Other text is decoded to code points, so a multi-byte character is never cut in half.
    auto cps = ui::decodeUtf8(text);
    if (first >= cps.size()) return {};
    std::size_t last = std::min(cps.size(), first + count);
    return ui::encodeUtf8(std::vector<char32_t>(cps.begin() + static_cast<std::ptrdiff_t>(first),
                                                cps.begin() + static_cast<std::ptrdiff_t>(last)));
}

} // namespace

std::string formatOpHours(std::string_view hours) {
    std::string text(hours);
    // Pads only a short all-digit text, so "800" becomes "0800" and is written 08:00; a text of
    // any length yields at most its first four characters.
    if (!text.empty() && text.size() < 4 && allDigits(text)) text.insert(0, 4 - text.size(), '0');
    // An empty text gives just ":"; rowLines calls this only when the box holds text.
    return midChars(text, 0, 2) + ":" + midChars(text, 2, 2);
}

double convertToMHz(double value, std::string_view unit) {
    if (ui::equalsIgnoreCase(unit, "K")) return value * 0.001;
    if (ui::equalsIgnoreCase(unit, "M")) return value;
    if (ui::equalsIgnoreCase(unit, "G")) return value * 1000;
    // Any other letter, an empty unit included, gives 0 MHz whatever the value.
    return 0;
}

std::string frequencyText(std::string_view frequency, std::string_view unit) {
    // Only the number at the start of the box counts: "1.5" with unit "G" gives 1500.
    return common::formatNumber(convertToMHz(common::readLeadingNumber(frequency), unit));
}

std::string withCrLf(std::string_view text) {
    std::string out;
    // This is a lower bound: each lone CR or LF grows the output by one byte.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            out += kCrLf;
            // A CR followed by LF is one line end and is not doubled; a lone CR or a lone LF also
            // becomes CR LF.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += kCrLf;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace vek::writer
