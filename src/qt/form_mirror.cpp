// Writing the ui's changes into a window's widgets.
#include "qt/box_look.hpp"
#include "qt/convert.hpp"
#include "qt/form_window.hpp"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextDocument>

namespace vek::qt {

namespace {

// While the ui's state is written into the widgets.
class Mirroring {
public:
    // Each live guard adds one to the shared depth, so nested guards keep it above zero until the
    // outermost one ends. onEdited and onPicked return early while mirroring_ is above zero, so
    // widget signals caused by writing the ui's state are not taken as the operator's acts.
    explicit Mirroring(int& depth) : depth_(depth) { ++depth_; }
    ~Mirroring() { --depth_; }
    Mirroring(const Mirroring&) = delete;
    // Copying is barred so that each increment is paired with exactly one decrement.
    Mirroring& operator=(const Mirroring&) = delete;

private:
    // Refers to the caller's counter, which must outlive the guard.
    int& depth_;
};

// Every result carries vertical centring; only the horizontal part follows the ui's alignment.
Qt::Alignment alignmentOf(ui::Align align) {
    switch (align) {
    case ui::Align::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case ui::Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case ui::Align::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    }
    // Reached only when align holds a value that none of the cases name; it falls back to left.
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void setLabelCaption(QLabel* label, const std::string& caption) {
    // A label shows its access key underlined only when it has a buddy; the key
    // itself is handled by the window, never by Qt.
    if (ui::accessKey(caption) != 0) {
        // Making the label its own buddy lets Qt underline the key in the raw caption. Without a
        // key, the caption goes through ui::displayCaption and the buddy is cleared.
        label->setBuddy(label);
        label->setText(toQt(caption));
    } else {
        label->setBuddy(nullptr);
        label->setText(toQt(ui::displayCaption(caption)));
    }
}

void setButtonCaption(QAbstractButton* button, const std::string& caption) {
    // The text keeps its key marker, so the button shows the key underlined.
    button->setText(toQt(caption));
    // Qt grabs the access key as a shortcut of its own; the window handles it.
    button->setShortcut(QKeySequence());
}

void showCaption(QWidget* widget, const std::string& caption) {
    // Group boxes are tested before labels and buttons. A widget of any other type keeps its text.
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(toQt(caption));
    else if (auto* label = qobject_cast<QLabel*>(widget))
        setLabelCaption(label, caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        setButtonCaption(button, caption);
}

} // namespace

void FormWindow::makeRoomForOtherCaptions(Binding& binding) {
    const std::vector<std::string>& others = binding.control->look.otherCaptions;
    // Skipped for controls split into parts, since showCaption writes only binding.widget.
    if (others.empty() || !binding.parts.empty()) return;
    QWidget* widget = binding.widget;
    int width = widget->sizeHint().width();
    // Each alternative caption is shown in turn and the widest size hint is kept. For example,
    // hints of 80, 120 and 95 give a minimum width of 120, so switching captions later never clips
    // the text.
    for (const std::string& caption : others) {
        showCaption(widget, caption);
        width = std::max(width, widget->sizeHint().width());
    }
    // Puts the control's current caption back; otherwise the last alternative would stay on
    // screen.
    mirror(binding, ui::Property::Caption);
    widget->setMinimumWidth(width);
}

FormWindow::Binding* FormWindow::bindingOf(const ui::Control& control) {
    auto it = bindings_.find(&control);
    return it == bindings_.end() ? nullptr : &it->second;
}

void FormWindow::controlChanged(ui::Control& control, ui::Property property) {
    if (ui_ == nullptr) return;
    if (Binding* binding = bindingOf(control)) {
        // The guard lasts only for the mirror call.
        Mirroring guard(mirroring_);
        mirror(*binding, property);
    }
    // Any caption change other than the window title may change how big the content wants to be.
    // The refit runs even when the control has no binding.
    if (property == ui::Property::Caption && control.kind() != ui::Kind::Window) scheduleFit();
}

void FormWindow::mirrorAll(Binding& binding) {
    using P = ui::Property;
    // Items comes before Selection so the index is set against the rebuilt list. Text follows
    // both, so the ui's text overrides whatever the combo box kept. TextSelection is not replayed.
    for (P property : {P::Caption, P::Tooltip, P::Alignment, P::Locked, P::Items, P::Selection,
                       P::Text, P::Value, P::Enabled, P::Visible})
        mirror(binding, property);
}

void FormWindow::mirror(Binding& binding, ui::Property property) {
    ui::Control& control = *binding.control;
    // For the window itself only the caption is mirrored, as the title; every other property is
    // ignored.
    if (control.kind() == ui::Kind::Window) {
        if (property == ui::Property::Caption) setWindowTitle(toQt(control.caption()));
        return;
    }
    // Shared properties are written first, then the kind-specific ones. A box therefore gets both
    // setEnabled and the read-only look for Enabled.
    mirrorShared(binding, property);
    switch (control.kind()) {
    case ui::Kind::TextBox:
    case ui::Kind::ComboBox:
        mirrorBox(static_cast<ui::TextBox&>(control), binding.widget, property);
        break;
    case ui::Kind::Label:
        if (property == ui::Property::Alignment) {
            const Qt::Alignment align = alignmentOf(static_cast<ui::Label&>(control).alignment());
            // The alignment is applied to every part, and each one is treated as a QLabel.
            for (QWidget* w : widgetsOf(binding))
                static_cast<QLabel*>(w)->setAlignment(align);
        }
        break;
    case ui::Kind::OptionButton:
        if (property == ui::Property::Value) {
            auto* radio = static_cast<QRadioButton*>(binding.widget);
            // The blocker keeps the radio button's toggle signals from firing while the ui's value
            // is written.
            QSignalBlocker block(radio);
            radio->setChecked(static_cast<ui::OptionButton&>(control).value());
        }
        break;
    default:
        break;
    }
}

std::vector<QWidget*> FormWindow::widgetsOf(const Binding& binding) {
    // Without parts, the list holds only the main widget.
    if (binding.parts.empty()) return {binding.widget};
    return {binding.parts.begin(), binding.parts.end()};
}

void FormWindow::mirrorShared(Binding& binding, ui::Property property) {
    const ui::Control& control = *binding.control;
    switch (property) {
    case ui::Property::Visible:
        for (QWidget* w : widgetsOf(binding))
            w->setHidden(!control.visible());
        break;
    case ui::Property::Enabled:
        for (QWidget* w : widgetsOf(binding))
            w->setEnabled(control.enabled());
        break;
    case ui::Property::Tooltip:
        for (QWidget* w : widgetsOf(binding))
            w->setToolTip(toQt(control.tooltip()));
        break;
    case ui::Property::Caption:
        if (binding.parts.empty()) {
            showCaption(binding.widget, control.caption());
        } else {
            QStringList parts =
                headerParts(control.caption(), static_cast<int>(binding.parts.size()));
            // Parts beyond those headerParts returned are cleared. For example, 3 parts with 2
            // pieces leave the third part empty.
            for (std::size_t i = 0; i < binding.parts.size(); ++i)
                binding.parts[i]->setText(i < std::size_t(parts.size()) ? parts[qsizetype(i)]
                                                                        : QString());
        }
        break;
    default:
        break;
    }
}

void FormWindow::mirrorBox(ui::TextBox& box, QWidget* widget, ui::Property property) {
    switch (property) {
    case ui::Property::Enabled:
        // Uses the same locked-or-disabled test as Locked, so a change to either property
        // refreshes the look.
        showReadOnly(widget, box.locked() || !box.enabled());
        break;
    case ui::Property::Alignment:
        if (QLineEdit* edit = lineEditOf(widget)) {
            edit->setAlignment(alignmentOf(box.alignment()));
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
            QTextOption option = text->document()->defaultTextOption();
            // A text document's option takes only horizontal alignment, so the vertical centring
            // is masked off.
            option.setAlignment(alignmentOf(box.alignment()) & Qt::AlignHorizontal_Mask);
            text->document()->setDefaultTextOption(option);
        }
        break;
    case ui::Property::Locked:
        if (QLineEdit* edit = lineEditOf(widget))
            edit->setReadOnly(box.locked());
        else if (auto* text = qobject_cast<QPlainTextEdit*>(widget))
            text->setReadOnly(box.locked());
        showReadOnly(widget, box.locked() || !box.enabled());
        break;
    case ui::Property::Text:
        mirrorText(box, widget);
        break;
    case ui::Property::TextSelection:
        // Only a whole-text selection is pushed to the widget; clearing it is not mirrored.
        if (box.wholeTextSelected()) selectWholeText(widget);
        break;
    case ui::Property::Items:
    case ui::Property::Selection:
        // Plain text boxes ignore list properties.
        if (box.kind() == ui::Kind::ComboBox)
            mirrorCombo(static_cast<ui::ComboBox&>(box), static_cast<QComboBox*>(widget),
                        property == ui::Property::Items);
        break;
    default:
        break;
    }
}

void FormWindow::mirrorText(ui::TextBox& box, QWidget* widget) {
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        QString want = linesToQt(box.text());
        // Comparing before writing leaves an unchanged widget, and its cursor, untouched.
        if (text->toPlainText() != want) text->setPlainText(want);
    } else if (QLineEdit* edit = lineEditOf(widget)) {
        QString want = toQt(box.text());
        if (edit->text() != want) edit->setText(want);
    }
}

void FormWindow::mirrorCombo(ui::ComboBox& box, QComboBox* combo, bool items) {
    // QComboBox rewrites its edit text when its entries or its current entry
    // change; the text is the ui's and is kept as it stands.
    QLineEdit* edit = combo->lineEdit();
    // The edit text and cursor are saved before the list or index changes, then put back only if
    // Qt altered them.
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    // Blocks the combo box's own signals, such as index changes, while entries are rebuilt.
    QSignalBlocker block(combo);
    if (items) {
        combo->clear();
        for (const std::string& item : box.items())
            combo->addItem(toQt(item));
    }
    // A selectedIndex of -1 leaves no entry current.
    combo->setCurrentIndex(box.selectedIndex());
    if (edit->text() != text) {
        edit->setText(text);
        edit->setCursorPosition(cursor);
    }
}

} // namespace vek::qt
