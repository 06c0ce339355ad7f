/*
 * Replays a scenario script against the program, with a host that stands in for the screen, clock,
 * logon name, drives and disk. Runner takes set-up commands until "start", then builds the
 * Application and Program and runs the program; each window the program runs until closed calls
 * back into Runner::operate, which feeds operator commands to the active window until that window
 * closes or the program ends. Every window shown or closed, message box, beep, program end and
 * "show" is written to `out` as one line. Yes/No boxes take answers queued by "answer" commands,
 * first in first out, else the script's unqueued callback. A ScriptError stops the run with exit
 * code 2.
 */
#include "replay/replay.hpp"

#include "shell/program.hpp"
#include "ui/application.hpp"
#include "ui/local_files.hpp"
#include "ui/window.hpp"

#include <cstdint>
#include <deque>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

namespace vek::replay {

// Wraps text in double quotes, escaping CR, LF, tab, backslash and double quote; every other byte
// is copied as is, so a"b becomes "a\"b".
std::string quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

namespace {

const char* iconName(ui::Icon icon) {
    switch (icon) {
    case ui::Icon::None:
        return "none";
    case ui::Icon::Exclamation:
        return "exclamation";
    case ui::Icon::Question:
        return "question";
    case ui::Icon::Information:
        return "information";
    }
    // Reached only for a value outside the listed enumerators.
    return "none";
}

// The local files, with the room left on the disk for output files as the script
// sets it: a write that does not fit writes what fits and fails as a full disk does.
class ReplayFiles : public ui::FileSystem {
public:
    ui::PathKind kind(const std::string& path) override { return local_.kind(path); }
    std::unique_ptr<ui::OutputFile> create(const std::string& path, bool replacing,
                                           std::string& error) override {
        auto file = local_.create(path, replacing, error);
        if (!file) return nullptr;
        return std::make_unique<RoomedFile>(*this, std::move(file));
    }
    bool inUse(const std::string& path) override { return local_.inUse(path); }
    bool sameFile(const std::string& a, const std::string& b) override {
        return local_.sameFile(a, b);
    }
    bool append(const std::string& path, const std::string& bytes) override {
        return local_.append(path, bytes);
    }

    // Bytes the disk still takes; nothing: no end.
    std::optional<std::uint64_t> room;

private:
    class RoomedFile : public ui::OutputFile {
    public:
        RoomedFile(ReplayFiles& files, std::unique_ptr<ui::OutputFile> file)
            : files_(files), file_(std::move(file)) {}
        // With no room limit, or room for all the bytes, the write goes through and room drops by
        // its size. Otherwise only the part that fits is written: with room 10 and 25 bytes, the
        // first 10 go out, room becomes 0, length_ grows by 10 and the write fails.
        bool write(const std::string& bytes, std::string& error) override {
            auto& room = files_.room;
            if (!room || *room >= bytes.size()) {
                if (!file_->write(bytes, error)) return false;
                // Room is charged only after the underlying write succeeds.
                if (room) *room -= bytes.size();
                length_ += bytes.size();
                return true;
            }
            const auto fits = static_cast<std::size_t>(*room);
            // Nothing is written when no room is left; the write still fails as a full disk.
            if (fits > 0 && !file_->write(bytes.substr(0, fits), error)) return false;
            *room = 0;
            length_ += fits;
            error = "No space left on device";
            return false;
        }
        bool truncate(std::uint64_t length, std::string& error) override {
            if (!file_->truncate(length, error)) return false;
            // Only a shrink gives room back: truncating from 100 to 40 bytes returns 60, while
            // growing the file takes no room.
            if (files_.room && length < length_) *files_.room += length_ - length;
            length_ = length;
            return true;
        }
        bool putInPlace(std::string& error) override { return file_->putInPlace(error); }
        void discard() override {
            // A file that goes gives its room back.
            if (files_.room) *files_.room += length_;
            length_ = 0;
            file_->discard();
        }
        bool close(std::string& error) override { return file_->close(error); }

    private:
        ReplayFiles& files_;
        std::unique_ptr<ui::OutputFile> file_;
        // Bytes this file holds as counted by write and truncate, which is what discard gives
        // back.
        std::uint64_t length_ = 0;
    };

    ui::LocalFileSystem local_;
};

class Runner;

class ReplayHost : public ui::Host {
public:
    explicit ReplayHost(Runner& runner) : runner_(runner) {}

