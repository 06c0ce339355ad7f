// The field rules of each notice form, declared by family.
#pragma once

#include "fields/rule_frame.hpp"
#include "forms/name_uses.hpp"

#include <memory>
#include <vector>

namespace vek::fields {

using RuleBook = std::vector<Rule>;

// Every rule of a form's fields.
const RuleBook& ruleBook(common::NoticeType type);

// Every control name the form's rules use: the fields, where an empty text or a
// refusal sends the focus, and the fields whose refusal mark they read.
forms::NameUses namesUsed(common::NoticeType type);

// The families; each adds the rows of its fields for one form.
void addAdministrationRules(RuleBook& book, common::NoticeType type);
void addReferenceRules(RuleBook& book, common::NoticeType type);
void addDateRules(RuleBook& book, common::NoticeType type);
void addFrequencyRules(RuleBook& book, common::NoticeType type);
void addPositionRules(RuleBook& book, common::NoticeType type);
void addRecordedAssignmentRules(RuleBook& book, common::NoticeType type);
void addEntryGuardRules(RuleBook& book, common::NoticeType type);
void addSixthRowRules(RuleBook& book, common::NoticeType type);
void addPowerRules(RuleBook& book, common::NoticeType type);
void addAntennaRules(RuleBook& book, common::NoticeType type);
void addReceivingRowRules(RuleBook& book, common::NoticeType type);
void addReceivingPointRules(RuleBook& book, common::NoticeType type);
void addCircleRules(RuleBook& book, common::NoticeType type);

// Binds the rules of its form to every new window of the form.
class FieldRules : public forms::FormBehaviour {
public:
    void attach(forms::NoticeForm& form) override;
};

} // namespace vek::fields
