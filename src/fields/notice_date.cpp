// The two dates of a notice, typed part by part: the date of notice and the date
// of bringing into use. Days and months test a range; years need four characters
// and then a window around the current year. In T11 and T12 the year of bringing
// into use empties itself on a refusal and marks it for the call sign that
// follows it; T13 and T14 have no call sign, and their year keeps its text.
//
// Every part must be digits alone: the writer joins the parts into the file as
// they stand, so a day such as "7A" or a year such as "9e99" is refused even
// where its leading number would be in range.
#include "common/value_checks.hpp"
#include "fields/rows.hpp"
#include "fields/rule_book.hpp"

#include <string>

namespace vek::fields {

namespace {

// The texts of the boxes that follow the language.
const Message kDayRange{"Value should be between [1,31]", "La valeur doit être entre [1,31]", ""};
const Message kMonthRange{"Value should be between [1,12]", "La valeur doit être entre [1,12]", ""};
const Message kYearLength{"The year must be entered as YYYY", "L'année doit avoir ce format YYYY",
                          "Indicar año con formato YYYY"};
const Message kNoticeYearRange = inEnglish("Invalid year in date of notice");
const Message kUseYearRange = inEnglish("Invalid year in date of bringing to use (2c)");

// The plain English texts of the other forms' boxes.
const Message kPlainDayRange = inEnglish("Value should be between 1 and 31 ");
const Message kPlainMonthRange = inEnglish("Value should be between 1 and 12 ");
const Message kPlainYearLength = inEnglish("The year must be entered as YYYY");
const Message kPlainYearRange = inEnglish("Value should be between 1900 and 2500 ");

Rule dayOrMonthRow(std::string field, bool (*check)(std::int16_t), const Message& range,
                   std::optional<Style> style) {
    Rule rule = row(std::move(field), false, {digitsOnly(range), wholeNumber(check, range)});
    rule.style = style;
    return rule;
}

Rule yearRow(std::string field, bool (*check)(std::int16_t, int), const Message& length,
             const Message& range, std::optional<Style> style) {
    Rule rule = row(std::move(field), false,
                    {lengthIs(4, length), digitsOnly(range), wholeYear(check, range)});
    rule.style = style;
    return rule;
}

} // namespace

void addDateRules(RuleBook& book, common::NoticeType type) {
    using common::NoticeType;
    const bool t11 = type == NoticeType::T11;

    // T11's dates follow the language; the other forms speak English in plain
    // boxes, but for T12's year of bringing into use.
    const std::optional<Style> style =
        t11 ? std::optional<Style>(Style::LanguageError) : std::nullopt;
    const Message& day = t11 ? kDayRange : kPlainDayRange;
    const Message& month = t11 ? kMonthRange : kPlainMonthRange;
    const Message& length = t11 ? kYearLength : kPlainYearLength;

    book.push_back(dayOrMonthRow("dNtcDD", common::isValidDay, day, style));
    book.push_back(dayOrMonthRow("dNtcMM", common::isValidMonth, month, style));
    if (t11)
        book.push_back(yearRow("dNtcYY", common::isRecentYear, length, kNoticeYearRange, style));
    else
        book.push_back(yearRow("dNtcYY", common::isValidYear, length, kPlainYearRange, style));

    book.push_back(dayOrMonthRow("dUseDD", common::isValidDay, day, style));
    book.push_back(dayOrMonthRow("dUseMM", common::isValidMonth, month, style));

    if (type == NoticeType::T13 || type == NoticeType::T14) {
        book.push_back(yearRow("dUseYY", common::isValidYear, length, kPlainYearRange, style));
        return;
    }
    // A refused year is emptied and marked, so that leaving it forward does not
    // carry the operator past it.
    Rule useYear =
        yearRow("dUseYY", common::isValidYear, kYearLength, kUseYearRange, Style::LanguageError);
    useYear.clearOnRefusal = true;
    useYear.ownsMark = true;
    book.push_back(useYear);
}

} // namespace vek::fields