    void windowShown(ui::Window& window) override;
    void windowClosed(ui::Window& window) override;
    void runUntilClosed(ui::Window& window) override;
    void programEnded() override;
    ui::Answer messageBox(const ui::MessageBoxRequest& box) override;
    void beep() override;
    // Nothing when the script's "user" command gave no name.
    std::optional<std::string> logonName() override { return user; }
    ui::DateTime now() override { return clock; }
    // Letters are stored in lower case by the "drive" command, so a lookup finds only the letter
    // exactly as stored.
    std::optional<std::string> driveRoot(char letter) override {
        auto it = drives.find(letter);
        if (it == drives.end()) return std::nullopt;
        return it->second;
    }
    ui::FileSystem& files() override { return files_; }
    ReplayFiles& replayFiles() { return files_; }

    // Stays fixed for the whole run unless a "now" command sets it.
    ui::DateTime clock{2026, 12, 9, 14, 5, 9};
    std::optional<std::string> user = std::string("clerk7");
    std::map<char, std::string> drives;

private:
    Runner& runner_;
    ReplayFiles files_;
};

class Runner {
public:
    // host_ is built last of the references it needs, after script_ and out_, and keeps only a
    // reference to this runner.
    Runner(LiveScript& script, std::ostream& out) : script_(script), out_(out), host_(*this) {}

    // Set-up lines run until "start"; program_->run() then drives the whole session through the
    // host, and any command left once it returns is an error.
    void run() {
        while (auto line = nextCommand()) {
            if (started_) throw ScriptError(lineNo_, "command after the program ended: " + *line);
            setUpOrStart(*line);
        }
    }

    std::ostream& out() { return out_; }
    int lineNo() const { return lineNo_; }
    ui::Application* app() { return app_.get(); }

    // The operator at work until the window closes or the program ends.
    void operate(ui::Window& window) {
        // Nested windows nest these calls: a window opened while acting runs its own operate loop,
        // and the outer one resumes when it closes.
        while (!window.isClosed() && !app_->ended()) {
            auto line = nextCommand();
            if (!line) {
                // The script is over: the session ends with the program still running.
                app_->endProgram();
                return;
            }
            act(*line);
        }
    }

    // Filled by "answer" commands and drained from the front by Yes/No boxes only; OK boxes leave
    // it untouched.
    std::deque<ui::Answer> answers;

    // The answer of a Yes/No box shown with none queued.
    ui::Answer unqueuedAnswer(const ui::MessageBoxRequest& box) {
        std::optional<ui::Answer> answer;
        // The script may supply an answer for such a box; without that callback, or when it gives
        // nothing, the run stops with an error.
        if (script_.unqueued) answer = script_.unqueued(box);
        if (!answer)
            throw ScriptError(lineNo_, "a Yes/No box with no queued answer: " + quote(box.text));
        return *answer;
    }

private:
    // Every line read counts toward lineNo_, blank and "#" ones included, so errors name the
    // script's own line. The script source gets the application, null before "start".
    std::optional<std::string> nextCommand() {
        while (auto line = script_.next(app_.get())) {
            ++lineNo_;
            if (!line->empty() && line->back() == '\r') line->pop_back();
            if (line->empty() || (*line)[0] == '#') continue;
            return line;
        }
        return std::nullopt;
    }

    // Splits at the first space: "drive c some dir" gives verb "drive" and rest "c some dir"; with
    // no space the whole line is the verb and rest is empty.
    static void split(const std::string& line, std::string& verb, std::string& rest) {
        auto space = line.find(' ');
        verb = line.substr(0, space);
        rest = space == std::string::npos ? "" : line.substr(space + 1);
    }

