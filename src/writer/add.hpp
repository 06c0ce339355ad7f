// The ADD button of the antenna section.
#pragma once

#include "forms/notice_form.hpp"

namespace vek::writer {

// Takes the complete antenna on screen, or an incomplete one that the operator
// chooses to keep, into the notice's pending antenna sections, counts it in
// TxtAntennaCnt and clears the antenna boxes for the next antenna. Nothing is
// written to the file here: the pending sections go out with the notice.
void addClick(forms::NoticeForm& form);

} // namespace vek::writer
