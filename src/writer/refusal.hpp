// The refusals of the save: a beep, an exclamation box with the form's refusal
// title and the focus on the box to fix. The caller stops the save.
#pragma once

#include "forms/notice_form.hpp"

#include <string>

namespace vek::writer {

// "Erreur" when French is chosen on a form whose refusals follow the language,
// "Error" otherwise.
std::string refusalTitle(forms::NoticeForm& form);

// Refuses the save with a message; an empty focus name leaves the focus alone. A
// box that cannot take the focus (hidden with its group) leaves it where it is.
void refuseSave(forms::NoticeForm& form, const std::string& message, const std::string& focusName);

} // namespace vek::writer
