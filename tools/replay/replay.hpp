// The scenario runner: plays a script of operator actions against the program
// with a scripted host and prints what the operator would see.
//
// One command per line; blank lines and lines starting with '#' are skipped.
//   set-up, before start:  now YYYY-MM-DD HH:MM:SS | user [NAME] | drive L DIR
//   operator actions:      start | click NAME | focus NAME | tab | backtab |
//                          type [TEXT] | key CODE | pick N | answer yes|no | close
//   observations:          show NAME | show focus
// The transcript has one line per event: open NAME "TITLE", closed NAME, beep,
// box ICON "TITLE" "TEXT" ANSWER, end, and the lines the observations print.
#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>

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

// Quotes a text for the transcript: \r \n \t \\ and \" escaped.
std::string quote(const std::string& text);

} // namespace vek::replay
