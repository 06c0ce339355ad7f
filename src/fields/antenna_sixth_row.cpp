// The sixth receiving row of T11: eleven list boxes, each collecting any number
// of values. Enter adds the typed value to the box's list once it passes the
// box's tests, Backspace removes the picked entry; leaving the box adds what is
// still typed in it. The entries at one position across the lists make one more
// station or point. Every message follows the language.
#include "common/value_checks.hpp"
#include "fields/rows.hpp"
#include "fields/rule_book.hpp"
#include "ui/text.hpp"

#include <string>
#include <vector>

namespace vek::fields {

namespace {

const Message kOnlyCharactersInLanguage{"Value must have only characters",
                                        "Seul les caractères sont acceptés",
                                        "El valor solo puede contener letras"};
const Message kLongRangeInLanguage{"Value must be between [0,180]",
                                   "La valeur doit être entre [0,180]",
                                   "El valor debe estar entre [0,180]"};
const Message kLatRangeInLanguage{"Value must be between [0,90]",
                                  "La valeur doit être entre [0,90]",
                                  "El valor debe estar entre [0,90]"};
const Message kMinSecRangeInLanguage{"Value must be between [0,59]",
                                     "La valeur doit être entre [0,59]",
                                     "El valor debe estar entre [0,59]"};
const Message kEWInLanguage{"Value can only be E or W", "La valeur doit être E ou W",
                            "El valor solo puede ser E o W"};
const Message kNSInLanguage{"Value can only be N or S", "La valeur doit être N ou S",
                            "El valor solo puede ser N o S"};

struct SixthRowBox {
    const char* field;
    bool upperCase;
    // Site and country stay blank under MULTIPOINT.
    bool blankUnderMultipoint;
    std::vector<Test> tests;
};

// A coordinate part: a number of exactly `characters` characters whose
// whole-number reading passes the range check.
std::vector<Test> coordinatePart(std::size_t characters, const char* lengthMessage,
                                 bool (*check)(std::int16_t), const Message& range) {
    return {numeric(kNumericalInLanguage), lengthIs(characters, inEnglish(lengthMessage)),
            readable(kNumericalInLanguage), wholeNumber(check, range)};
}

// The boxes in column order; the key rule and the leave rule of a box run the
// same tests.
std::vector<SixthRowBox> sixthRowBoxes() {
    using common::isValidLatDegrees, common::isValidLongDegrees, common::isValidMinSec;
    // clang-format off
    return {
        {"Rsite6", false, true, {lengthAtMost(30, inEnglish("Max 30 characters"))}},
        {"Rctry6", true, true, {noDigit(kOnlyCharactersInLanguage), lengthAtMost(3, inEnglish("Max 3 characters"))}},
        {"RDeg6", false, false, coordinatePart(3, "The longitude degrees must be entered as DDD", isValidLongDegrees, kLongRangeInLanguage)},
        {"RMin6", false, false, coordinatePart(2, "The longitude minutes must be entered as MM", isValidMinSec, kMinSecRangeInLanguage)},
        {"Rsec6", false, false, coordinatePart(2, "The longitude seconds must be entered as SS", isValidMinSec, kMinSecRangeInLanguage)},
        {"REW6", true, false, {letters(common::isValidEW, kEWInLanguage)}},
        {"RLdeg6", false, false, coordinatePart(2, "The latitude degrees must be entered as DD", isValidLatDegrees, kLatRangeInLanguage)},
        {"RLMin6", false, false, coordinatePart(2, "The latitude minutes must be entered as MM", isValidMinSec, kMinSecRangeInLanguage)},
        {"RLsec6", false, false, coordinatePart(2, "The latitude seconds must be entered as SS", isValidMinSec, kMinSecRangeInLanguage)},
        {"RNS6", true, false, {letters(common::isValidNS, kNSInLanguage)}},
        {"noisTmp6", false, false, {numeric(kNumericalInLanguage), lengthAtMost(4, inEnglish("Max 4 digits"))}},
    };
    // clang-format on
}

ui::ComboBox& listOf(RuleContext& context) {
    return dynamic_cast<ui::ComboBox&>(context.box);
}

// The tests a box runs, every refusal in the language-following box. Leaving the
// site or country first keeps them blank under MULTIPOINT; a key never meets
// that, since the two boxes are hidden then.
Rule checks(const SixthRowBox& box, bool leaving) {
    Rule rule;
    rule.field = box.field;
    rule.style = Style::LanguageError;
    if (leaving && box.blankUnderMultipoint)
        rule.tests.push_back(blankUnderMultipoint("RDeg6", Style::LanguageError));
    rule.tests.insert(rule.tests.end(), box.tests.begin(), box.tests.end());
    return rule;
}

// The value goes to the end of the list and the box is ready for the next one.
void addToList(RuleContext& context, std::string value) {
    ui::ComboBox& list = listOf(context);
    list.addItem(std::move(value));
    list.setText("");
}

void onKey(const Rule& rule, bool upperCase, RuleContext& context, int code) {
    ui::ComboBox& list = listOf(context);
    if (code == 13 && !context.text().empty()) {
        // Tested as typed; only what is added is upper-cased.
        if (!passTests(rule, context)) return;
        addToList(context, upperCase ? ui::toUpper(context.text()) : context.text());
    } else if (code == 8) {
        if (list.selectedIndex() != -1)
            list.removeItem(list.selectedIndex());
        else
            list.setText("");
    }
}

// The text is never compared with the list: an entry picked and left as it was
// is added once more, which is how the same site goes to the next station.
void onLeave(const Rule& rule, bool upperCase, RuleContext& context) {
    if (upperCase) context.box.setText(ui::toUpper(context.text()));
    if (context.text().empty()) return;
    if (!passTests(rule, context)) return;
    addToList(context, context.text());
}

} // namespace

void addSixthRowRules(RuleBook& book, common::NoticeType type) {
    if (type != common::NoticeType::T11) return;
    for (const SixthRowBox& box : sixthRowBoxes()) {
        Rule key;
        key.field = box.field;
        key.event = Event::KeyPress;
        key.keyHandler = [rule = checks(box, false), upper = box.upperCase](
                             RuleContext& context, int code) { onKey(rule, upper, context, code); };
        book.push_back(std::move(key));

        Rule leave;
        leave.field = box.field;
        leave.handler = [rule = checks(box, true), upper = box.upperCase](RuleContext& context) {
            onLeave(rule, upper, context);
        };
        book.push_back(std::move(leave));
    }
}

} // namespace vek::fields
