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

// '+' for N or E, '-' for S or W, in either case; 0 for any other text.
char hemisphereSign(std::string_view hemisphere) {
    if (hemisphere.size() != 1) return 0;
    switch (hemisphere.front()) {
    case 'N':
    case 'n':
    case 'E':
    case 'e':
        return '+';
    case 'S':
    case 's':
    case 'W':
    case 'w':
        return '-';
    default:
        return 0;
    }
}

} // namespace

std::string keepLeadingZeros(std::string_view part) {
    std::string written;
    appendKeepingLeadingZeros(written, part);
    return written;
}

void appendKeepingLeadingZeros(std::string& out, std::string_view part) {
    if (plainDigits(part)) {
        // Digits alone, as typed nearly always: the number is the digits without
        // their leading zeros, and one or two of those come back, so the reading
        // need not be done and up to two zeros stay as typed.
        const std::size_t zeros = std::min(part.find_first_not_of('0'), part.size() - 1);
        out.append(zeros <= 2 ? part : part.substr(zeros));
        return;
    }
    const std::string written = formatNumber(readLeadingNumber(part));
    const auto dropped = static_cast<long long>(ui::charCount(part)) -
                         static_cast<long long>(ui::charCount(written));
    // Only one or two zeros come back; a longer gap is not padded.
    if (dropped == 2) out.append("00");
    if (dropped == 1) out.append("0");
    out.append(written);
}

std::string formatCoordinate(std::string_view degrees, std::string_view minutes,
                             std::string_view seconds, std::string_view hemisphere) {
    const char sign = hemisphereSign(hemisphere);
    if (sign == 0) return {};
    std::string out(1, sign);
    out.reserve(1 + degrees.size() + minutes.size() + seconds.size());
    appendKeepingLeadingZeros(out, degrees);
    appendKeepingLeadingZeros(out, minutes);
    appendKeepingLeadingZeros(out, seconds);
    return out;
}

} // namespace vek::common
