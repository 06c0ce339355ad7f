// One antenna section of a notice: its key lines, rotation block and area blocks,
// framed by "<ANTENNA>" and "</ANTENNA>", with the error block of an antenna kept
// although keys are missing.
#pragma once

#include "checks/area_probes.hpp"
#include "forms/notice_form.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace vek::writer {

// The antenna key lines, rotation block and area blocks of the section on screen;
// "" when it gives none. Changes nothing.
std::string fillAntVal(forms::NoticeForm& form);
// The same, with the area already read.
std::string fillAntVal(forms::NoticeForm& form, const checks::Area& area);

// The "<ANTENNA>" section of the antenna on screen and its area, with
// `errorBlock` (may be empty) before its closing tag.
std::string antennaSection(forms::NoticeForm& form, const checks::Area& area,
                           const std::string& errorBlock = "");

// The error block of an antenna kept with missing keys in notice `counter`: its
// header line, then the missing-keys text as the check gave it.
std::string antennaErrorBlock(std::int32_t counter, const std::string& missingKeys);

// Whether the latitude seconds of the first receiving row may be written: their
// rule runs as they are typed and not when they are left, so a text it refused
// can still stand. A text the area would write is judged again by the rule, with
// its box and focus on a refusal. True where nothing of it would be written.
bool typedSecondsAccepted(forms::NoticeForm& form, const checks::Area& area);
// The same, reading the first row only when the seconds hold text.
bool typedSecondsAccepted(forms::NoticeForm& form);

// The "<ANTENNA>" section of the antenna on screen for the notice being saved, or
// "" for none. An incomplete antenna is shown to the operator: nullopt when the
// operator goes back to edit it, which stops the save. Never clears the antenna
// boxes: the save clears both sections once the notice is in the file.
std::optional<std::string> fillAntenna(forms::NoticeForm& form);

} // namespace vek::writer
