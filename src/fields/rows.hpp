// Row shapes that several families of fields share.
#pragma once

#include "fields/rule_frame.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vek::fields {

extern const Message kNumerical;      // "Value must be numerical"
extern const Message kOnlyCharacters; // "Value must have only characters"
extern const Message kHoursRange;     // "Value must be between 0000 and 2400"
extern const Message kUnitLetters;    // "Value can only be k, M or G "
// The English messages of the coordinate fields.
extern const Message kLongRange;   // "Value must be between [0,180]"
extern const Message kLatRange;    // "Value must be between [0,90]"
extern const Message kMinSecRange; // "Value must be between [0,59]"
extern const Message kEW;          // "Value can only be E or W"
extern const Message kNS;          // "Value can only be N or S"

// "Value must be numerical" in the three languages, for T11's boxes that
// follow the language.
extern const Message kNumericalInLanguage;

Rule row(std::string field, bool upperCase, std::vector<Test> tests);

// The same test shown in another box.
Test withStyle(Test test, std::optional<Style> style);

// A number read as a whole number and checked: the numeric test, a number the
// reading can hold, then the range.
Rule numberRow(std::string field, const Message& numerical, bool (*check)(std::int16_t),
               const Message& range);

// A frequency: any number the numeric test takes, as typed; the writer reads it
// as a decimal, so no 16-bit limit applies.
Rule frequencyRow(std::string field);

// A letter or code field: upper-cased, then its letter check.
Rule letterRow(std::string field, bool (*check)(std::string_view), const Message& message);

// The eight boxes of a geographic coordinate, named in their tab order:
// longitude degrees, minutes, seconds and E/W, latitude degrees, minutes,
// seconds and N/S; each tested on its own, with the English messages.
std::vector<Rule> coordinateRows(const std::array<std::string, 8>& fields);

// A receiving site or country stays blank under MULTIPOINT: a text there is
// emptied and the operator sent to the row's longitude degrees.
Test blankUnderMultipoint(std::string degrees, Style style);

// Operating hours are written as hh:mm by position, so only digits (four at most,
// as the box takes) make sense; an exponent or a fraction is out of range.
Rule hoursRow(std::string field, std::optional<Style> rangeStyle = {});

} // namespace vek::fields
