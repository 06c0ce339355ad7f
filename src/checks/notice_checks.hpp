// The completeness checks of a notice form: what the save and ADD commands ask
// before they write a section.
#pragma once

#include "checks/area_probes.hpp"
#include "forms/name_uses.hpp"
#include "forms/notice_form.hpp"

#include <string>

namespace vek::checks {

inline constexpr const char* kMissingHeading = "The following mandatory keys are missing";

// What a completeness check found.
struct KeyCheck {
    enum class Verdict {
        NothingEntered, // the section is empty: there is nothing to write
        NoIntent,       // a notice without an intent cannot be judged
        Judged,         // `missing` lists what is missing; "" when complete
    };
    Verdict verdict = Verdict::Judged;
    std::string missing;

    bool nothingEntered() const { return verdict == Verdict::NothingEntered; }
    bool complete() const { return verdict == Verdict::Judged && missing.empty(); }
    friend bool operator==(const KeyCheck&, const KeyCheck&) = default;
};

// The notice section. Asks nothing and shows nothing: what to tell the operator
// is the save command's to decide.
KeyCheck missingKeys(forms::NoticeForm& form);
// The mandatory keys of an added or modified notice, and of a suppressed or
// withdrawn one: "" or the missing keys. They give text, not a yes or no, so
// they are not named hasAddModMinKeys and hasSupMinKeys as they once were.
std::string missingAddModKeys(forms::NoticeForm& form);
std::string missingSupKeys(forms::NoticeForm& form);

// The antenna on screen (once named hasAntennaKeys); never NoIntent. The area it
// reads and the geometry it checks are in area_probes.hpp.
KeyCheck missingAntennaKeys(forms::NoticeForm& form);
// The same, with the area already read (once per save).
KeyCheck missingAntennaKeys(forms::NoticeForm& form, const Area& area);
// Whether the antenna fields that decide emptiness are all empty.
bool isAntennaEmpty(forms::NoticeForm& form);

// Every control name the tables of the checks use on a form.
forms::NameUses namesUsed(common::NoticeType type);

} // namespace vek::checks
