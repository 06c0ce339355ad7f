// A window and the event order of its controls.
//
// The order is the one the rules of the system are written for:
// - a leave rule runs when a field loses the focus to another control of the same
//   window, whatever moved it; a message box or another window is no leave;
// - a rule runs to its end and never inside another: a focus move made by a rule
//   takes effect at once, and the leave event of the control that lost the focus,
//   then the enter event of the control that got it, run afterwards in order;
// - an enter event whose control no longer holds the focus when its turn comes is
//   dropped; leave events never are;
// - key presses reach the key rule before the box acts on them; change events come
//   with every change of a box's text, the program's own included;
// - a click on a command or option button first moves the focus to it, and does not
//   happen when a rule run by that move showed a message box.
#pragma once

#include "ui/controls.hpp"

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace vek::ui {

class Application;

// The front-end's mirror of a window.
class WindowObserver {
public:
    virtual ~WindowObserver() = default;
    virtual void controlChanged(Control& control, Property property) = 0;
    virtual void focusChanged(Control* focused) = 0;
};

class Window : public Container {
public:
    Window(Application& app, std::string name);

    Application& app() { return app_; }

    const std::string& title() const { return caption(); }
    void setTitle(std::string title) { setCaption(std::move(title)); }

    // Runs when the window closes, by the operator or the program; may cancel.
    std::function<void(bool& cancel)> onUnload;
    // Asked when the operator closes the window: the control a click on which the
    // close stands for, or null. The close then first moves the focus there as
    // that click would, so the focused field's leave rule judges what the close
    // keeps; a rule that shows a box on the way keeps the window open.
    std::function<Control*()> closeActsAs;

    // The controls by name, compared without regard to case; where elements of
    // a group share a name, the first one.
    Control* find(const std::string& name) const;
    Control* find(const std::string& name, int element) const;
    template <class T> T& get(const std::string& name) const;
    // Every control in the order of creation.
    const std::vector<Control*>& controls() const { return ordered_; }

    bool isShown() const { return shown_; }
    bool isClosed() const { return closed_; }
    // Shows the window and gives the focus to its first control in tab order.
    void show();
    // Shows the window and returns once it has closed (or the program has ended).
    void showModal();
    // Closes the window unless its unload handler cancels; true when closed.
    bool close();

    Control* focused() const { return focus_; }
    // A focus move made by the program; does nothing for a control that cannot
    // take the focus or already holds it.
    void setFocus(Control& control);

    // What the operator does. Each runs the events it causes to their end.
    void operatorFocus(Control& control);
    void operatorTab(bool backwards = false);
    void operatorClick(Control& control);
    // A key with a character code on the focused control (13 Enter, 8 Backspace).
    void operatorKey(char32_t code);
    // Selects the focused box's text and types the text over it key by key;
    // an empty text empties the box.
    void operatorType(const std::string& text);
    // Picks an entry of the focused combo box's list.
    void operatorPick(int index);
    bool operatorClose();

    // For front-ends whose own widgets edit the text: the key rule alone, then the
    // edit the widget made (refused, and false returned, when the box may not take it).
    void operatorKeyRule(char32_t code);
    bool operatorEdited(TextBox& box, const std::string& text);

    // Whether a box may hold this text as the operator's edit.
    static bool acceptsOperatorText(const TextBox& box, const std::string& text);

    void setObserver(WindowObserver* observer) { observer_ = observer; }

    // Most message boxes a single operator action may cause; two fields refusing
    // each other in turn must not keep the operator in boxes for ever.
    static constexpr int kMaxBoxesPerAction = 12;

private:
    friend class Control;
    friend class Container;
    friend class TextBox;

    enum class EventKind { Leave, Enter, Change };
    struct Event {
        EventKind kind;
        Control* target;
    };

    void registerControl(Control& control);
    void changed(Control& control, Property property) {
        if (observer_ != nullptr) observer_->controlChanged(control, property);
    }
    void queue(EventKind kind, Control& control) { queue_.push_back({kind, &control}); }
    void clearQueue() {
        queue_.clear();
        queueHead_ = 0;
    }
    void beginAction();
    void pump();
    void applyKey(TextBox& box, char32_t code);
    void controlHidden(Control& control);
    // The focus move that comes before a click on `target`; false when a rule
    // run by it showed a box (the operator is on the refused field) or the window
    // went away.
    bool leaveFor(Control& target);
    Control* nextInTabOrder(bool backwards) const;

    Application& app_;
    std::map<std::string, Control*> byName_;
    std::vector<Control*> ordered_;
    Control* focus_ = nullptr;
    // Events in the order raised; those before queueHead_ are handled. The storage
    // is kept from one action to the next: a save raises one per box it empties.
    std::vector<Event> queue_;
    std::size_t queueHead_ = 0;
    bool pumping_ = false;
    bool busy_ = false;
    bool shown_ = false;
    bool closing_ = false;
    bool closed_ = false;
    int actionBoxes_ = 0;
    WindowObserver* observer_ = nullptr;
};

template <class T> T& Window::get(const std::string& name) const {
    Control* control = find(name);
    T* typed = dynamic_cast<T*>(control);
    if (typed == nullptr) throw std::logic_error("no control " + name + " of that kind");
    return *typed;
}

} // namespace vek::ui
