// The operator's acts: caught before Qt acts on them and handed to the ui window.
#include "qt/form_window.hpp"

#include "qt/box_look.hpp"
#include "qt/convert.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace vek::qt {

namespace {

bool isBox(const ui::Control* control) {
    return control != nullptr &&
           (control->kind() == ui::Kind::TextBox || control->kind() == ui::Kind::ComboBox);
}

bool isButton(const ui::Control* control) {
    return control != nullptr && (control->kind() == ui::Kind::CommandButton ||
                                  control->kind() == ui::Kind::OptionButton);
}

// The ASCII letter or digit of an access-key press, or 0.
char accessChar(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<char>('a' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<char>('0' + (key - Qt::Key_0));
    return 0;
}

bool isAccessChord(const QKeyEvent* event) {
    Qt::KeyboardModifiers mods = event->modifiers();
    return (mods & Qt::AltModifier) && !(mods & (Qt::ControlModifier | Qt::MetaModifier)) &&
           accessChar(event->key()) != 0;
}

// The control a label's or frame's access key leads to: the next one after it
// in tab order that can take the focus.
ui::Control* nextStopAfter(const ui::Window& window, const ui::Control& control) {
    std::vector<ui::Control*> stops;
    for (ui::Control* c : window.controls())
        if (c->canTakeFocus()) stops.push_back(c);
    if (stops.empty()) return nullptr;
    if (control.tabIndex() < 0) {
        // No place in the tab order: the next stop created after it.
        const auto& all = window.controls();
        auto it = std::find(all.begin(), all.end(), &control);
        for (; it != all.end(); ++it)
            if ((*it)->canTakeFocus()) return *it;
    }
    std::stable_sort(stops.begin(), stops.end(), [](const ui::Control* a, const ui::Control* b) {
        return a->tabIndex() < b->tabIndex();
    });
    for (ui::Control* c : stops)
        if (c->tabIndex() > control.tabIndex()) return c;
    return stops.front();
}

// Keeps a window of the given size inside the screen, moving it as little as may be.
QPoint keptInside(QPoint topLeft, QSize size, const QRect& room) {
    topLeft.setX(
        std::clamp(topLeft.x(), room.left(), std::max(room.left(), room.right() - size.width())));
    topLeft.setY(
        std::clamp(topLeft.y(), room.top(), std::max(room.top(), room.bottom() - size.height())));
    return topLeft;
}

} // namespace

FormWindow::FormWindow(ui::Window& window, QWidget* owner)
    : QWidget(owner, Qt::Window), ui_(&window) {
    build();
    window.setObserver(this);
}

FormWindow::~FormWindow() {
    detach();
}

void FormWindow::detach() {
    if (ui_ == nullptr) return;
    ui_->setObserver(nullptr);
    ui_ = nullptr;
    pressed_ = nullptr;
}

QWidget* FormWindow::widgetOf(const ui::Control& control) const {
    auto it = bindings_.find(&control);
    return it == bindings_.end() ? nullptr : it->second.widget;
}

QWidget* FormWindow::widgetOf(const std::string& name, int element) const {
    if (ui_ == nullptr) return nullptr;
    const ui::Control* control = element < 0 ? ui_->find(name) : ui_->find(name, element);
    return control != nullptr ? widgetOf(*control) : nullptr;
}

void FormWindow::focusChanged(ui::Control* focused) {
    if (ui_ == nullptr) return;
    if (focused == nullptr) {
        if (focusRing_ != nullptr) focusRing_->follow(nullptr);
        if (QWidget* current = focusWidget()) current->clearFocus();
        return;
    }
    if (QWidget* widget = widgetOf(*focused)) {
        showFocusCue(widget);
        widget->setFocus(Qt::OtherFocusReason);
        scroll_->ensureWidgetVisible(widget);
    }
}

void FormWindow::showFocusCue(QWidget* widget) {
    // The box the operator types in stands out within its ring, on a white box
    // as on a grey one.
    auto owner = owners_.find(widget);
    const bool box = owner != owners_.end() && isBox(owner->second);
    if (box && focusRing_ == nullptr) focusRing_ = new FocusRing;
    if (focusRing_ != nullptr) focusRing_->follow(box ? widget : nullptr);
    // The focused button or option shows its focus frame whatever moved the
    // focus there, as the operator works with the keyboard as much as the mouse.
    // (Qt clears the cue when the window is activated again.)
    if (testAttribute(Qt::WA_KeyboardFocusChange)) return;
    setAttribute(Qt::WA_KeyboardFocusChange);
    widget->update();
}

void FormWindow::syncFocus(bool selectWhole) {
    if (ui_ == nullptr) return;
    ui::Control* focused = ui_->focused();
    QWidget* widget = focused != nullptr ? widgetOf(*focused) : nullptr;
    if (widget == nullptr) {
        if (focusRing_ != nullptr) focusRing_->follow(nullptr);
        if (QWidget* current = focusWidget(); current != nullptr && current->hasFocus())
            current->clearFocus();
        return;
    }
    showFocusCue(widget);
    if (QApplication::focusWidget() != widget) widget->setFocus(Qt::OtherFocusReason);
    scroll_->ensureWidgetVisible(widget);
    auto* box = dynamic_cast<ui::TextBox*>(focused);
    if (selectWhole && box != nullptr && box->wholeTextSelected()) selectWholeText(widget);
}

QRect FormWindow::screenRoom() const {
    QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : this->screen();
    // Leave room for the frame the window manager draws.
    return screen->availableGeometry().adjusted(0, 0, -16, -48);
}

void FormWindow::refreshSizeHints() {
    // While the window is not yet shown, a caption set after a container was
    // first laid out updates only the layout right around it; the layouts further
    // out keep the hints they cached (until the window shows and lays out again),
    // and the window would be measured too small. Every hint is taken afresh.
    for (QWidget* widget : findChildren<QWidget*>())
        widget->updateGeometry();
    content_->layout()->invalidate();
    side_->layout()->invalidate();
}

QSize FormWindow::fittedSize() {
    // The first measure, as the window opens, finds nothing cached before it:
    // the hints are taken afresh only when the window was measured already.
    if (measured_) refreshSizeHints();
    measured_ = true;
    const QSize want = content_->sizeHint();
    const QSize side = side_->isHidden() ? QSize(0, 0) : side_->sizeHint();
    const QSize limit = screenRoom().size();
    QSize size(want.width() + side.width(), std::max(want.height(), side.height()));
    if (want.height() > limit.height())
        size.rwidth() += scroll_->verticalScrollBar()->sizeHint().width();
    if (size.width() > limit.width())
        size.rheight() += scroll_->horizontalScrollBar()->sizeHint().height();
    return size.boundedTo(limit);
}

void FormWindow::placeOnScreen() {
    content_->adjustSize();
    QSize size = fittedSize();
    resize(size);
    QRect room = screenRoom();
    QRect over = parentWidget() != nullptr ? parentWidget()->frameGeometry() : room;
    move(keptInside(over.center() - QPoint(size.width() / 2, size.height() / 2), size, room));
}

void FormWindow::scheduleFit() {
    if (fitPending_ || !isVisible()) return;
    fitPending_ = true;
    QTimer::singleShot(0, this, [this] {
        fitPending_ = false;
        // A longer text (another language) widens the window rather than hiding
        // behind a scroll bar; the window never shrinks under the operator.
        QSize size = this->size().expandedTo(fittedSize());
        if (size == this->size()) return;
        resize(size);
        move(keptInside(pos(), size, screenRoom()));
    });
}

bool FormWindow::act(const std::function<void(ui::Window&)>& what, bool selectWhole) {
    if (ui_ == nullptr) return false;
    QPointer<FormWindow> self(this);
    what(*ui_);
    // The act may have closed the window (its widget then waits for deletion),
    // or ended the program.
    if (self.isNull() || ui_ == nullptr) return false;
    syncFocus(selectWhole);
    return true;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    auto it = owners_.find(watched);
    ui::Control* control = it == owners_.end() ? nullptr : it->second;
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Taking the override keeps Qt's own mnemonics from firing: the key
        // comes back as a key press, handled below.
        auto* key = static_cast<QKeyEvent*>(event);
        if (!isAccessChord(key)) return false;
        key->accept();
        return true;
    }
    case QEvent::KeyPress:
        return onKey(control, static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        return isButton(control) && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
                                     key->key() == Qt::Key_Enter);
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return onPress(control, static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        return onRelease(control, static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
    case QEvent::Wheel:
        // Only the box the ui has focused may scroll its list; over any other box
        // the wheel goes on to the window, which scrolls when it is too big.
        if (!isBox(control) || (ui_ != nullptr && ui_->focused() == control)) return false;
        event->ignore();
        return true;
    case QEvent::Resize:
        if (focusRing_ != nullptr && watched == focusRing_->parentWidget()) focusRing_->refit();
        return false;
    case QEvent::ContextMenu:
        // Only the box the ui has focused may offer its menu.
        return isBox(control) && (ui_ == nullptr || ui_->focused() != control);
    default:
        return false;
    }
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The ui decides; when it closes the window, the host hides it.
    event->ignore();
    act([](ui::Window& window) { window.operatorClose(); });
}

bool FormWindow::onKey(ui::Control* control, QKeyEvent* event) {
    if (ui_ == nullptr) return true;
    if (isAccessChord(event)) return onAccessKey(event);
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const bool plain = !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && plain) {
        const bool backwards = key == Qt::Key_Backtab || (mods & Qt::ShiftModifier);
        act([backwards](ui::Window& window) { window.operatorTab(backwards); }, true);
        return true;
    }
    if (control == nullptr) return false;

