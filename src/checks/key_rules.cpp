/*
 * Holds each form type's provision, reference and antenna boxes, and the Findings builder that
 * turns failed key rules into lines under one heading. A check creates a Findings, adds the
 * provision line and the lines of its rule tables, then calls text(). namesUsed gathers the
 * control names that these tables and the area probes read for one notice type.
 */
#include "checks/key_rules.hpp"

#include "checks/notice_checks.hpp"

#include <algorithm>

namespace vek::checks {

using common::NoticeType;

const FormKeys& formKeys(NoticeType type) {
    // T14 has a provision option too, but no notice check asks for it: it is
    // set at load and the operator cannot clear it. T13 may name the recorded
    // assignment by the notice's own identifier as well.
    static const common::PerType<FormKeys> keys{{{
        {{"Prov1", "Prov2"}, {"trgadmRefID"}, {"pwrtype", "antDir", "pwrant", "radiated"}},
        {{"Prov1", "Prov2", "prov4"}, {"trgadmRefID"}, {"pwrtype", "antDir", "pwrant", "radiated"}},
        {{"Prov1", "Prov2"}, {"admRefID", "trgadmRefID"}, {"pwrtype", "pwrant", "radiated"}},
        {{}, {"trgadmRefID"}, {"pwrtype", "pwrant", "radiated"}},
    }}};
    // The table is indexed by notice type in the order T11, T12, T13, T14. T14's empty provision
    // list makes addProvision add nothing.
    return keys[type];
}

bool isFilled(forms::NoticeForm& form, forms::FieldId box) {
    return !form.text(box).empty();
}

bool allEmpty(forms::NoticeForm& form, const std::vector<forms::FieldId>& boxes) {
    return std::none_of(boxes.begin(), boxes.end(),
                        [&](forms::FieldId box) { return isFilled(form, box); });
}

void Findings::add(std::string_view line) {
    lines_ += line;
    lines_ += kCrLf;
}

void Findings::addProvision(forms::NoticeForm& form) {
    const auto& provisions = formKeys(form.type()).provisions;
    if (provisions.empty()) return;
    bool set = std::any_of(provisions.begin(), provisions.end(),
                           [&](forms::FieldId option) { return form.selected(option); });
    // Only one line is added, however many provision options the form has.
    if (!set) add(kProvisionLine);
}

void Findings::addRules(forms::NoticeForm& form, const std::vector<KeyRule>& rules) {
    auto complete = [&](const Way& way) {
        return std::all_of(way.begin(), way.end(),
                           [&](forms::FieldId box) { return isFilled(form, box); });
    };
    for (const KeyRule& rule : rules) {
        // A rule without a line for this type is skipped before its condition runs, so a condition
        // is called only on types that have the rule.
        std::string_view line = rule.lines[form.type()];
        if (line.empty()) continue;
        if (rule.condition != nullptr && !rule.condition(form)) continue;
        // The line is added when no way is complete. Ways {"ophhFr","ophhTo"} fail when either box
        // is empty; ways {"natSrv1"},{"natSrv2"} fail only when both are empty.
        if (std::none_of(rule.ways.begin(), rule.ways.end(), complete)) add(line);
    }
}

void addNames(forms::NameUses& uses, std::string_view table, const std::vector<KeyRule>& rules,
              NoticeType type) {
    for (const KeyRule& rule : rules) {
        // This applies the same skip as addRules, so only boxes that addRules can read on this
        // type are named.
        if (rule.lines[type].empty()) continue;
        for (const Way& way : rule.ways)
            forms::addNames(uses, table, forms::Use::Text, way);
    }
}

forms::NameUses namesUsed(NoticeType type) {
    forms::NameUses uses;
    const FormKeys& keys = formKeys(type);
    forms::addNames(uses, "provisions", forms::Use::Option, keys.provisions);
    forms::addNames(uses, "references", forms::Use::Text, keys.references);
    forms::addNames(uses, "antennaKeys", forms::Use::Text, keys.antennaKeys);
    addNoticeCheckNames(uses);
    addAddModNames(uses, type);
    addSupNames(uses, type);
    addAntennaCheckNames(uses, type);
    addAreaProbeNames(uses, type);
    return uses;
}

std::string Findings::text() const {
    if (lines_.empty()) return "";
    // Two findings give the heading, CRLF, then each line followed by its own CRLF.
    return std::string(kMissingHeading) + kCrLf + lines_;
}

} // namespace vek::checks
