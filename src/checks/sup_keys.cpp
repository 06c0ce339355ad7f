// The keys a suppressed or withdrawn notice must carry: enough to find the
// recorded assignment, by its reference or by its characteristics, each given
// in the notice's own box or in its twin of the recorded assignment.
#include "checks/key_rules.hpp"
#include "checks/notice_checks.hpp"

namespace vek::checks {

namespace {

// In the order of the finding lines. The T12 to T14 class and emission lines
// end with a blank, and the T13 emission line names no recorded item; stored
// files carry these lines as they are.
// clang-format off
const std::vector<KeyRule> kSupRules{
    {{{"freq"}, {"trgFreq"}},
     {"   Assigned Frequency  1a or 0-1a", "   Assigned Frequency 1.a or 0-1a", "   Assigned Frequency 1.a or 0-1a", "   Assigned Frequency 1.a or 0-1a"}},
    {{{"stnCls"}, {"trgStnCls"}},
     {"   Class of Station  6a or 0-6a", "   Class of Station 6a or 0-6a ", "   Class of Station 6a or 0-6a ", "   Class of Station 6a or 0-6a "}},
    {{{"bdwdth"}, {"trgBdwdth"}},
     {"   Designation of emission  7a(1) or 0-7a(1)", "   Designation of emission 7a(1) or 0-7a(1)", "   Designation of emission 7a or 0-7a", "   Designation of emission 7a(1) or 0-7a(1)"}},
    // T12 spells the twin TrgEmi; control names match without regard to case.
    {{{"emi"}, {"trgEmi"}},
     {"   Designation of emission  7a(2) or 0-7a(2)", "   Designation of emission 7a(2) or 0-7a(2) ", "   Designation of emission 7a", "   Designation of emission 7a(2) or 0-7a(2) "}},
    {{{"deg"}, {"min"}, {"sec"}, {"EW1"}, {"trgDeg"}, {"trgMin"}, {"trgsec"}, {"EW"}},
     {"   Coordinates (longitude)  4c or 0-4c", "   Coordinates (longitude) 4c or 0-4c", "   Coordinates (longitude) 5c or 0-5c", ""}},
    {{{"Ldeg"}, {"LMin"}, {"Lsec"}, {"NS1"}, {"trgLdeg"}, {"trgLMin"}, {"trgLsec"}, {"NS"}},
     {"   Coordinates (latitude)  4c or 0-4c", "   Coordinates (latitude) 4c or 0-4c", "   Coordinates (latitude) 5c or 0-5c", ""}},
    {{{"ophhFr", "ophhTo"}, {"trgOphhFr", "trgOphhTo"}},
     {"   Hours of operation  10b or 0-10b", "   Hours of operation 10b or 0-10b", "   Hours of operation 10b or 0-10b", "   Hours of operation 10b or 0-10b"}},
};
// clang-format on

} // namespace

std::string missingSupKeys(forms::NoticeForm& form) {
    Findings findings;
    // Asked whatever the references hold.
    findings.addProvision(form);
    if (allEmpty(form, formKeys(form.type()).references)) findings.addRules(form, kSupRules);
    return findings.text();
}

void addSupNames(forms::NameUses& uses, common::NoticeType type) {
    addNames(uses, "sup keys", kSupRules, type);
}

} // namespace vek::checks