    if (isButton(control)) {
        // Space clicks a button or an option, Enter a button; no other key does
        // anything there (Qt would move among options with the arrows, or let the
        // key scroll the window).
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        const bool clicks =
            key == Qt::Key_Space || (enter && control->kind() == ui::Kind::CommandButton);
        if (clicks && mods == Qt::NoModifier && !event->isAutoRepeat() && ui_->focused() == control)
            act([control](ui::Window& window) { window.operatorClick(*control); });
        return true;
    }
    if (!isBox(control)) return false;
    if (ui_->focused() != control) {
        // Qt's focus is out of step with the ui's: the key belongs to no box.
        syncFocus();
        return true;
    }

    std::vector<char32_t> codes;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        codes.push_back(13);
    } else if (key == Qt::Key_Backspace) {
        codes.push_back(8);
    } else if (!(mods & (Qt::ControlModifier | Qt::MetaModifier))) {
        for (char32_t code : event->text().toUcs4())
            if (code >= 32 && code != 127) codes.push_back(code);
    }
    // Keys without a character (Delete, arrows, Ctrl+V) go to Qt at once; what
    // they change in the text arrives as an edit.
    if (codes.empty()) return false;
    // The key rule runs before the box acts on the key.
    for (char32_t code : codes)
        if (!act([code](ui::Window& window) { window.operatorKeyRule(code); })) return true;
    // On Enter QComboBox would pick the entry matching the text by itself.
    return control->kind() == ui::Kind::ComboBox && codes.front() == 13;
}