    void setUpOrStart(const std::string& line) {
        std::string verb, rest;
        split(line, verb, rest);
        // "2026-12-09 14:05:09" reads 2026, '-', 12, '-', 9, then 14, ':', 5, ':', 9; any other
        // separator or a failed number is an error.
        if (verb == "now") {
            ui::DateTime t;
            char d1 = 0, d2 = 0, c1 = 0, c2 = 0;
            std::istringstream in(rest);
            in >> t.year >> d1 >> t.month >> d2 >> t.day >> t.hour >> c1 >> t.minute >> c2 >>
                t.second;
            if (!in || d1 != '-' || d2 != '-' || c1 != ':' || c2 != ':')
                throw ScriptError(lineNo_, "now needs YYYY-MM-DD HH:MM:SS");
            host_.clock = t;
        } else if (verb == "user") {
            // An empty rest leaves the host with no logon name.
            host_.user = rest.empty() ? std::nullopt : std::optional<std::string>(rest);
        } else if (verb == "drive") {
            std::string letter, dir;
            split(rest, letter, dir);
            if (letter.size() != 1 || dir.empty())
                throw ScriptError(lineNo_, "drive needs a letter and a folder");
            char l = letter[0];
            // Upper-case letters are folded so C and c name the same drive.
            if (l >= 'A' && l <= 'Z') l = static_cast<char>(l - 'A' + 'a');
            host_.drives[l] = dir;
        } else if (verb == "space") {
            setSpace(rest);
        } else if (verb == "start") {
            started_ = true;
            // The Application needs the host and the Program needs the Application, so they are
            // built in this order.
            app_ = std::make_unique<ui::Application>(host_);
            program_ = std::make_unique<shell::Program>(*app_);
            program_->run();
        } else {
            throw ScriptError(lineNo_,
                              "before start only now, user, drive, space and start: " + line);
        }
    }

    // An empty rest lifts the limit. A leading minus is refused because extracting it into an
    // unsigned number would wrap, and the eof test refuses trailing text such as "10k" or a
    // trailing blank.
    void setSpace(const std::string& rest) {
        auto& room = host_.replayFiles().room;
        if (rest.empty()) {
            room.reset();
            return;
        }
        std::uint64_t bytes = 0;
        std::istringstream in(rest);
        if (rest[0] == '-' || !(in >> bytes) || !in.eof())
            throw ScriptError(lineNo_, "space needs a number of bytes, or nothing");
        room = bytes;
    }

    // Every operator command acts on the window the application reports as active.
    ui::Window& active() {
        ui::Window* window = app_->activeWindow();
        if (window == nullptr) throw ScriptError(lineNo_, "no window is open");
        return *window;
    }

    ui::Control& control(const std::string& name) {
        ui::Control* c = active().find(name);
        if (c == nullptr)
            throw ScriptError(lineNo_, "the window " + active().name() + " has no control " + name);
        return *c;
    }

    void act(const std::string& line) {
        std::string verb, rest;
        split(line, verb, rest);
        // Taken before the verb is checked, so even "answer" and "space" need an open window.
        ui::Window& window = active();
        if (verb == "click") {
            window.operatorClick(control(rest));
        } else if (verb == "focus") {
            window.operatorFocus(control(rest));
        } else if (verb == "tab" && rest.empty()) {
            window.operatorTab(false);
        } else if (verb == "backtab" && rest.empty()) {
            window.operatorTab(true);
        } else if (verb == "type") {
            needFocusedBox(window, line);
            window.operatorType(rest);
        } else if (verb == "key") {
            needFocusedBox(window, line);
            int code = 0;
            std::istringstream in(rest);
            // The code is decimal and must be positive.
            if (!(in >> code) || code <= 0)
                throw ScriptError(lineNo_, "key needs a character code");
            window.operatorKey(static_cast<char32_t>(code));
        } else if (verb == "pick") {
            auto* combo = dynamic_cast<ui::ComboBox*>(window.focused());
            int index = -1;
            std::istringstream in(rest);
            if (combo == nullptr) throw ScriptError(lineNo_, "pick needs a focused combo box");
            // The index runs from 0 to one less than the combo box's entry count.
            if (!(in >> index) || index < 0 || index >= combo->count())
                throw ScriptError(lineNo_, "no entry " + rest + " in " + combo->name());
            window.operatorPick(index);
        } else if (verb == "answer" && (rest == "yes" || rest == "no")) {
            answers.push_back(rest == "yes" ? ui::Answer::Yes : ui::Answer::No);
        } else if (verb == "close" && rest.empty()) {
            window.operatorClose();
        } else if (verb == "show") {
            show(window, rest);
        } else if (verb == "space") {
            setSpace(rest);
        } else if (verb == "now" || verb == "user" || verb == "drive" || verb == "start") {
            throw ScriptError(lineNo_, verb + " only before the program starts");
        } else {
            throw ScriptError(lineNo_, "unknown command: " + line);
        }
    }

    // "type" and "key" go to the focused control, which must be a text box.
    void needFocusedBox(ui::Window& window, const std::string& line) {
        if (dynamic_cast<ui::TextBox*>(window.focused()) == nullptr)
            throw ScriptError(lineNo_, "no box has the focus for: " + line);
    }

