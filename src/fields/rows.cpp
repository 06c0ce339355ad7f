/*
 * Holds the shared messages and the row builders that the field families call to make their rules.
 * Each builder fills a Rule whose tests run in list order, so the first test that fails decides
 * which message the operator sees. numberRow, hoursRow and coordinateRows stack a numeric test, a
 * readability test and a range check. The flags set here on rows and tests are read later by
 * passTests and run in rule_frame.
 */
#include "fields/rows.hpp"

#include "common/value_checks.hpp"

namespace vek::fields {

const Message kNumerical = inEnglish("Value must be numerical");
// The only message here with its own French and Spanish texts; the others go through inEnglish, so
// every language shows them the same.
const Message kNumericalInLanguage{"Value must be numerical", "La valeur doit être numerique",
                                   "El valor debe ser numérico"};
const Message kOnlyCharacters = inEnglish("Value must have only characters");
const Message kHoursRange = inEnglish("Value must be between 0000 and 2400");
const Message kUnitLetters = inEnglish("Value can only be k, M or G ");
const Message kLongRange = inEnglish("Value must be between [0,180]");
const Message kLatRange = inEnglish("Value must be between [0,90]");
const Message kMinSecRange = inEnglish("Value must be between [0,59]");
const Message kEW = inEnglish("Value can only be E or W");
const Message kNS = inEnglish("Value can only be N or S");

// Every Rule field not set here keeps its declared default: a Leave event, beep on, no style, no
// mark, no handler.
Rule row(std::string field, bool upperCase, std::vector<Test> tests) {
    Rule rule;
    rule.field = std::move(field);
    rule.upperCase = upperCase;
    rule.tests = std::move(tests);
    return rule;
}

Test withStyle(Test test, std::optional<Style> style) {
    test.style = style;
    return test;
}

// Numeric comes first, then readable with the same message, so both "abc" and a number too large
// for the int16 reading show the numerical message; only a number that can be read reaches check,
// whose failure shows range.
Rule numberRow(std::string field, const Message& numerical, bool (*check)(std::int16_t),
               const Message& range) {
    return row(std::move(field), false,
               {numeric(numerical), readable(numerical), wholeNumber(check, range)});
}

Rule frequencyRow(std::string field) {
    return row(std::move(field), false, {numeric(kNumerical)});
}

Rule letterRow(std::string field, bool (*check)(std::string_view), const Message& message) {
    return row(std::move(field), true, {letters(check, message)});
}

// Index 3 and index 7 are the hemisphere letters, built with letterRow so they are upper-cased
// before isValidEW or isValidNS sees them; the other six are numberRows with the plain numerical
// message.
std::vector<Rule> coordinateRows(const std::array<std::string, 8>& fields) {
    using common::isValidLatDegrees, common::isValidLongDegrees, common::isValidMinSec;
    return {
        numberRow(fields[0], kNumerical, isValidLongDegrees, kLongRange),
        numberRow(fields[1], kNumerical, isValidMinSec, kMinSecRange),
        numberRow(fields[2], kNumerical, isValidMinSec, kMinSecRange),
        letterRow(fields[3], common::isValidEW, kEW),
        numberRow(fields[4], kNumerical, isValidLatDegrees, kLatRange),
        numberRow(fields[5], kNumerical, isValidMinSec, kMinSecRange),
        numberRow(fields[6], kNumerical, isValidMinSec, kMinSecRange),
        letterRow(fields[7], common::isValidNS, kNS),
    };
}

// The predicate passes whenever multipt is not selected. run returns early on an empty text, so
// when multipt is selected any typed text fails: it is emptied (clears) and the focus goes to
// degrees rather than to the row's own field.
Test blankUnderMultipoint(std::string degrees, Style style) {
    Test test = custom([](RuleContext& c) { return !c.form.selected("multipt"); },
                       inEnglish("5a and 5b should be blank with option Multipoint"));
    test.style = style;
    test.clears = true;
    test.focus = std::move(degrees);
    return test;
}

// Steps run in order: numeric, readable, then digitsOnly and the range. A text such as "12.5" that
// the reading can hold still fails digitsOnly and shows the hours message. A nullopt rangeStyle
// leaves both tests without a style, so the rule's or the form's style applies.
Rule hoursRow(std::string field, std::optional<Style> rangeStyle) {
    return row(std::move(field), false,
               {numeric(kNumerical), readable(kNumerical),
                withStyle(digitsOnly(kHoursRange), rangeStyle),
                withStyle(wholeNumber(common::isValidOpHours, kHoursRange), rangeStyle)});
}

} // namespace vek::fields
