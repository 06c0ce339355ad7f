// Value rules shared by the field rules of every notice form. Each answers whether one
// value is acceptable; none shows, changes or remembers anything.
#pragma once

#include <cstdint>
#include <string_view>

namespace vek::common {

// Whole-number checks, on the 16-bit value the field rule read from its text.
bool isValidDay(std::int16_t value);         // 1..31
bool isValidMonth(std::int16_t value);       // 1..12
bool isValidLongDegrees(std::int16_t value); // 0..180
bool isValidLatDegrees(std::int16_t value);  // 0..90
bool isValidMinSec(std::int16_t value);      // 0..59
bool isValidOpHours(std::int16_t value);     // 0..2400, written hhmm

// Year checks. The caller reads the clock at each call and passes its year, so a rule
// applied just after midnight on 31 December already uses the new year.
bool isRecentYear(std::int16_t value, int currentYear); // currentYear-2 .. currentYear+1
bool isValidYear(std::int16_t value, int currentYear);  // 1950 .. currentYear+2

// True when none of the characters 0 to 9 occurs in the text (the empty text included).
bool hasNoDigit(std::string_view text);

// Letter checks: the whole text, ignoring ASCII case, is one member of the set. Nothing
// is trimmed, and the empty text fails.
bool isValidOpClass(std::string_view text);   // A, B, C
bool isValidPowerType(std::string_view text); // X, Y, Z
bool isValidAntDir(std::string_view text);    // D, ND
bool isValidEivSymbol(std::string_view text); // E, I, V
bool isValidEiSymbol(std::string_view text);  // E, I
bool isValidGainType(std::string_view text);  // I, D
bool isValidFreqUnit(std::string_view text);  // k, M, G
bool isValidEW(std::string_view text);        // E, W
bool isValidNS(std::string_view text);        // N, S

} // namespace vek::common
