// The keys an added or modified notice must carry.
#include "checks/key_rules.hpp"
#include "checks/notice_checks.hpp"

namespace vek::checks {

namespace {

// Sideband emissions (first symbol R, J, H or C) need their reference frequency.
// Only capitals count: the emission box is upper-cased when it is left.
const forms::FieldId kEmission("emi");

bool emissionNeedsCarrier(forms::NoticeForm& form) {
    const std::string& emission = form.text(kEmission);
    return !emission.empty() &&
           std::string_view("RJHC").find(emission.front()) != std::string_view::npos;
}

// In the order of the finding lines. T11 puts two blanks before the item number
// and writes the frequency item without a point.
// clang-format off
const std::vector<KeyRule> kAddModRules{
    {{{"freq"}},
     {"   Assigned Frequency  1a", "   Assigned Frequency 1.a", "   Assigned Frequency 1.a", "   Assigned Frequency 1.a"}},
    {{{"stnCls"}},
     {"   Class of Station  6a", "   Class of Station 6a", "   Class of Station 6a", "   Class of Station 6a"}},
    {{{"bdwdth"}},
     {"   Designation of emission  7a(1)", "   Designation of emission 7a(1)", "   Designation of emission 7a", "   Designation of emission 7a(1)"}},
    {{{"emi"}},
     {"   Designation of emission  7a(2)", "   Designation of emission 7a(2)", "   Designation of emission 7a", "   Designation of emission 7a(2)"}},
    {{{"freqCarr"}},
     {"   Reference (carrier) frequency  1b", "", "", ""},
     emissionNeedsCarrier},
    {{{"ctry"}},
     {"   Geographic area  4b", "   Geographic area 4b", "   Geographic area 5b", ""}},
    {{{"siteName"}},
     {"   Transmitting station  4a", "   Transmitting station 4a", "   Receiving station 5a", ""}},
    {{{"deg"}, {"min"}, {"sec"}, {"EW1"}},
     {"   Coordinates (longitude)  4c", "   Coordinates (longitude) 4c", "   Coordinates (longitude) 5c", ""}},
    {{{"Ldeg"}, {"LMin"}, {"Lsec"}, {"NS1"}},
     {"   Coordinates (latitude)  4c", "   Coordinates (latitude) 4c", "   Coordinates (latitude) 5c", ""}},
    {{{"natSrv1"}, {"natSrv2"}},
     {"   Nature of service  6b", "   Nature of service 6b", "   Nature of service 6b", "   Nature of service 6b"}},
    {{{"addr_cde"}},
     {"   Address code  12b", "   Address code 12b", "   Address code 12b", "   Address code 12b"}},
    {{{"ophhFr", "ophhTo"}},
     {"   Hours of operation  10b", "   Hours of operation 10b", "   Hours of operation 10b", "   Hours of operation 10b"}},
    {{{"dUseDD", "dUseMM", "dUseYY"}},
     {"   Date of bringing in use  2c", "   Date of bringing in use 2c", "   Date of bringing in use 2c", "   Date of bringing in use 2c"}},
};
// clang-format on

} // namespace

std::string missingAddModKeys(forms::NoticeForm& form) {
    Findings findings;
    findings.addProvision(form);
    findings.addRules(form, kAddModRules);
    return findings.text();
}

void addAddModNames(forms::NameUses& uses, common::NoticeType type) {
    addNames(uses, "add/mod keys", kAddModRules, type);
}

} // namespace vek::checks
