// The sixth receiving row of T11: eleven list boxes, each collecting any number
// of values. Enter adds the typed value to the box's list once it passes the
// box's tests, Backspace removes the picked entry; leaving the box adds what is
// still typed in it. The entries at one position across the lists make one more
// station or point. Every message follows the language.
#include "common/value_checks.hpp"
#include "fields/rule_book.hpp"
#include "ui/text.hpp"

#include <string>
#include <vector>

namespace vek::fields {

namespace {

const Message kNumerical{"Value must be numerical", "La valeur doit être numerique",
                         "El valor debe ser numérico"};
const Message kOnlyCharacters{"Value must have only characters",
                              "Seul les caractères sont acceptés",
                              "El valor solo puede contener letras"};
const Message kLongRange{"Value must be between [0,180]", "La valeur doit être entre [0,180]",
                         "El valor debe estar entre [0,180]"};
const Message kLatRange{"Value must be between [0,90]", "La valeur doit être entre [0,90]",
                        "El valor debe estar entre [0,90]"};
const Message kMinSecRange{"Value must be between [0,59]", "La valeur doit être entre [0,59]",
                           "El valor debe estar entre [0,59]"};
const Message kEW{"Value can only be E or W", "La valeur doit être E ou W",
                  "El valor solo puede ser E o W"};
const Message kNS{"Value can only be N or S", "La valeur doit être N ou S",
                  "El valor solo puede ser N o S"};
const Message kMultipointBlank = inEnglish("5a and 5b should be blank with option Multipoint");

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
    return {numeric(kNumerical), lengthIs(characters, inEnglish(lengthMessage)),
            readable(kNumerical), wholeNumber(check, range)};
}

// The boxes in column order; the key rule and the leave rule of a box run the
// same tests.
std::vector<SixthRowBox> sixthRowBoxes() {
    using common::isValidLatDegrees, common::isValidLongDegrees, common::isValidMinSec;
    // clang-format off
    return {
        {"Rsite6", false, true, {lengthAtMost(30, inEnglish("Max 30 characters"))}},
        {"Rctry6", true, true, {noDigit(kOnlyCharacters), lengthAtMost(3, inEnglish("Max 3 characters"))}},
        {"RDeg6", false, false, coordinatePart(3, "The longitude degrees must be entered as DDD", isValidLongDegrees, kLongRange)},
        {"RMin6", false, false, coordinatePart(2, "The longitude minutes must be entered as MM", isValidMinSec, kMinSecRange)},
        {"Rsec6", false, false, coordinatePart(2, "The longitude seconds must be entered as SS", isValidMinSec, kMinSecRange)},
        {"REW6", true, false, {letters(common::isValidEW, kEW)}},
        {"RLdeg6", false, false, coordinatePart(2, "The latitude degrees must be entered as DD", isValidLatDegrees, kLatRange)},
        {"RLMin6", false, false, coordinatePart(2, "The latitude minutes must be entered as MM", isValidMinSec, kMinSecRange)},
        {"RLsec6", false, false, coordinatePart(2, "The latitude seconds must be entered as SS", isValidMinSec, kMinSecRange)},
        {"RNS6", true, false, {letters(common::isValidNS, kNS)}},
        {"noisTmp6", false, false, {numeric(kNumerical), lengthAtMost(4, inEnglish("Max 4 digits"))}},
    };
    // clang-format on
}

ui::ComboBox& listOf(RuleContext& context) {
    return dynamic_cast<ui::ComboBox&>(context.box);
}

// The first test the text fails refuses it: beep, the box, the focus back. The
// text stays and nothing is added.
bool passes(const SixthRowBox& box, RuleContext& context) {
    for (const Test& test : box.tests) {
        if (test.passes(context)) continue;
        refuse(context.form, Style::LanguageError, test.message);
        context.form.setFocus(box.field);
        return false;
    }
    return true;
}

// The value goes to the end of the list and the box is ready for the next one.
void addToList(RuleContext& context, std::string value) {
    ui::ComboBox& list = listOf(context);
    list.addItem(std::move(value));
    list.setText("");
}

void onKey(const SixthRowBox& box, RuleContext& context, int code) {
    ui::ComboBox& list = listOf(context);
    if (code == 13 && !context.text().empty()) {
        // Tested as typed; only what is added is upper-cased.
        if (!passes(box, context)) return;
        addToList(context, box.upperCase ? ui::toUpper(context.text()) : context.text());
    } else if (code == 8) {
        if (list.selectedIndex() != -1)
            list.removeItem(list.selectedIndex());
        else
            list.setText("");
    }
}

void onLeave(const SixthRowBox& box, RuleContext& context) {
    ui::ComboBox& list = listOf(context);
    if (box.upperCase) list.setText(ui::toUpper(context.text()));
    if (context.text().empty()) return;
    if (box.blankUnderMultipoint && context.form.selected("multipt")) {
        refuse(context.form, Style::LanguageError, kMultipointBlank);
        list.setText("");
        context.form.setFocus("RDeg6");
        return;
    }
    // An entry picked from the list and left as it was is already in the list:
    // adding it again would put a copy in another station's place.
    if (list.selectedIndex() != -1 && list.item(list.selectedIndex()) == context.text()) {
        list.setText("");
        return;
    }
    if (!passes(box, context)) return;
    addToList(context, context.text());
}

} // namespace

void addSixthRowRules(RuleBook& book, common::NoticeType type) {
    if (type != common::NoticeType::T11) return;
    for (SixthRowBox& box : sixthRowBoxes()) {
        Rule key;
        key.field = box.field;
        key.event = Event::KeyPress;
        key.keyHandler = [box](RuleContext& context, int code) { onKey(box, context, code); };
        book.push_back(std::move(key));

        Rule leave;
        leave.field = box.field;
        leave.handler = [box](RuleContext& context) { onLeave(box, context); };
        book.push_back(std::move(leave));
    }
}

} // namespace vek::fields