bool FormWindow::onAccessKey(QKeyEvent* event) {
    // An Alt chord no control answers does nothing (a box would take its letter).
    ui::Control* target = accessKeyTarget(accessChar(event->key()));
    if (target == nullptr) return true;
    if (target->kind() == ui::Kind::Label || target->kind() == ui::Kind::Frame) {
        target = nextStopAfter(*ui_, *target);
        if (target == nullptr) return true;
    }
    act([target](ui::Window& window) { window.operatorClick(*target); }, true);
    return true;
}

ui::Control* FormWindow::accessKeyTarget(char key) const {
    if (key == 0 || ui_ == nullptr) return nullptr;
    // With several controls on one key, each press goes to the next one after
    // the focused control.
    const auto& all = ui_->controls();
    auto from = std::find(all.begin(), all.end(), ui_->focused());
    std::size_t start = from == all.end() ? 0 : std::size_t(from - all.begin()) + 1;
    for (std::size_t i = 0; i < all.size(); ++i) {
        ui::Control* c = all[(start + i) % all.size()];
        if (c->hasCaption() && ui::accessKey(c->caption()) == key && c->shown() && c->enabled())
            return c;
    }
    return nullptr;
}

bool FormWindow::onPress(ui::Control* control, QWidget* widget, QMouseEvent* event) {
    if (ui_ == nullptr) return true;
    if (control == nullptr || !widget->isEnabled()) return false;
    if (isBox(control)) {
        if (ui_->focused() != control) {
            if (!act([control](ui::Window& window) { window.operatorFocus(*control); }))
                return true;
            // A rule kept the focus on another field: the click does nothing.
            if (ui_->focused() != control) return true;
        }
        // The click places the cursor: the whole text is no longer selected.
        if (event->button() == Qt::LeftButton)
            static_cast<ui::TextBox*>(control)->setWholeTextSelected(false);
        return false;
    }
    if (isButton(control) || control->kind() == ui::Kind::Label) {
        if (event->button() == Qt::LeftButton) {
            pressed_ = control;
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setDown(true);
        }
        return true;
    }
    return false;
}

