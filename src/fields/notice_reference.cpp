// The identification fields of the notice section: the notice's own reference,
// call signs, site name, operating agencies and address code. Most only
// upper-case; the agencies must be numeric; three move the focus on.
#include "fields/rows.hpp"
#include "fields/rule_book.hpp"

#include <string>

namespace vek::fields {

namespace {

Rule upperCaseRow(std::string field) {
    return row(std::move(field), true, {});
}

Rule agencyRow(std::string field, std::string emptyJump) {
    Rule rule = row(std::move(field), false, {numeric(kNumerical)});
    rule.emptyJump = std::move(emptyJump);
    return rule;
}

// Only a modification, suppression or withdrawal has a recorded assignment; any
// other notice goes straight on to its own frequency, the reference as typed.
void skipRecordedAssignment(RuleContext& context) {
    forms::NoticeForm& form = context.form;
    if (!form.hasRecordedAssignment()) form.setFocus("freq");
}

} // namespace

void addReferenceRules(RuleBook& book, common::NoticeType type) {
    using common::NoticeType;
    const bool callSigns = type == NoticeType::T11 || type == NoticeType::T12;

    if (type == NoticeType::T11) {
        Rule reference;
        reference.field = "admRefID";
        reference.handler = skipRecordedAssignment;
        book.push_back(reference);
    }

    if (callSigns) {
        // The first call sign answers a year of bringing into use refused on the
        // way to it; an empty one passes over the second.
        Rule callSign = upperCaseRow("callSign1");
        callSign.readsMarkOf = "dUseYY";
        callSign.emptyJump = "stateID";
        book.push_back(callSign);
        book.push_back(upperCaseRow("callSign2"));
    }
    // T14 names no site: its station is typical.
    if (type != NoticeType::T14) book.push_back(upperCaseRow("siteName"));
    book.push_back(upperCaseRow("addr_cde"));
    // The agency codes stay as typed; an empty first one passes over the second.
    book.push_back(agencyRow("opAgcy1", "addr_cde"));
    book.push_back(agencyRow("opAgcy2", ""));
}

} // namespace vek::fields
