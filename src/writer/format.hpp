// The value forms of the notice file: key lines, dates, operating hours and
// frequencies in MHz. Pure text work; none of them can fail.
#pragma once

#include "common/line_end.hpp"

#include <string>
#include <string_view>

namespace vek::writer {

using common::kCrLf;

// key=value and CR LF; nothing at all for an empty value (a value of blanks is
// written).
std::string formatKeyLine(std::string_view key, std::string_view value);
// The same, appended to a text.
void appendKeyLine(std::string& text, std::string_view key, std::string_view value);

// year-month-day as typed; empty unless all three parts hold text.
std::string formatDate(std::string_view year, std::string_view month, std::string_view day);

// hhmm written hh:mm. A shorter text of digits is a number of hours and minutes
// without its leading zeros ("800" is 08:00), so it is padded before the split.
std::string formatOpHours(std::string_view hours);

// A frequency in MHz by its unit letter (k, M, G in any case); 0 for any other
// unit.
double convertToMHz(double value, std::string_view unit);

// The written value of a frequency box and its unit box: the number at the start
// of the text, in MHz, as the shortest decimal text of at most 15 significant
// digits (never an exponent, never "-0").
std::string frequencyText(std::string_view frequency, std::string_view unit);

// Line ends of a multi-line box as CR LF, whatever the front-end stored.
std::string withCrLf(std::string_view text);

} // namespace vek::writer
