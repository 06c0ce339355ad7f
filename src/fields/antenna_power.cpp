// The power of an antenna section: its type, the power to the antenna and the
// radiated power with its symbol, and T11's power density. Every message is
// English, in T11 too; the two power ranges are error boxes in every form.
#include "common/numbers.hpp"
#include "common/value_checks.hpp"
#include "fields/rows.hpp"
#include "fields/rule_book.hpp"

#include <string>
#include <string_view>

namespace vek::fields {

namespace {

// A decimal power, its fraction kept: 99.5 is above 99. The numeric test before
// it has refused every text that is not a finite number.
Test decimalWithin(double low, double high, const char* message) {
    Test test = custom(
        [low, high](RuleContext& c) {
            const double value = common::readLeadingNumber(c.text());
            return value >= low && value <= high;
        },
        inEnglish(message));
    test.style = Style::Error;
    return test;
}

Rule powerRow(std::string field, double low, const char* range) {
    return row(std::move(field), false, {numeric(kNumerical), decimalWithin(low, 99, range)});
}

bool isE(std::string_view text) {
    return text == "E";
}

} // namespace

void addPowerRules(RuleBook& book, common::NoticeType type) {
    using common::NoticeType;
    book.push_back(
        letterRow("pwrtype", common::isValidPowerType, inEnglish("Value can only be X Y or Z")));
    book.push_back(powerRow("pwrant", -60, "Value must be between -60 and +99"));
    book.push_back(powerRow("radiated", -30, "Value must be between -30 and +99"));
    // The symbol of the radiated power: T11 knows E and I, T14 E alone.
    switch (type) {
    case NoticeType::T11:
        book.push_back(
            letterRow("pwr_eiv", common::isValidEiSymbol, inEnglish("Value can only be E or I")));
        book.push_back(row("pwrDens", false, {numeric(kNumerical)}));
        break;
    case NoticeType::T12:
    case NoticeType::T13:
        book.push_back(letterRow("pwr_eiv", common::isValidEivSymbol,
                                 inEnglish("Value can only be E I or V")));
        break;
    case NoticeType::T14:
        book.push_back(letterRow("pwr_eiv", isE, inEnglish("Value can only be E")));
        break;
    }
}

} // namespace vek::fields
