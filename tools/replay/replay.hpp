// The scenario runner: plays a script of operator actions against the program
// with a scripted host and prints what the operator would see.
//
// One command per line; blank lines and lines starting with '#' are skipped.
// Set-up, before start:
//   now YYYY-MM-DD HH:MM:SS   the clock, fixed for the run (default 2026-12-09 14:05:09)
//   user NAME                 the logon name; "user" alone: none (default clerk7)
//   drive L DIR               drive letter L stands for folder DIR; without it the
//                             usage log, on drive m, is lost
//   space [N]                 the disk takes N more bytes of output files (0: it is
//                             full); a write that does not fit writes what fits and
//                             fails with "No space left on device"; bytes cut off
//                             again give their room back; "space" alone: no end
//                             (the default). Also allowed among the operator's
//                             actions; the usage log is not counted
// Operator actions, on the active window (the last shown and not yet closed):
//   start                     starts the program
//   click NAME                option button, command button or clickable label
//   focus NAME                a mouse click into a box
//   tab | backtab             the Tab key, forwards or backwards
//   type [TEXT]               selects the focused box's whole text and types TEXT
//                             (the rest of the line, taken literally) over it key by
//                             key; "type" alone empties the box
//   key CODE                  one key with that character code (13 Enter, 8 Backspace)
//   pick N                    entry N, from 0, of the focused combo box's list
//   answer yes | answer no    the answer of the next Yes/No box (queued ahead; OK
//                             boxes need none)
//   close                     the close box of the active window
// Observations:
//   show NAME                 NAME, then key="value" pairs: text, visible, enabled,
//                             locked, align (0 left, 1 right, 2 centred), items and
//                             selected for a combo box, value for an option button,
//                             caption for a label, button, frame or window, and
//                             tooltip when there is one; booleans are 1 or 0, and
//                             visible/enabled are the control's own flags
//   show focus                "focus NAME", or "focus none"
// The transcript has one line per event, in order: open NAME "TITLE", closed NAME,
// beep, box ICON "TITLE" "TEXT" ANSWER (TITLE "" for a box without a title of its
// own), end; texts escape \r \n \t \\ and \". Files are written in the working
// folder. The end of the script ends the program (its open files are finished).
// An unknown command or control, a Yes/No box without a queued answer, or a
// command after the program ended stops the run with status 2.
#pragma once

#include "ui/host.hpp"

#include <functional>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>

namespace vek::ui {
class Application;
}

namespace vek::replay {

// A script that cannot go on: an unknown command or control, a missing answer.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& what)
        : std::runtime_error("line " + std::to_string(line) + ": " + what) {}
};

// Runs the script; the transcript goes to `out`. Files are written relative to
// the current working folder. Returns the exit status (0, or 2 on a script error,
// reported on `err`).
int runScript(std::istream& script, std::ostream& out, std::ostream& err);

// A script written while it runs, as a generated operator does.
struct LiveScript {
    // The next line, written with the program as it stands in view (null before
    // start); nothing ends the script.
    std::function<std::optional<std::string>(ui::Application* app)> next;
    // The answer of a Yes/No box for which none was queued; nothing, or no
    // function, stops the run as a script without that answer would.
    std::function<std::optional<ui::Answer>(const ui::MessageBoxRequest& box)> unqueued;
};
int runScript(LiveScript& script, std::ostream& out, std::ostream& err);

// Quotes a text for the transcript: \r \n \t \\ and \" escaped.
std::string quote(const std::string& text);

} // namespace vek::replay
