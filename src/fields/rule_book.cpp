/*
 * Builds each notice type's rule list once from the field families, and binds those rules to a
 * form's text boxes as leave, enter, change or key handlers. The lists live in a function-local
 * static, so the Rule pointers and references captured by the handlers stay valid for the rest of
 * the program. accepts answers the form's ruleAccepts command using the change rules only, and
 * namesUsed reports every control name the rules refer to so they can be checked against the form.
 */
#include "fields/rule_book.hpp"

#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vek::fields {

namespace {

// Families push their rows in this call order. attach throws when one field has two rules for the
// same event, so two families that both give a field a leave rule make attach fail for that form.
RuleBook build(common::NoticeType type) {
    RuleBook book;
    addAdministrationRules(book, type);
    addReferenceRules(book, type);
    addDateRules(book, type);
    addFrequencyRules(book, type);
    addPositionRules(book, type);
    addRecordedAssignmentRules(book, type);
    addEntryGuardRules(book, type);
    addSixthRowRules(book, type);
    for (auto add : {addPowerRules, addAntennaRules, addReceivingRowRules, addReceivingPointRules,
                     addCircleRules})
        add(book, type);
    return book;
}

} // namespace

const RuleBook& ruleBook(common::NoticeType type) {
    // Built on the first call, for all four types at once; PerType is indexed by the notice type,
    // so each later call only looks up the list.
    static const common::PerType<RuleBook> books{
        {build(common::NoticeType::T11), build(common::NoticeType::T12),
         build(common::NoticeType::T13), build(common::NoticeType::T14)}};
    return books[type];
}

forms::NameUses namesUsed(common::NoticeType type) {
    using forms::Use;
    forms::NameUses uses;
    for (const Rule& rule : ruleBook(type)) {
        // Each addName label carries the rule's field, so a name that doesn't resolve can be
        // traced to the row that used it.
        forms::addName(uses, "rule field", Use::Text, rule.field);
        forms::addName(uses, "rule emptyJump of " + rule.field, Use::Any, rule.emptyJump);
        forms::addName(uses, "rule refusalFocus of " + rule.field, Use::Any, rule.refusalFocus);
        forms::addName(uses, "rule readsMarkOf of " + rule.field, Use::Text, rule.readsMarkOf);
    }
    return uses;
}

namespace {

// The rules that run as their box changes, and not when it is left: a text they
// refused can still stand when the box is left.
std::vector<std::pair<forms::FieldId, const Rule*>> changeRules(common::NoticeType type) {
    std::vector<std::pair<forms::FieldId, const Rule*>> found;
    for (const Rule& rule : ruleBook(type))
        if (rule.event == Event::Change && !rule.handler) found.emplace_back(rule.field, &rule);
    return found;
}

bool accepts(forms::NoticeForm& form, forms::FieldId name) {
    // Cached per type, like the books themselves, so the pointers refer into the static books.
    static const common::PerType<std::vector<std::pair<forms::FieldId, const Rule*>>> rules{
        {changeRules(common::NoticeType::T11), changeRules(common::NoticeType::T12),
         changeRules(common::NoticeType::T13), changeRules(common::NoticeType::T14)}};
    for (const auto& [field, rule] : rules[form.type()]) {
        // Fields are matched by number(), not by text, so the FieldId passed in only has to share
        // the number.
        if (field.number() != name.number()) continue;
        RuleContext context(form, form.box(field));
        // An empty text is accepted, as run also lets an empty text through. Otherwise passTests
        // runs, and a refusal has already beeped, shown its box and moved the focus before false
        // is returned. Only the first matching rule decides.
        return context.text().empty() || passTests(*rule, context);
    }
    // A field with no change rule is never refused here.
    return true;
}

} // namespace

void FieldRules::attach(forms::NoticeForm& form) {
    // The form is captured by reference, so this command is only usable while the form it was
    // attached to still exists.
    form.commands.ruleAccepts = [&form](forms::FieldId name) { return accepts(form, name); };
    for (const Rule& rule : ruleBook(form.type())) {
        ui::TextBox& box = form.box(rule.field);
        // The raw pointer points into the static book and stays valid; capturing the Rule by value
        // would copy its tests and handlers into every closure.
        const Rule* r = &rule;
        forms::NoticeForm* f = &form;
        switch (rule.event) {
        case Event::Leave:
            // A second rule for one event would silently replace the first, so it is rejected when
            // the form is bound, not when the operator types.
            if (box.onLeave) throw std::logic_error("two leave rules for " + rule.field);
            box.onLeave = [r, f] { run(*r, *f); };
            break;
        case Event::Enter:
            if (box.onEnter) throw std::logic_error("two enter rules for " + rule.field);
            box.onEnter = [r, f] { run(*r, *f); };
            break;
        case Event::Change:
            if (box.onChange) throw std::logic_error("two change rules for " + rule.field);
            box.onChange = [r, f] { run(*r, *f); };
            break;
        case Event::KeyPress:
            if (box.onKeyPress) throw std::logic_error("two key rules for " + rule.field);
            // Key rules skip run entirely: no upper-casing, tests or mark; a KeyPress row without
            // keyHandler does nothing when a key is pressed.
            box.onKeyPress = [r, f](int code) {
                RuleContext context(*f, f->box(r->field));
                if (r->keyHandler) r->keyHandler(context, code);
            };
            break;
        }
    }
}

} // namespace vek::fields