    // "show focus" prints the focused control's name, or none. Any other name prints one line with
    // the control's name and the attributes its kind has: text, lock and alignment for boxes,
    // items joined by "|" and the selection for combo boxes, the value for option buttons; flags
    // print as "1" or "0".
    void show(ui::Window& window, const std::string& name) {
        if (name == "focus") {
            out_ << "focus " << (window.focused() ? window.focused()->name() : "none") << "\n";
            return;
        }
        ui::Control& c = control(name);
        auto flag = [](bool b) { return b ? "\"1\"" : "\"0\""; };
        out_ << c.name();
        if (auto* box = dynamic_cast<ui::TextBox*>(&c)) out_ << " text=" << quote(box->text());
        // A window has no visible or enabled attribute in this output.
        if (c.kind() != ui::Kind::Window)
            out_ << " visible=" << flag(c.visible()) << " enabled=" << flag(c.enabled());
        if (auto* box = dynamic_cast<ui::TextBox*>(&c)) {
            out_ << " locked=" << flag(box->locked()) << " align=\""
                 << static_cast<int>(box->alignment()) << "\"";
        }
        if (auto* combo = dynamic_cast<ui::ComboBox*>(&c)) {
            std::string items;
            for (std::size_t i = 0; i < combo->items().size(); ++i)
                items += (i ? "|" : "") + combo->items()[i];
            out_ << " items=" << quote(items) << " selected=\"" << combo->selectedIndex() << "\"";
        }
        if (auto* option = dynamic_cast<ui::OptionButton*>(&c))
            out_ << " value=" << flag(option->value());
        if (c.hasCaption()) out_ << " caption=" << quote(c.caption());
        if (!c.tooltip().empty()) out_ << " tooltip=" << quote(c.tooltip());
        out_ << "\n";
    }

    LiveScript& script_;
    std::ostream& out_;
    ReplayHost host_;
    std::unique_ptr<ui::Application> app_;
    std::unique_ptr<shell::Program> program_;
    bool started_ = false;
    int lineNo_ = 0;
};

void ReplayHost::windowShown(ui::Window& window) {
    // Prints as: open NAME "TITLE".
    runner_.out() << "open " << window.name() << " " << quote(window.title()) << "\n";
}

void ReplayHost::windowClosed(ui::Window& window) {
    runner_.out() << "closed " << window.name() << "\n";
}

void ReplayHost::runUntilClosed(ui::Window& window) {
    runner_.operate(window);
}

void ReplayHost::programEnded() {
    runner_.out() << "end\n";
}

ui::Answer ReplayHost::messageBox(const ui::MessageBoxRequest& box) {
    ui::Answer answer = ui::Answer::Ok;
    // Only Yes/No boxes take an answer; any other box is answered OK without touching the queue.
    if (box.buttons == ui::Buttons::YesNo) {
        if (runner_.answers.empty()) {
            answer = runner_.unqueuedAnswer(box);
        } else {
            answer = runner_.answers.front();
            runner_.answers.pop_front();
        }
    }
    const char* answerName = answer == ui::Answer::Ok    ? "OK"
                             : answer == ui::Answer::Yes ? "Yes"
                                                         : "No";
    // The box line ends with the answer given, and a box with no title prints an empty quoted
    // title.
    runner_.out() << "box " << iconName(box.icon) << " " << quote(box.title.value_or("")) << " "
                  << quote(box.text) << " " << answerName << "\n";
    return answer;
}

void ReplayHost::beep() {
    runner_.out() << "beep\n";
}

} // namespace

int runScript(std::istream& script, std::ostream& out, std::ostream& err) {
    LiveScript lines;
    // Lines come straight from the stream; the application pointer is not looked at.
    lines.next = [&script](ui::Application*) -> std::optional<std::string> {
        std::string line;
        if (!std::getline(script, line)) return std::nullopt;
        return line;
    };
    return runScript(lines, out, err);
}

int runScript(LiveScript& script, std::ostream& out, std::ostream& err) {
    // Only a ScriptError is caught here; any other exception passes out of runScript.
    try {
        Runner runner(script, out);
        runner.run();
        out.flush();
        return 0;
    } catch (const ScriptError& e) {
        // Output written before the error is flushed first, so the error message follows it.
        out.flush();
        err << "vek-replay: " << e.what() << "\n";
        return 2;
    }
}

} // namespace vek::replay
