// The recorded-assignment fields describe the assignment that a modification,
// suppression or withdrawal refers to. Entering one under any other intent (or
// none yet) beeps, says so and sends the operator on to the notice's frequency.
#include "fields/rule_book.hpp"
#include "forms/designs.hpp"

#include <string>

namespace vek::fields {

namespace {

// The guard must run on every entry, the empty box included, so it is a handler
// rather than a row of tests.
void admitRecordedAssignment(RuleContext& context) {
    forms::NoticeForm& form = context.form;
    if (form.hasRecordedAssignment()) return;
    refuse(form, Style::Plain, inEnglish("Only allowed for Mod/Sup/Wdraw notices"));
    form.setFocus("freq");
}

} // namespace

// Every form guards the whole group that its intent options show and hide.
void addEntryGuardRules(RuleBook& book, common::NoticeType type) {
    for (const std::string& field : forms::formDesign(type).recordedGroup) {
        Rule rule;
        rule.field = field;
        rule.event = Event::Enter;
        rule.handler = admitRecordedAssignment;
        book.push_back(rule);
    }
}

} // namespace vek::fields
