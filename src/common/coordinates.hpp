// The single text form of a geographic coordinate in the notice file: a sign and the
// degrees, minutes and seconds run together. A non-empty result also means, for the
// completeness checks, that the coordinate is present.
#pragma once

#include <string>
#include <string_view>

namespace vek::common {

// The number read from one typed part, written back with the one or two leading zeros
// that the reading dropped: "005" stays "005", "05" stays "05", but "0005" becomes "5".
// Every character lost in the reading counts, so " 5" and "5a" also give "05".
std::string keepLeadingZeros(std::string_view part);
// The same, appended to `out`.
void appendKeepingLeadingZeros(std::string& out, std::string_view part);

// "+" for N or E, "-" for S or W (whole text, any case), followed by the three parts
// through keepLeadingZeros. Any other hemisphere text gives the empty text.
std::string formatCoordinate(std::string_view degrees, std::string_view minutes,
                             std::string_view seconds, std::string_view hemisphere);

} // namespace vek::common
