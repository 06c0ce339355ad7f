#include "common/coordinates.hpp"

#include "common/numbers.hpp"
#include "ui/text.hpp"

namespace vek::common {

std::string keepLeadingZeros(std::string_view part) {
    std::string written = formatNumber(readLeadingNumber(part));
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
