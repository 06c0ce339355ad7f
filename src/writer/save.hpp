// The commands of a notice form that write the output file: Next saves the notice
// on screen, Finish saves it and ends the file, closing the window finishes too.
#pragma once

#include "forms/notice_form.hpp"

#include <set>

namespace vek::writer {

// What a save came to. Stopped: it was refused, or the operator chose to go back
// and edit; Finish then stops too.
enum class Saved { Written, NothingToWrite, Stopped };

// Saves the notice on screen.
Saved nextClick(forms::NoticeForm& form);
// Saves, then ends the file and closes the form, unless the save stopped or the
// tail could not be written; true when the file was ended.
bool finishClick(forms::NoticeForm& form);
// The window is being closed: with the file open, Finish runs, and the close is
// cancelled when Finish stops, so that nothing on screen is lost. The operator's
// close has left the focused box first, as a click on Finish does.
void unloadForm(forms::NoticeForm& form, bool& cancel);

// Gives every new window of a form its save commands, and makes sure that an
// output file left open gets its tail and is closed.
class NoticeWriter : public forms::FormBehaviour {
public:
    void attach(forms::NoticeForm& form) override;

private:
    std::set<forms::NoticeForm*> endHooked_;
};

} // namespace vek::writer
