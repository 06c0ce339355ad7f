// The complete T11 notice every save of the benchmark writes: a notice with
// remarks, the station position, a coordination block and an antenna with one
// receiving station, as the field rules leave it once typed.
#pragma once

#include "forms/notice_form.hpp"

namespace vek::bench {

// Puts the notice on the T11 form, as the operator's typing would leave the
// boxes, and lets the change events it raised run. Sets the notifying
// administration and the options too: a save keeps both.
void fillCompleteT11(forms::NoticeForm& form);

// Lets the events queued by the program's own changes run, as the next
// operator action would.
void runQueuedEvents(ui::Window& window);

} // namespace vek::bench
