/*
 * Implements the control setters: each real change of state is passed to the owning window through
 * notify, and a setter that finds no change returns before notifying. Each control reaches its
 * window through a root pointer fixed at construction. Combo boxes keep their picked index in step
 * with their entries and text, and option buttons clear their siblings when set.
 */
#include "ui/controls.hpp"

#include "ui/window.hpp"

namespace vek::ui {

std::string displayCaption(const std::string& caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // A trailing '&' has nothing after it and is kept, so "a&" shows "a&"; in "&&" the first
        // is skipped and the second copied.
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
        }
        out += caption[i];
    }
    return out;
}

char accessKey(const std::string& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        char next = caption[i + 1];
        // In "Save && &Quit" the "&&" pair is skipped and 'q' is returned.
        if (next == '&') {
            ++i;
            continue;
        }
        // Only ASCII capitals are folded. A trailing '&' is never examined, so it yields 0.
        if (next >= 'A' && next <= 'Z') next = static_cast<char>(next - 'A' + 'a');
        return next;
    }
    return 0;
}

// A window, with no parent, is its own root; window() relies on that root being a Window.
Control::Control(Container* parent, Kind kind, std::string name, int element)
    : parent_(parent), root_(parent != nullptr ? static_cast<Control*>(parent)->root_ : this),
      kind_(kind), name_(std::move(name)), element_(element) {}

Window& Control::window() {
    return static_cast<Window&>(*root_);
}

const Window& Control::window() const {
    return static_cast<const Window&>(*root_);
}

void Control::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    notify(Property::Visible);
    // Only hiding, not showing, reaches the window's controlHidden, after observers have heard.
    if (!visible) window().controlHidden(*this);
}

void Control::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    notify(Property::Enabled);
    // Disabling is reported through the same controlHidden call as hiding.
    if (!enabled) window().controlHidden(*this);
}

bool Control::shown() const {
    // One hidden ancestor hides the control even when its own flag is set.
    for (const Control* c = this; c != nullptr; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

bool Control::enabledInTree() const {
    for (const Control* c = this; c != nullptr; c = c->parent_)
        if (!c->enabled_) return false;
    return true;
}

void Control::setTooltip(std::string tooltip) {
    if (tooltip_ == tooltip) return;
    tooltip_ = std::move(tooltip);
    notify(Property::Tooltip);
}

bool Control::hasCaption() const {
    switch (kind_) {
    case Kind::Window:
    case Kind::Frame:
    case Kind::Label:
    case Kind::OptionButton:
    case Kind::CommandButton:
        return true;
    case Kind::TextBox:
    case Kind::ComboBox:
    case Kind::Line:
        return false;
    }
    return false;
}

void Control::setCaption(std::string caption) {
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    notify(Property::Caption);
}

void Control::notify(Property property) {
    window().changed(*this, property);
}

void Container::registerControl(Control& control) {
    window().registerControl(control);
}

void Label::setAlignment(Align alignment) {
    if (alignment_ == alignment) return;
    alignment_ = alignment;
    notify(Property::Alignment);
}

void TextBox::storeText(std::string text, bool /*byOperator*/) {
    if (text_ == text) return;
    text_ = std::move(text);
    notify(Property::Text);
    // The change event is queued on the window rather than run here, and only when the text
    // differs.
    window().queue(Window::EventKind::Change, *this);
}

void TextBox::setWholeTextSelected(bool selected) {
    if (selectAll_ == selected) return;
    selectAll_ = selected;
    notify(Property::TextSelection);
}

void TextBox::setLocked(bool locked) {
    if (locked_ == locked) return;
    locked_ = locked;
    notify(Property::Locked);
}

void TextBox::setAlignment(Align alignment) {
    if (alignment_ == alignment) return;
    alignment_ = alignment;
    notify(Property::Alignment);
}

std::string ComboBox::item(int index) const {
    if (index < 0 || index >= count()) return "";
    return items_[static_cast<std::size_t>(index)];
}

void ComboBox::addItem(std::string item) {
    items_.push_back(std::move(item));
    notify(Property::Items);
}

void ComboBox::removeItem(int index) {
    if (index < 0 || index >= count()) return;
    items_.erase(items_.begin() + index);
    // The picked index stays on the same entry: with entry 3 picked, removing entry 1 gives 2.
    if (selected_ == index) {
        selected_ = -1;
    } else if (selected_ > index) {
        --selected_;
    }
    notify(Property::Items);
    notify(Property::Selection);
}

void ComboBox::clear() {
    items_.clear();
    selected_ = -1;
    notify(Property::Items);
    notify(Property::Selection);
    // The qualified call bypasses the combo's override, so it does not unpick again; the selection
    // is already -1.
    TextBox::storeText("", false);
}

void ComboBox::setSelectedIndex(int index) {
    // Both -2 and 5 in a three-entry list become -1, no entry picked.
    if (index < -1 || index >= count()) index = -1;
    if (selected_ == index) return;
    selected_ = index;
    notify(Property::Selection);
}

void ComboBox::storeText(std::string text, bool byOperator) {
    // Any edit by the operator, and any other text written by the program, leaves
    // no entry picked.
    bool unpick =
        byOperator || (selected_ >= 0 && items_[static_cast<std::size_t>(selected_)] != text);
    // The flag is computed first because the text is moved into this call.
    TextBox::storeText(std::move(text), byOperator);
    if (unpick) setSelectedIndex(-1);
}

void OptionButton::setValue(bool value) {
    // Siblings are cleared and notified even when this button's own value does not change.
    if (value && parent() != nullptr) {
        for (const auto& sibling : parent()->children()) {
            auto* option = dynamic_cast<OptionButton*>(sibling.get());
            if (option != nullptr && option != this && option->value_) {
                option->value_ = false;
                option->notify(Property::Value);
            }
        }
    }
    if (value_ == value) return;
    value_ = value;
    notify(Property::Value);
}

} // namespace vek::ui
