#include "checks/notice_checks.hpp"

#include "checks/key_rules.hpp"

namespace vek::checks {

namespace {

// The boxes that make a notice: its frequency, its references and the station
// position. With all of them empty the save has nothing to write.
const std::vector<forms::FieldId> kNoticeBoxes{
    "freq", "trgFreq", "trgadmRefID", "admRefID", "deg",  "min",
    "sec",  "EW1",     "Ldeg",        "LMin",     "Lsec", "NS1",
};

constexpr std::string_view kAntennaLine = "   ANTENNA section";

} // namespace

KeyCheck missingKeys(forms::NoticeForm& form) {
    if (allEmpty(form, kNoticeBoxes)) return {.verdict = KeyCheck::Verdict::NothingEntered};
    if (form.intent() == forms::Intent::None) return {.verdict = KeyCheck::Verdict::NoIntent};

    if (form.addsOrModifies()) {
        std::string result = missingAddModKeys(form);
        // A new or changed assignment needs an antenna: one added with ADD for
        // this notice, or one on screen, which is judged when it is written.
        // The line stands without the heading when nothing else is missing.
        if (form.state.pendingAntennaText.empty() && isAntennaEmpty(form)) {
            result += kAntennaLine;
            result += kCrLf;
        }
        return {.missing = result};
    }

    return {.missing = missingSupKeys(form)};
}

void addNoticeCheckNames(forms::NameUses& uses) {
    forms::addNames(uses, "notice boxes", forms::Use::Text, kNoticeBoxes);
}

bool isAntennaEmpty(forms::NoticeForm& form) {
    return allEmpty(form, formKeys(form.type()).antennaKeys);
}

} // namespace vek::checks