bool FormWindow::onRelease(ui::Control* control, QWidget* widget, QMouseEvent* event) {
    if (ui_ == nullptr) return true;
    if (control == nullptr) return false;
    if (!isButton(control) && control->kind() != ui::Kind::Label) return false;
    if (event->button() != Qt::LeftButton) return true;
    const bool clicked =
        pressed_ == control && widget->rect().contains(event->position().toPoint());
    pressed_ = nullptr;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setDown(false);
    if (clicked) act([control](ui::Window& window) { window.operatorClick(*control); });
    return true;
}

void FormWindow::onEdited(ui::TextBox& box, QWidget* widget) {
    if (mirroring_ > 0 || ui_ == nullptr) return;
    auto* text = qobject_cast<QPlainTextEdit*>(widget);
    QLineEdit* edit = lineEditOf(widget);
    const std::string now = text != nullptr   ? linesFromQt(text->toPlainText())
                            : edit != nullptr ? fromQt(edit->text())
                                              : box.text();
    if (now == box.text()) return;
    bool accepted = false;
    if (!act([&](ui::Window& window) { accepted = window.operatorEdited(box, now); })) return;
    if (accepted) return;

    // Refused (a character Windows-1252 lacks, too long, locked, or the ui busy):
    // the box shows the ui's text again, the cursor where it was.
    ++mirroring_;
    if (text != nullptr) {
        QString want = linesToQt(box.text());
        int cursor = text->textCursor().position() -
                     static_cast<int>(text->toPlainText().size() - want.size());
        text->setPlainText(want);
        QTextCursor place = text->textCursor();
        place.setPosition(std::clamp(cursor, 0, static_cast<int>(want.size())));
        text->setTextCursor(place);
    } else if (edit != nullptr) {
        QString want = toQt(box.text());
        int cursor = edit->cursorPosition() - static_cast<int>(edit->text().size() - want.size());
        edit->setText(want);
        edit->setCursorPosition(std::clamp(cursor, 0, static_cast<int>(want.size())));
    }
    --mirroring_;
}

void FormWindow::onPicked(ui::ComboBox& box, QComboBox* combo, int index) {
    if (mirroring_ > 0 || ui_ == nullptr) return;
    bool alive = act([&](ui::Window& window) {
        if (window.focused() != &box) window.operatorFocus(box);
        if (window.focused() == &box) window.operatorPick(index);
    });
    if (!alive) return;
    // Qt changed its entry and text by itself; the ui's are the ones shown, the
    // picked text selected as the ui holds it.
    ++mirroring_;
    mirrorCombo(box, combo, false);
    mirrorText(box, combo);
    --mirroring_;
    syncFocus(true);
}

} // namespace vek::qt
