// The controls of the platform layer. They hold the state that the operator sees;
// the front-end mirrors them through a WindowObserver, and every rule of the
// system reads and changes them here.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vek::ui {

class Window;
class Container;

enum class Kind { Window, Frame, Label, TextBox, ComboBox, OptionButton, CommandButton, Line };
enum class Align { Left = 0, Right = 1, Center = 2 };

enum class Property {
    Text,
    Visible,
    Enabled,
    Locked,
    Alignment,
    Caption,
    Tooltip,
    Items,
    Selection,     // a combo box's picked entry
    TextSelection, // whether a box's whole text is selected
    Value,
};

// Where a control stands in its container's grid; only the front-ends read it.
// Every container (window or frame) lays its children out on a grid of its own;
// a form nests plain frames (see Look::plain) to keep unrelated rows apart.
struct Placement {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
};

// How a control looks; only the front-ends read it.
struct Look {
    std::optional<std::uint32_t> foreground; // 0xRRGGBB
    std::optional<std::uint32_t> background; // 0xRRGGBB
    bool fixedFont = false;
    bool bold = false;
    int widthChars = 0; // preferred width in average characters; 0: the front-end decides
    int heightLines = 0;
    // A container drawn without border or caption: a row of the layout only.
    bool plain = false;
    // A column header: its caption's parts (split at runs of two or more blanks)
    // stand over these columns of the container's grid, one part each; parts past
    // the last column join the last one.
    std::vector<int> tokenColumns;
    // Captions the control may show besides its own (another language): room is
    // made for the widest, so that the window keeps one size whichever shows.
    std::vector<std::string> otherCaptions;
};

// The caption without its access-key marks ("&Go" shows "Go", "&&" shows "&").
std::string displayCaption(const std::string& caption);
// The access key of a caption (lower case), or 0.
char accessKey(const std::string& caption);

class Control {
public:
    Control(Container* parent, Kind kind, std::string name, int element);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    // The element number of a field declared as the member of a group; -1 for none.
    int element() const { return element_; }
    Window& window();
    const Window& window() const;
    Container* parent() const { return parent_; }

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Visible itself and inside visible containers.
    bool shown() const;
    // Enabled itself and inside enabled containers.
    bool enabledInTree() const;

    const std::string& tooltip() const { return tooltip_; }
    void setTooltip(std::string tooltip);

    // The text shown on or over the control: a window's title, a frame's, a
    // label's, an option's or a command's caption. Boxes and lines show none.
    bool hasCaption() const;
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);

    // Position in the tab order; -1 for controls that take no focus.
    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int index) { tabIndex_ = index; }

    virtual bool focusable() const { return false; }
    bool canTakeFocus() const {
        return focusable() && tabIndex_ >= 0 && shown() && enabledInTree();
    }

    Placement placement;
    Look look;

protected:
    void notify(Property property);

private:
    Container* parent_;
    // The control at the root (the window), found once: a control never changes
    // parent, and every change of a box reaches its window.
    Control* root_;
    Kind kind_;
    std::string name_;
    int element_;
    bool visible_ = true;
    bool enabled_ = true;
    std::string tooltip_;
    std::string caption_;
    int tabIndex_ = -1;
};

class Container : public Control {
public:
    using Control::Control;

    template <class T, class... Args> T& add(std::string name, Args&&... args);
    const std::vector<std::unique_ptr<Control>>& children() const { return children_; }

private:
    void registerControl(Control& control);

    std::vector<std::unique_ptr<Control>> children_;
};

class Frame : public Container {
public:
    Frame(Container* parent, std::string name, int element = -1)
        : Container(parent, Kind::Frame, std::move(name), element) {}
};

// A thin horizontal line across its container.
class Line : public Control {
public:
    Line(Container* parent, std::string name) : Control(parent, Kind::Line, std::move(name), -1) {}
};

class Label : public Control {
public:
    Label(Container* parent, std::string name, int element = -1)
        : Control(parent, Kind::Label, std::move(name), element) {}

    Align alignment() const { return alignment_; }
    void setAlignment(Align alignment);

    // A label with a handler reacts to a mouse click; it never takes the focus.
    std::function<void()> onClick;

private:
    Align alignment_ = Align::Left;
};

class TextBox : public Control {
public:
    TextBox(Container* parent, std::string name, int element = -1)
        : TextBox(parent, Kind::TextBox, std::move(name), element) {}

    bool focusable() const override { return true; }

    const std::string& text() const { return text_; }
    // The program's own write; a change of text raises the change event all the same.
    void setText(std::string text) { storeText(std::move(text), false); }

    // Characters the operator may type; 0 for no limit.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length; }
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool multiLine) { multiLine_ = multiLine; }
    bool locked() const { return locked_; }
    void setLocked(bool locked);
    Align alignment() const { return alignment_; }
    void setAlignment(Align alignment);

    // Whether the whole text is selected, so that the next key replaces it.
    bool wholeTextSelected() const { return selectAll_; }
    void setWholeTextSelected(bool selected);

    std::function<void()> onLeave;
    std::function<void()> onEnter;
    std::function<void(int code)> onKeyPress;
    std::function<void()> onChange;

protected:
    TextBox(Container* parent, Kind kind, std::string name, int element)
        : Control(parent, kind, std::move(name), element) {}
    // Stores a new text and raises the change event; `byOperator` tells an edit.
    virtual void storeText(std::string text, bool byOperator);
    friend class Window;

private:
    std::string text_;
    int maxLength_ = 0;
    bool multiLine_ = false;
    bool locked_ = false;
    Align alignment_ = Align::Left;
    bool selectAll_ = false;
};

// An editable combo box used as a value list.
class ComboBox : public TextBox {
public:
    ComboBox(Container* parent, std::string name, int element = -1)
        : TextBox(parent, Kind::ComboBox, std::move(name), element) {}

    const std::vector<std::string>& items() const { return items_; }
    int count() const { return static_cast<int>(items_.size()); }
    // The entry at an index; "" at or past the count, and for a negative index.
    std::string item(int index) const;
    void addItem(std::string item);
    void removeItem(int index);
    // Removes every entry and empties the text.
    void clear();
    // The picked entry, -1 for none.
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);

    // A small value kept with the box for the rules' own use.
    std::int16_t markValue = 1;

protected:
    void storeText(std::string text, bool byOperator) override;

private:
    std::vector<std::string> items_;
    int selected_ = -1;
};

class OptionButton : public Control {
public:
    OptionButton(Container* parent, std::string name, int element = -1)
        : Control(parent, Kind::OptionButton, std::move(name), element) {}

    bool focusable() const override { return true; }

    bool value() const { return value_; }
    // Selecting an option clears the other options of its container.
    void setValue(bool value);

    std::function<void()> onClick;

private:
    bool value_ = false;
};

class CommandButton : public Control {
public:
    CommandButton(Container* parent, std::string name, int element = -1)
        : Control(parent, Kind::CommandButton, std::move(name), element) {}

    bool focusable() const override { return true; }

    std::function<void()> onClick;
};

template <class T, class... Args> T& Container::add(std::string name, Args&&... args) {
    auto control = std::make_unique<T>(this, std::move(name), std::forward<Args>(args)...);
    T& ref = *control;
    children_.push_back(std::move(control));
    registerControl(ref);
    return ref;
}

} // namespace vek::ui
