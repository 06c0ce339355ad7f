// What the operator types about the recorded assignment that a modification,
// suppression or withdrawal refers to: its frequency and unit, classes, codes,
// hours and position. Each box is tested alone when it is left; whether the
// operator may enter the group at all is the entry guard's business, and the
// pairing of a number with its unit or hemisphere letter is the save command's.
#include "common/numbers.hpp"
#include "common/value_checks.hpp"
#include "fields/rows.hpp"
#include "fields/rule_book.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vek::fields {

namespace {

const Message kT11Unit = inEnglish("Value can only be K, M or G ");
const Message kT11OpClass = inEnglish("Value can only be A B or C");
// T11's latitude hemisphere follows the language; the other forms' speak English.
const Message kT11NS{"Value can only be N or S", "La valeur doit être N ou S", ""};

Rule numberRow(std::string field, bool (*check)(std::int16_t), const Message& range) {
    return fields::numberRow(std::move(field), kNumerical, check, range);
}

} // namespace

void addRecordedAssignmentRules(RuleBook& book, common::NoticeType type) {
    using common::NoticeType;
    const bool t11 = type == NoticeType::T11;

    // The reference of the recorded assignment is taken as typed: no leave rule.
    book.push_back(frequencyRow("trgFreq"));
    book.push_back(letterRow("Unit", common::isValidFreqUnit, t11 ? kT11Unit : kUnitLetters));
    book.push_back(row("trgStnCls", true, {noDigit(kOnlyCharacters)}));
    book.push_back(row("trgBdwdth", true, {}));
    // T12's design spells its emission box with a capital.
    book.push_back(row(type == NoticeType::T12 ? "TrgEmi" : "trgEmi", true, {}));
    if (t11) book.push_back(row("trgOpCls", true, {letters(common::isValidOpClass, kT11OpClass)}));

    const std::optional<Style> hoursRange = t11 ? std::optional<Style>(Style::Plain) : std::nullopt;
    book.push_back(hoursRow("trgOphhFr", hoursRange));
    book.push_back(hoursRow("trgOphhTo", hoursRange));
    // T14's recorded assignment is placed by its zone as well.
    if (type == NoticeType::T14) book.push_back(row("trgZoneID", true, {noDigit(kOnlyCharacters)}));

    book.push_back(numberRow("trgDeg", common::isValidLongDegrees, kLongRange));
    book.push_back(numberRow("trgMin", common::isValidMinSec, kMinSecRange));
    book.push_back(numberRow("trgsec", common::isValidMinSec, kMinSecRange));
    book.push_back(row("EW", true, {letters(common::isValidEW, kEW)}));
    book.push_back(numberRow("trgLdeg", common::isValidLatDegrees, kLatRange));
    book.push_back(numberRow("trgLMin", common::isValidMinSec, kMinSecRange));
    book.push_back(numberRow("trgLsec", common::isValidMinSec, kMinSecRange));

    Rule hemisphere = row("NS", true, {letters(common::isValidNS, t11 ? kT11NS : kNS)});
    if (t11) hemisphere.style = Style::LanguageError;
    book.push_back(hemisphere);
}

} // namespace vek::fields
