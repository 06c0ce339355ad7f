/*
 * Supplies the building blocks of the rules: tests that wrap the shared value checks, the refusal
 * message box, the refusal mark, and run, which takes one rule through its steps. run calls
 * passTests, and passTests calls refuse for the first test that fails. setMark and markRefused
 * keep the mark that an owning rule sets and that a reading rule checks before anything else.
 */
#include "fields/rule_frame.hpp"

#include "common/numbers.hpp"
#include "common/session.hpp"
#include "common/value_checks.hpp"
#include "forms/designs.hpp"
#include "ui/text.hpp"

namespace vek::fields {

// All three texts are the same, so the Spanish text is never empty and refuse never falls back to
// English for it.
Message inEnglish(std::string text) {
    return {text, text, text};
}

int RuleContext::currentYear() {
    return form.host().now().year;
}

// Every builder here leaves the test's style empty, so passTests falls back to the rule's style
// and then to the form default.
Test numeric(Message message) {
    return {[](RuleContext& c) { return common::isNumeric(c.text()); }, std::move(message), {}};
}

Test noDigit(Message message) {
    return {[](RuleContext& c) { return common::hasNoDigit(c.text()); }, std::move(message), {}};
}

Test letters(bool (*check)(std::string_view), Message message) {
    return {[check](RuleContext& c) { return check(c.text()); }, std::move(message), {}};
}

// An empty optional, meaning the reading cannot hold the text, fails before check is called, so
// check only ever sees values that fit in int16.
Test wholeNumber(bool (*check)(std::int16_t), Message message) {
    return {[check](RuleContext& c) {
                auto value = common::readWholeNumber(c.text());
                return value.has_value() && check(*value);
            },
            std::move(message),
            {}};
}

// Like wholeNumber, but check also gets the year from the host's clock, read fresh at each test.
Test wholeYear(bool (*check)(std::int16_t, int), Message message) {
    return {[check](RuleContext& c) {
                auto value = common::readWholeNumber(c.text());
                return value.has_value() && check(*value, c.currentYear());
            },
            std::move(message),
            {}};
}

Test readable(Message message) {
    return {[](RuleContext& c) { return common::readWholeNumber(c.text()).has_value(); },
            std::move(message),
            {}};
}

// Counts with ui::charCount rather than the string's byte size.
Test lengthIs(std::size_t characters, Message message) {
    return {[characters](RuleContext& c) { return ui::charCount(c.text()) == characters; },
            std::move(message),
            {}};
}

Test lengthAtMost(std::size_t characters, Message message) {
    return {[characters](RuleContext& c) { return ui::charCount(c.text()) <= characters; },
            std::move(message),
            {}};
}

// Accepts only the ASCII digits 0 to 9, so a sign, point, space or exponent fails; an empty text
// would pass, but run never tests an empty text.
Test digitsOnly(Message message) {
    return {[](RuleContext& c) {
                for (char ch : c.text())
                    if (ch < '0' || ch > '9') return false;
                return true;
            },
            std::move(message),
            {}};
}

Test custom(std::function<bool(RuleContext&)> passes, Message message) {
    return {std::move(passes), std::move(message), {}};
}

// Chosen by the form design's ruleBoxesAreErrors flag, so one form can show all its refusals as
// Error boxes while another shows them as Plain.
Style defaultStyle(common::NoticeType type) {
    return forms::formDesign(type).differences.ruleBoxesAreErrors ? Style::Error : Style::Plain;
}

void refuse(forms::NoticeForm& form, Style style, const Message& message, bool beep) {
    if (beep) form.beep();
    ui::MessageBoxRequest box;
    box.text = message.english;
    // Plain and Error always show the English text; only LanguageError changes the title or the
    // text with the session language.
    switch (style) {
    case Style::Plain:
        break;
    case Style::Error:
        box.icon = ui::Icon::Exclamation;
        box.title = "Error";
        break;
    case Style::LanguageError:
        box.icon = ui::Icon::Exclamation;
        box.title = common::errorTitle(form.session().language());
        switch (form.session().language()) {
        case common::Language::French:
            box.text = message.french;
            break;
        case common::Language::Spanish:
            // An empty Spanish text keeps the English one already put in box.text; French has no
            // such fallback.
            if (!message.spanish.empty()) box.text = message.spanish;
            break;
        case common::Language::English:
            break;
        }
        break;
    }
    form.messageBox(box);
}

// A combo box keeps the mark in markValue, with 0 meaning refused; any other box keeps it in its
// alignment, with right meaning refused.
bool markRefused(forms::NoticeForm& form, const std::string& field) {
    ui::TextBox& box = form.box(field);
    if (auto* combo = dynamic_cast<ui::ComboBox*>(&box)) return combo->markValue == 0;
    return box.alignment() == ui::Align::Right;
}

void setMark(forms::NoticeForm& form, const std::string& field, bool refused) {
    ui::TextBox& box = form.box(field);
    if (auto* combo = dynamic_cast<ui::ComboBox*>(&box)) {
        combo->markValue = refused ? 0 : 1;
        return;
    }
    // Clearing the mark sets the text to centre alignment, not back to whatever alignment it had
    // before.
    box.setAlignment(refused ? ui::Align::Right : ui::Align::Center);
}

bool passTests(const Rule& rule, RuleContext& context) {
    for (const Test& test : rule.tests) {
        if (test.passes(context)) continue;
        forms::NoticeForm& form = context.form;
        // Style precedence: the test's own style, then the rule's, then the form's default.
        Style style = test.style.value_or(rule.style.value_or(defaultStyle(form.type())));
        refuse(form, style, test.message, rule.beep);
        // The text is emptied before the focus moves, so the box the focus lands on already shows
        // the cleared text.
        if (rule.clearOnRefusal || test.clears) context.box.setText("");
        // Focus precedence: the test's focus, then the rule's refusalFocus, then the field itself.
        if (!test.focus.empty())
            form.setFocus(test.focus);
        else
            form.setFocus(rule.refusalFocus.empty() ? rule.field : rule.refusalFocus);
        return false;
    }
    return true;
}

void run(const Rule& rule, forms::NoticeForm& form) {
    RuleContext context(form, form.box(rule.field));
    if (rule.handler) {
        rule.handler(context);
        return;
    }
    // A reader meeting a refused owner sends the operator back to it, once.
    if (!rule.readsMarkOf.empty() && markRefused(form, rule.readsMarkOf)) {
        setMark(form, rule.readsMarkOf, false);
        form.setFocus(rule.readsMarkOf);
        return;
    }
    // Upper-casing comes before the empty check and the tests, so letter checks always see
    // capitals and the upper-cased text stays even if a test refuses.
    if (rule.upperCase) context.box.setText(ui::toUpper(context.text()));
    // An empty text skips every test and clears an owned mark; emptyJump moves the focus only in
    // this case.
    if (context.text().empty()) {
        if (rule.ownsMark) setMark(form, rule.field, false);
        if (!rule.emptyJump.empty()) form.setFocus(rule.emptyJump);
        return;
    }
    // A refusal sets an owned mark, which a field with readsMarkOf naming this one will find when
    // it is left.
    if (!passTests(rule, context)) {
        if (rule.ownsMark) setMark(form, rule.field, true);
        return;
    }
    // Every acceptance clears the owner's mark, so a corrected refusal never
    // sends the reader's operator back.
    if (rule.ownsMark) setMark(form, rule.field, false);
}

} // namespace vek::fields
