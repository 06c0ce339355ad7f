/*
 * Implements the shared value rules as stateless predicates. Each whole-number check passes its
 * 16-bit value to one inclusive range test, and each letter check passes the text to one
 * case-insensitive membership test over a fixed set. The year checks compare the value with the
 * year the caller supplies, so no clock is read here. The checks can be called in any order.
 */
#include "common/value_checks.hpp"

#include "ui/text.hpp"

#include <initializer_list>

namespace vek::common {

namespace {

// Both bounds are inclusive: inRange(31, 1, 31) is true and inRange(32, 1, 31) is false.
bool inRange(std::int16_t value, int low, int high) {
    return value >= low && value <= high;
}

// Returns at the first match, so the order of the set never changes the result.
bool isOneOf(std::string_view text, std::initializer_list<std::string_view> set) {
    for (std::string_view member : set)
        if (ui::equalsIgnoreCase(text, member)) return true;
    return false;
}

} // namespace

bool isValidDay(std::int16_t value) {
    return inRange(value, 1, 31);
}
bool isValidMonth(std::int16_t value) {
    return inRange(value, 1, 12);
}
bool isValidLongDegrees(std::int16_t value) {
    return inRange(value, 0, 180);
}
bool isValidLatDegrees(std::int16_t value) {
    return inRange(value, 0, 90);
}
bool isValidMinSec(std::int16_t value) {
    return inRange(value, 0, 59);
}
bool isValidOpHours(std::int16_t value) {
    return inRange(value, 0, 2400);
}

// The differences are taken in 64 bits so that no year passed in can overflow them.
bool isRecentYear(std::int16_t value, int currentYear) {
    // For a current year Y, the years Y-2 through Y+1 pass, which are differences of -2 through 1.
    const long long difference = static_cast<long long>(value) - currentYear;
    return difference >= -2 && difference <= 1;
}

bool isValidYear(std::int16_t value, int currentYear) {
    return value >= 1950 && static_cast<long long>(value) - currentYear <= 2;
}

bool hasNoDigit(std::string_view text) {
    // Only the ASCII digits count, so a text made of signs, spaces or points also passes.
    return text.find_first_of("0123456789") == std::string_view::npos;
}

bool isValidOpClass(std::string_view text) {
    return isOneOf(text, {"A", "B", "C"});
}
bool isValidPowerType(std::string_view text) {
    return isOneOf(text, {"X", "Y", "Z"});
}
bool isValidAntDir(std::string_view text) {
    return isOneOf(text, {"D", "ND"});
}
bool isValidEivSymbol(std::string_view text) {
    return isOneOf(text, {"E", "I", "V"});
}
bool isValidEiSymbol(std::string_view text) {
    return isOneOf(text, {"E", "I"});
}
bool isValidGainType(std::string_view text) {
    return isOneOf(text, {"I", "D"});
}
bool isValidFreqUnit(std::string_view text) {
    return isOneOf(text, {"k", "M", "G"});
}
bool isValidEW(std::string_view text) {
    return isOneOf(text, {"E", "W"});
}
bool isValidNS(std::string_view text) {
    return isOneOf(text, {"N", "S"});
}

} // namespace vek::common
