// The completeness checks of a notice form: what the save and ADD commands ask
// before they write a section.
#pragma once

#include "checks/area_probes.hpp"
#include "forms/name_uses.hpp"
#include "forms/notice_form.hpp"

#include <string>

namespace vek::checks {

// The results of a check: nothing entered, no intent chosen, complete, or the
// text that lists what is missing.
inline constexpr const char* kEmpty = "EMPTY";
inline constexpr const char* kExit = "EXIT";
inline constexpr const char* kMissingHeading = "The following mandatory keys are missing";

// The notice section: "EMPTY", "EXIT" (after telling the operator and setting
// keepEditing), "" or the missing keys.
std::string missingKeys(forms::NoticeForm& form);
// The mandatory keys of an added or modified notice, and of a suppressed or
// withdrawn one: "" or the missing keys. They give text, not a yes or no, so
// they are not named hasAddModMinKeys and hasSupMinKeys as they once were.
std::string missingAddModKeys(forms::NoticeForm& form);
std::string missingSupKeys(forms::NoticeForm& form);

// The antenna on screen (once named hasAntennaKeys): "EMPTY", "" or the missing
// keys; never "EXIT". The area it reads and the geometry it checks are in
// area_probes.hpp.
std::string missingAntennaKeys(forms::NoticeForm& form);
// The same, with the area already read (once per save).
std::string missingAntennaKeys(forms::NoticeForm& form, const Area& area);
// Whether the antenna fields that decide emptiness are all empty.
bool isAntennaEmpty(forms::NoticeForm& form);

// Every control name the tables of the checks use on a form.
forms::NameUses namesUsed(common::NoticeType type);

} // namespace vek::checks
