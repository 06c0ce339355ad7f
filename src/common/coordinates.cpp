#include "common/coordinates.hpp"

#include "common/numbers.hpp"
#include "ui/text.hpp"

#include <algorithm>

namespace vek::common {

namespace {

bool plainDigits(std::string_view part) {
    // Up to 15 digits a double holds exactly, so the number reads back as typed.
    return !part.empty() && part.size() <= 15 &&
           std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::string keepLeadingZeros(std::string_view part) {
    // Digits alone, as typed nearly always: the number is the digits without
    // their leading zeros, and the reading need not be done.
    std::string written;
    if (plainDigits(part)) {
        const std::size_t first = std::min(part.find_first_not_of('0'), part.size() - 1);
        written = part.substr(first);
    } else {
        written = formatNumber(readLeadingNumber(part));
    }
    const auto dropped = static_cast<long long>(ui::charCount(part)) -
                         static_cast<long long>(ui::charCount(written));
    // Only one or two zeros come back; a longer gap is not padded.
    if (dropped == 2) return "00" + written;
    if (dropped == 1) return "0" + written;
    return written;
}

std::string formatCoordinate(std::string_view degrees, std::string_view minutes,
                             std::string_view seconds, std::string_view hemisphere) {
    std::string out;
    if (ui::equalsIgnoreCase(hemisphere, "N") || ui::equalsIgnoreCase(hemisphere, "E"))
        out = "+";
    else if (ui::equalsIgnoreCase(hemisphere, "S") || ui::equalsIgnoreCase(hemisphere, "W"))
        out = "-";
    else
        return {};
    out += keepLeadingZeros(degrees);
    out += keepLeadingZeros(minutes);
    out += keepLeadingZeros(seconds);
    return out;
}

} // namespace vek::common
