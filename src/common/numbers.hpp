// Reading and writing the numbers that the operator types into the forms.
//
// The regional settings are fixed: "." is the decimal separator and digits are never
// grouped. Nothing here depends on the C locale, which a GUI toolkit may change.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vek::common {

// The number at the start of a text. Blanks, tabs and line feeds are skipped wherever
// they stand; then the longest leading decimal number is read (sign, digits, "." and
// fraction, exponent E/e with sign and digits) and the rest ignored. A text that does
// not begin with a number reads 0. A huge exponent gives an infinity; never throws.
double readLeadingNumber(std::string_view text);

// The nearest 16-bit integer, halves going to the even neighbour. Empty when the value
// is not finite or rounds outside -32768..32767.
std::optional<std::int16_t> roundToInt16(double value);

// readLeadingNumber followed by roundToInt16.
std::optional<std::int16_t> readWholeNumber(std::string_view text);

// Whether the whole text, blanks and tabs around it aside, is one finite decimal number:
// sign, digits with at most one ".", optional exponent. Nothing else is accepted.
bool isNumeric(std::string_view text);

// The shortest fixed-notation text of a value rounded to 15 significant digits: no
// exponent, no grouping, "." as decimal separator, no trailing zeros and never "-0".
// A value that is not finite is written "0".
std::string formatNumber(double value);

} // namespace vek::common
