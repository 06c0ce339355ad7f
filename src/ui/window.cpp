/*
 * Runs one form: it indexes its controls by name and in registration order, keeps the focus, and
 * turns operator actions into queued Leave, Enter and Change events that pump hands to the box
 * handlers. Each operator entry point takes a BusyGuard so that actions never nest, calls
 * beginAction to record how many boxes the application has shown, changes focus or text, then
 * pumps. pump drops the rest of the queue once an action has shown kMaxBoxesPerAction boxes, and
 * stops when the window closes or the application ends.
 */
#include "ui/window.hpp"

#include "ui/application.hpp"
#include "ui/text.hpp"

#include <algorithm>
#include <stdexcept>

namespace vek::ui {

namespace {

// Ignores operator actions that arrive while one is still being handled (a
// front-end's nested loop may deliver them); the rules never run inside each other.
class BusyGuard {
public:
    // Only the guard that finds the flag clear owns it; a nested guard leaves the flag set when it
    // goes, so the outer action stays busy.
    explicit BusyGuard(bool& busy) : busy_(busy), owner_(!busy) { busy_ = true; }
    ~BusyGuard() {
        if (owner_) busy_ = false;
    }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;
    bool owner() const { return owner_; }

private:
    bool& busy_;
    bool owner_;
};

} // namespace

Window::Window(Application& app, std::string name)
    : Container(nullptr, Kind::Window, std::move(name), -1), app_(app) {
    // The window is found by its own name as well.
    byName_[this->name()] = this;
}

void Window::registerControl(Control& control) {
    // Elements of one group share its name; a name is otherwise unique.
    for (const Control* c : ordered_) {
        // A name may repeat only with a different element number.
        if (c->name() == control.name() && c->element() == control.element())
            throw std::logic_error("two controls named " + control.name() + " in " + name());
    }
    // emplace keeps the first entry for a name, so a group's name maps to its first registered
    // element; find with an element walks ordered_ for the others.
    byName_.emplace(control.name(), &control);
    ordered_.push_back(&control);
}

Control* Window::find(const std::string& name) const {
    auto it = byName_.find(name);
    if (it != byName_.end()) return it->second;
    // Names are compared without regard to case, as the forms were designed.
    for (const auto& [key, control] : byName_)
        if (ui::equalsIgnoreCase(key, name)) return control;
    return nullptr;
}

Control* Window::find(const std::string& name, int element) const {
    for (Control* c : ordered_)
        if (ui::equalsIgnoreCase(c->name(), name) && c->element() == element) return c;
    return nullptr;
}

void Window::show() {
    if (shown_ || closed_) return;
    shown_ = true;
    app_.windowShown(*this);
    // The action starts before the first focus, so the Enter handlers it queues count against a
    // fresh box budget.
    beginAction();
    if (Control* first = nextInTabOrder(false)) setFocus(*first);
    pump();
}

void Window::showModal() {
    show();
    // The Enter handlers run by show's pump may already have closed the window, in which case no
    // loop is run.
    if (!closed_ && !app_.ended()) app_.host().runUntilClosed(*this);
}

bool Window::close() {
    if (closed_) return true;
    // Closing from inside the unload handler (the finish command does): the close
    // that is under way goes on, once.
    if (closing_) return true;
    // Set during onUnload so that a close called from the handler returns at once instead of
    // running the handler again.
    closing_ = true;
    bool cancel = false;
    if (onUnload) onUnload(cancel);
    closing_ = false;
    if (cancel || closed_) return closed_;
    closed_ = true;
    // Dropping the queue means no event queued before the close runs after it.
    clearQueue();
    app_.windowClosed(*this);
    return true;
}

void Window::setFocus(Control& control) {
    if (closed_ || &control == focus_ || !control.canTakeFocus()) return;
    if (&control.window() != this) return;
    Control* old = focus_;
    focus_ = &control;
    // A focus change clears whole-text selection; operatorTab sets it again after this call.
    if (auto* box = dynamic_cast<TextBox*>(&control)) box->setWholeTextSelected(false);
    if (observer_ != nullptr) observer_->focusChanged(focus_);
    // Leave is queued before Enter, so pump runs the old box's leave handler first; neither runs
    // here.
    if (old != nullptr) queue(EventKind::Leave, *old);
    queue(EventKind::Enter, control);
}

void Window::controlHidden(Control& control) {
    if (focus_ == nullptr) return;
    // Walks up from the focused control, so hiding a container that holds it counts too.
    for (Control* c = focus_; c != nullptr; c = c->parent()) {
        if (c != &control) continue;
        // The focused control went away: the focus moves on as the tab key would.
        if (Control* next = nextInTabOrder(false); next != nullptr && next != focus_) {
            setFocus(*next);
        } else {
            Control* old = focus_;
            focus_ = nullptr;
            if (observer_ != nullptr) observer_->focusChanged(nullptr);
            queue(EventKind::Leave, *old);
        }
        return;
    }
}

Control* Window::nextInTabOrder(bool backwards) const {
    std::vector<Control*> stops;
    for (Control* c : ordered_)
        if (c->canTakeFocus()) stops.push_back(c);
    if (stops.empty()) return nullptr;
    // stable_sort keeps registration order among equal tab indexes.
    std::stable_sort(stops.begin(), stops.end(), [](const Control* a, const Control* b) {
        return a->tabIndex() < b->tabIndex();
    });
    if (focus_ == nullptr) return backwards ? stops.back() : stops.front();
    int current = focus_->tabIndex();
    // With tab indexes 0, 2 and 5, forward from 5 wraps to 0 and backwards from 2 gives 0. A stop
    // whose index equals the current one is passed over.
    if (!backwards) {
        for (Control* c : stops)
            if (c->tabIndex() > current) return c;
        return stops.front();
    }
    for (auto it = stops.rbegin(); it != stops.rend(); ++it)
        if ((*it)->tabIndex() < current) return *it;
    return stops.back();
}

void Window::beginAction() {
    actionBoxes_ = app_.boxesShown();
}

void Window::pump() {
    // A handler that calls pump returns at once; the outer loop re-reads the queue size, so events
    // that handler queued still run.
    if (pumping_) return;
    pumping_ = true;
    while (queueHead_ < queue_.size() && !closed_ && !app_.ended()) {
        if (app_.boxesShown() - actionBoxes_ >= kMaxBoxesPerAction) {
            clearQueue();
            break;
        }
        // Copied before its handler runs, as the handler may queue more events.
        const Event event = queue_[queueHead_++];
        // Only boxes have events; a save queues a change for every box it empties.
        const Kind kind = event.target->kind();
        if (kind != Kind::TextBox && kind != Kind::ComboBox) continue;
        auto* box = static_cast<TextBox*>(event.target);
        switch (event.kind) {
        case EventKind::Leave:
            if (box->onLeave) box->onLeave();
            break;
        case EventKind::Enter:
            // An earlier handler may have moved the focus on, in which case this Enter is skipped.
            if (focus_ == box && box->onEnter) box->onEnter();
            break;
        case EventKind::Change:
            if (box->onChange) box->onChange();
            break;
        }
    }
    // The queue is reset only when fully drained; a loop that stopped early leaves its head where
    // it is.
    if (queueHead_ == queue_.size()) clearQueue();
    pumping_ = false;
}

void Window::operatorFocus(Control& control) {
    BusyGuard guard(busy_);
    if (!guard.owner() || closed_) return;
    beginAction();
    setFocus(control);
    pump();
}

void Window::operatorTab(bool backwards) {
    BusyGuard guard(busy_);
    if (!guard.owner() || closed_) return;
    beginAction();
    if (Control* next = nextInTabOrder(backwards)) {
        setFocus(*next);
        // With the whole text selected, the next typed character replaces it (see applyKey).
        if (auto* box = dynamic_cast<TextBox*>(next); box != nullptr && focus_ == box)
            box->setWholeTextSelected(true);
    }
    pump();
}

void Window::operatorClick(Control& control) {
    BusyGuard guard(busy_);
    if (!guard.owner() || closed_) return;
    beginAction();
    // Hidden or disabled: nothing happens, not even a pump.
    if (!control.shown() || !control.enabledInTree()) return;
    // A label runs its handler without taking the focus.
    if (auto* label = dynamic_cast<Label*>(&control)) {
        if (label->onClick) label->onClick();
        pump();
        return;
    }
    auto* option = dynamic_cast<OptionButton*>(&control);
    auto* button = dynamic_cast<CommandButton*>(&control);
    if (option == nullptr && button == nullptr) {
        setFocus(control);
        pump();
        return;
    }
    // A refusal on the way: the operator is on the refused field, no click.
    if (!leaveFor(control)) return;
    // Checked again, as those handlers may have hidden or disabled the control.
    if (!control.shown() || !control.enabledInTree()) return;
    if (option != nullptr) {
        // The option is set before its onClick runs.
        option->setValue(true);
        if (option->onClick) option->onClick();
    } else if (button->onClick) {
        button->onClick();
    }
    pump();
}

void Window::applyKey(TextBox& box, char32_t code) {
    // onKeyPress runs first, even on a locked box, and may close the window.
    if (box.onKeyPress) box.onKeyPress(static_cast<int>(code));
    if (!closed_ && !box.locked()) {
        std::string text = box.text();
        bool acts = true;
        // Backspace clears a selected whole text, otherwise removes the last code point, or a
        // trailing CR LF pair at once: "ab\r\n" becomes "ab".
        if (code == 8) {
            if (box.wholeTextSelected()) {
                text.clear();
            } else {
                auto cps = decodeUtf8(text);
                if (!cps.empty()) {
                    // A line end typed in a multi-line box goes as one.
                    bool crlf =
                        cps.size() >= 2 && cps.back() == U'\n' && cps[cps.size() - 2] == U'\r';
                    cps.resize(cps.size() - (crlf ? 2 : 1));
                }
                text = encodeUtf8(cps);
            }
        } else if (code == 13) {
            if (box.multiLine())
                text = box.wholeTextSelected() ? "\r\n" : text + "\r\n";
            else
                acts = false;
        } else if (code < 32 || code == 127) {
            acts = false;
        } else {
            std::string typed = encodeUtf8(code);
            std::string candidate = box.wholeTextSelected() ? typed : text + typed;
            if (acceptsOperatorText(box, candidate))
                text = candidate;
            else
                acts = false;
        }
        if (acts) {
            box.setWholeTextSelected(false);
            box.storeText(text, true);
        }
    }
    // Pumps even when the key changed nothing, so events queued by onKeyPress run.
    pump();
}

void Window::operatorKey(char32_t code) {
    BusyGuard guard(busy_);
    if (!guard.owner() || closed_) return;
    beginAction();
    auto* box = dynamic_cast<TextBox*>(focus_);
    if (box == nullptr) return;
    applyKey(*box, code);
}

void Window::operatorType(const std::string& text) {
    BusyGuard guard(busy_);
    if (!guard.owner() || closed_) return;
    auto* first = dynamic_cast<TextBox*>(focus_);
    if (first == nullptr) return;
    // Selecting the whole text first makes the first typed character replace the box's text.
    first->setWholeTextSelected(true);
    if (text.empty()) {
        beginAction();
        // An empty text clears the box unless it is locked.
        if (!first->locked()) {
            first->setWholeTextSelected(false);
            first->storeText("", true);
        }
        pump();
        return;
    }
    for (char32_t code : decodeUtf8(text)) {
        if (closed_ || app_.ended()) return;
        // Each character is its own action with a fresh box budget; the focus is read again each
        // time, since a handler may move it and typing then goes on in the new box.
        auto* box = dynamic_cast<TextBox*>(focus_);
        if (box == nullptr) return;
        beginAction();
        applyKey(*box, code);
    }
}

void Window::operatorPick(int index) {
    BusyGuard guard(busy_);
    if (!guard.owner() || closed_) return;
    beginAction();
    auto* combo = dynamic_cast<ComboBox*>(focus_);
    // An index out of range is ignored, with no pump.
    if (combo == nullptr || index < 0 || index >= combo->count()) return;
    std::string entry = combo->item(index);
    combo->setSelectedIndex(index);
    // The qualified call runs TextBox's storeText even if ComboBox overrides it.
    combo->TextBox::storeText(entry, false);
    combo->setWholeTextSelected(true);
    pump();
}

bool Window::leaveFor(Control& target) {
    // Succeeds only if moving the focus showed no box and left the window open; any box shown
    // counts as a refusal.
    const int boxesBefore = app_.boxesShown();
    if (focus_ != &target) {
        setFocus(target);
        pump();
    }
    return !closed_ && !app_.ended() && app_.boxesShown() == boxesBefore;
}

bool Window::operatorClose() {
    BusyGuard guard(busy_);
    if (!guard.owner() || closed_) return closed_;
    beginAction();
    // closeActsAs may name a control that the close first leaves for, as a click would; a refusal
    // keeps the window open.
    if (Control* target = closeActsAs ? closeActsAs() : nullptr) {
        if (!leaveFor(*target)) return closed_;
    }
    bool closedNow = close();
    // A cancelled close still runs whatever the unload handler queued; a finished close has
    // already cleared the queue.
    if (!closedNow) pump();
    return closedNow;
}

void Window::operatorKeyRule(char32_t code) {
    BusyGuard guard(busy_);
    if (!guard.owner() || closed_) return;
    beginAction();
    auto* box = dynamic_cast<TextBox*>(focus_);
    // Runs only the key rule; the box's text is not changed.
    if (box != nullptr && box->onKeyPress) box->onKeyPress(static_cast<int>(code));
    pump();
}

bool Window::operatorEdited(TextBox& box, const std::string& text) {
    BusyGuard guard(busy_);
    if (!guard.owner() || closed_) return false;
    // A text equal to the current one is stored without the check.
    if (text != box.text() && !acceptsOperatorText(box, text)) return false;
    beginAction();
    box.setWholeTextSelected(false);
    box.storeText(text, true);
    pump();
    return true;
}

bool Window::acceptsOperatorText(const TextBox& box, const std::string& text) {
    // Each code point must be in Windows-1252 and not 127, with CR and LF only in a multi-line
    // box; length counts code points, and a maxLength of 0 or less sets no limit, so with 3 "abc"
    // passes and "abcd" does not.
    if (box.locked()) return false;
    auto cps = decodeUtf8(text);
    for (std::size_t i = 0; i < cps.size(); ++i) {
        char32_t cp = cps[i];
        if (!isCp1252(cp) || cp == 127) return false;
        if (cp < 32) {
            bool lineEnd = cp == U'\r' || cp == U'\n';
            if (!box.multiLine() || !lineEnd) return false;
        }
    }
    return box.maxLength() <= 0 || cps.size() <= static_cast<std::size_t>(box.maxLength());
}

} // namespace vek::ui
