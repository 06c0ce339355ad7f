// The notice's own assignment: its frequencies and their unit letters, the class
// of station and the natures of service after it, bandwidth, emission, the T11
// class of operation, deviation and energy dispersal, and the regular hours.
//
// The station class owns a refusal mark that the first nature of service reads:
// leaving a refused class forward must not carry the operator on to the
// bandwidth, where an empty nature of service would send them.
#include "common/numbers.hpp"
#include "common/value_checks.hpp"
#include "fields/rows.hpp"
#include "fields/rule_book.hpp"

#include <string>
#include <utility>
#include <vector>

namespace vek::fields {

namespace {

const Message kOnlyFX = inEnglish("Only value permitted for T11 notices is FX");
const Message kOpClass{"Value can only be A, B or C", "La valeur doit être A, B ou C", ""};

Rule stationClassT11() {
    // T11 notices know the class FX alone: another class is emptied, without a
    // beep, and the operator is kept on the box.
    Rule rule =
        row("stnCls", true, {custom([](RuleContext& c) { return c.text() == "FX"; }, kOnlyFX)});
    rule.beep = false;
    rule.clearOnRefusal = true;
    rule.ownsMark = true;
    return rule;
}

Rule stationClass() {
    // Any class of letters: T12's list only proposes the usual ones.
    Rule rule = row("stnCls", true, {noDigit(kOnlyCharacters)});
    rule.ownsMark = true;
    return rule;
}

} // namespace

void addFrequencyRules(RuleBook& book, common::NoticeType type) {
    using common::NoticeType;
    const bool t11 = type == NoticeType::T11;

    book.push_back(frequencyRow("freq"));
    book.push_back(letterRow("Units1", common::isValidFreqUnit, kUnitLetters));
    book.push_back(frequencyRow("freqCarr"));
    book.push_back(letterRow("Units2", common::isValidFreqUnit, kUnitLetters));

    book.push_back(t11 ? stationClassT11() : stationClass());

    // An empty first nature of service means there is none: the second is passed.
    Rule firstNature = row("natSrv1", true, {noDigit(kOnlyCharacters)});
    firstNature.readsMarkOf = "stnCls";
    firstNature.emptyJump = "bdwdth";
    book.push_back(firstNature);
    book.push_back(row("natSrv2", true, {noDigit(kOnlyCharacters)}));

    book.push_back(row("bdwdth", true, {}));
    book.push_back(row("emi", true, {}));

    if (t11) {
        Rule operation = row("clsOp", true, {letters(common::isValidOpClass, kOpClass)});
        operation.style = Style::LanguageError;
        book.push_back(operation);
    }

    book.push_back(hoursRow("ophhFr"));
    book.push_back(hoursRow("ophhTo"));

    if (t11) {
        book.push_back(row("freqDev", false, {numeric(kNumerical)}));
        book.push_back(row("engDisp", false, {numeric(kNumerical)}));
    }
}

} // namespace vek::fields
