// The text of one notice: its keys in the type's fixed order, the coordination
// block and the antenna sections, framed as a notice block.
#pragma once

#include "forms/notice_form.hpp"

#include <optional>
#include <string>

namespace vek::writer {

// The block from "<NOTICE>" to "</NOTICE>" (and a line end where the form has
// a blank line after a notice), with the notice's missing keys that the
// operator chose to keep where the form keeps them in an error block, or nullopt when the operator
// chose, while it was built, to go back and edit. Changes no box: the save clears the sections once
// the block is in the file.
std::optional<std::string> fillNotice(forms::NoticeForm& form,
                                      const std::string& keptMissingKeys = {});

// The remarks, the notice key lines, the coordination block, the pending antenna
// sections and the antenna on screen; nullopt when the operator went back to edit
// the antenna.
std::optional<std::string> fillNtcVal(forms::NoticeForm& form);

// Only the notice key lines, in the type's order.
std::string noticeKeyLines(forms::NoticeForm& form);
// The same, appended to `out`.
void appendNoticeKeyLines(std::string& out, forms::NoticeForm& form);

// "<COORD>" to "</COORD>", and whether a notice carries it.
std::string fillCoord(forms::NoticeForm& form);
bool hasCoordination(forms::NoticeForm& form);

// The header of the T11 notice error block of notice `counter`.
std::string noticeErrorHeader(std::int32_t counter);

} // namespace vek::writer
