// Row shapes that several families of fields share.
#pragma once

#include "fields/frame.hpp"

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

// Operating hours are written as hh:mm by position, so only digits (four at most,
// as the box takes) make sense; an exponent or a fraction is out of range.
Rule hoursRow(std::string field, std::optional<Style> rangeStyle = {});

} // namespace vek::fields
