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
    explicit Mirroring(int& depth) : depth_(depth) { ++depth_; }
    ~Mirroring() { --depth_; }
    Mirroring(const Mirroring&) = delete;
    Mirroring& operator=(const Mirroring&) = delete;

private:
    int& depth_;
};

Qt::Alignment alignmentOf(ui::Align align) {
    switch (align) {
    case ui::Align::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case ui::Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case ui::Align::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void setLabelCaption(QLabel* label, const std::string& caption) {
    // A label shows its access key underlined only when it has a buddy; the key
    // itself is handled by the window, never by Qt.
    if (ui::accessKey(caption) != 0) {
        label->setBuddy(label);
        label->setText(toQt(caption));
    } else {
        label->setBuddy(nullptr);
        label->setText(toQt(ui::displayCaption(caption)));
    }
}

void setButtonCaption(QAbstractButton* button, const std::string& caption) {
    button->setText(toQt(caption));
    // Qt grabs the access key as a shortcut of its own; the window handles it.
    button->setShortcut(QKeySequence());
}

void showCaption(QWidget* widget, const std::string& caption) {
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
    if (others.empty() || !binding.parts.empty()) return;
    QWidget* widget = binding.widget;
    int width = widget->sizeHint().width();
    for (const std::string& caption : others) {
        showCaption(widget, caption);
        width = std::max(width, widget->sizeHint().width());
    }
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
        Mirroring guard(mirroring_);
        mirror(*binding, property);
    }
    if (property == ui::Property::Caption && control.kind() != ui::Kind::Window) scheduleFit();
}

void FormWindow::mirrorAll(Binding& binding) {
    using P = ui::Property;
    for (P property : {P::Caption, P::Tooltip, P::Alignment, P::Locked, P::Items, P::Selection,
                       P::Text, P::Value, P::Enabled, P::Visible})
        mirror(binding, property);
}

void FormWindow::mirror(Binding& binding, ui::Property property) {
    ui::Control& control = *binding.control;
    QWidget* widget = binding.widget;
    std::vector<QWidget*> all;
    if (binding.parts.empty())
        all.push_back(widget);
    else
        all.assign(binding.parts.begin(), binding.parts.end());

    switch (property) {
    case ui::Property::Visible:
        if (control.kind() == ui::Kind::Window) break;
        for (QWidget* w : all)
            w->setHidden(!control.visible());
        break;
    case ui::Property::Enabled:
        if (control.kind() == ui::Kind::Window) break;
        for (QWidget* w : all)
            w->setEnabled(control.enabled());
        if (auto* box = dynamic_cast<ui::TextBox*>(&control))
            showReadOnly(widget, box->locked() || !box->enabled());
        break;
    case ui::Property::Tooltip:
        if (control.kind() == ui::Kind::Window) break;
        for (QWidget* w : all)
            w->setToolTip(toQt(control.tooltip()));
        break;
    case ui::Property::Caption:
        if (control.kind() == ui::Kind::Window) {
            setWindowTitle(toQt(static_cast<ui::Window&>(control).title()));
        } else if (binding.parts.empty()) {
            showCaption(widget, control.caption());
        } else {
            QStringList parts =
                headerParts(control.caption(), static_cast<int>(binding.parts.size()));
            for (std::size_t i = 0; i < binding.parts.size(); ++i)
                binding.parts[i]->setText(i < std::size_t(parts.size()) ? parts[qsizetype(i)]
                                                                        : QString());
        }
        break;
    case ui::Property::Alignment:
        if (auto* label = dynamic_cast<ui::Label*>(&control)) {
            for (QWidget* w : all)
                static_cast<QLabel*>(w)->setAlignment(alignmentOf(label->alignment()));
        } else if (auto* box = dynamic_cast<ui::TextBox*>(&control)) {
            if (QLineEdit* edit = lineEditOf(widget)) {
                edit->setAlignment(alignmentOf(box->alignment()));
            } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
                QTextOption option = text->document()->defaultTextOption();
                option.setAlignment(alignmentOf(box->alignment()) & Qt::AlignHorizontal_Mask);
                text->document()->setDefaultTextOption(option);
            }
        }
        break;
    case ui::Property::Locked:
        if (auto* box = dynamic_cast<ui::TextBox*>(&control)) {
            if (QLineEdit* edit = lineEditOf(widget))
                edit->setReadOnly(box->locked());
            else if (auto* text = qobject_cast<QPlainTextEdit*>(widget))
                text->setReadOnly(box->locked());
            showReadOnly(widget, box->locked() || !box->enabled());
        }
        break;
    case ui::Property::Text:
        if (auto* box = dynamic_cast<ui::TextBox*>(&control)) mirrorText(*box, widget);
        break;
    case ui::Property::TextSelection:
        if (auto* box = dynamic_cast<ui::TextBox*>(&control); box && box->wholeTextSelected())
            selectWholeText(widget);
        break;
    case ui::Property::Items:
    case ui::Property::Selection:
        if (auto* box = dynamic_cast<ui::ComboBox*>(&control))
            mirrorCombo(*box, static_cast<QComboBox*>(widget), property == ui::Property::Items);
        break;
    case ui::Property::Value:
        if (auto* option = dynamic_cast<ui::OptionButton*>(&control)) {
            auto* radio = static_cast<QRadioButton*>(widget);
            QSignalBlocker block(radio);
            radio->setChecked(option->value());
        }
        break;
    }
}

void FormWindow::mirrorText(ui::TextBox& box, QWidget* widget) {
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        QString want = linesToQt(box.text());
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
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    QSignalBlocker block(combo);
    if (items) {
        combo->clear();
        for (const std::string& item : box.items())
            combo->addItem(toQt(item));
    }
    combo->setCurrentIndex(box.selectedIndex());
    if (edit->text() != text) {
        edit->setText(text);
        edit->setCursorPosition(cursor);
    }
}

} // namespace vek::qt
