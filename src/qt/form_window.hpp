// A real window for a ui::Window: its widgets mirror the controls both ways.
//
// The ui layer decides everything. Changes made there reach the widgets through
// the WindowObserver at once. The operator's mouse and key acts are caught by an
// event filter before Qt acts on them and handed to the ui window; Qt is then let
// through only where the ui accepted the act (placing the cursor, applying a key),
// and afterwards Qt's focus is set to the control the ui settled on. Qt never
// moves the focus by itself: every widget has Qt::NoFocus, so neither a click nor
// Tab lets Qt choose, and a focus change Qt makes on its own (a window activated,
// a box closed) is never reported to the ui.
#pragma once

#include "ui/window.hpp"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <unordered_map>
#include <vector>

class QAbstractButton;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;

namespace vek::qt {

class FocusRing;

class FormWindow : public QWidget, public ui::WindowObserver {
    Q_OBJECT

public:
    // Builds the widgets of every control; `owner` is the window it stands over
    // (null for the first window).
    FormWindow(ui::Window& window, QWidget* owner);
    ~FormWindow() override;

    // The ui window; null once detached (closed, or the program ended).
    ui::Window* uiWindow() const { return ui_; }
    // Stops mirroring; the ui window may go away after this.
    void detach();

    // The widget that shows a control (for a column header, its first part).
    QWidget* widgetOf(const ui::Control& control) const;
    // By name, as ui::Window::find finds it (an element of a group by number).
    QWidget* widgetOf(const std::string& name, int element = -1) const;

    // Gives Qt's focus to the ui's focused control; with `selectWhole`, a box
    // whose whole text the ui holds selected shows it selected.
    void syncFocus(bool selectWhole = false);

    // Sizes the window to its contents within the screen and places it over its
    // owner, or in the middle of the screen.
    void placeOnScreen();

    // ui::WindowObserver
    void controlChanged(ui::Control& control, ui::Property property) override;
    void focusChanged(ui::Control* focused) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Binding {
        ui::Control* control = nullptr;
        QWidget* widget = nullptr;
        // A column header shows one label per part.
        std::vector<QLabel*> parts;
    };

    // Building (form_build.cpp).
    void build();
    // A window's command column goes to `sideGrid`, outside the scrolled contents.
    void buildChildren(ui::Container& container, QWidget* host, QGridLayout* grid,
                       QGridLayout* sideGrid = nullptr);
    QWidget* makeWidget(ui::Control& control, QWidget* host);
    QWidget* makeFrame(ui::Frame& frame, QWidget* host);
    void makeHeader(ui::Label& label, QWidget* host, QGridLayout* grid, Binding& binding);
    void watch(QWidget* widget, ui::Control& control);
    void connectEdits(ui::TextBox& box, QWidget* widget);

    // Mirroring (form_mirror.cpp).
    void mirror(Binding& binding, ui::Property property);
    void mirrorAll(Binding& binding);
    // What every control shows alike: shown, enabled, tooltip, caption.
    void mirrorShared(Binding& binding, ui::Property property);
    void mirrorBox(ui::TextBox& box, QWidget* widget, ui::Property property);
    // The widgets showing a control: its widget, or a column header's parts.
    static std::vector<QWidget*> widgetsOf(const Binding& binding);
    // A caption the control may show later (another language) widens it now.
    void makeRoomForOtherCaptions(Binding& binding);
    void mirrorText(ui::TextBox& box, QWidget* widget);
    void mirrorCombo(ui::ComboBox& box, QComboBox* combo, bool items);
    Binding* bindingOf(const ui::Control& control);

    // Size and place on the screen (form_window.cpp).
    QRect screenRoom() const;
    // The size that shows the whole contents, within the screen.
    QSize fittedSize();
    void refreshSizeHints();
    // Grows the window, once the ui's changes are in, when its contents grew.
    void scheduleFit();

    // The operator (form_window.cpp).
    bool act(const std::function<void(ui::Window&)>& what, bool selectWhole = false);
    void showFocusCue(QWidget* focused);
    bool onKey(ui::Control* control, QKeyEvent* event);
    bool onAccessKey(QKeyEvent* event);
    bool onPress(ui::Control* control, QWidget* widget, QMouseEvent* event);
    bool onRelease(ui::Control* control, QWidget* widget, QMouseEvent* event);
    void onEdited(ui::TextBox& box, QWidget* widget);
    void onPicked(ui::ComboBox& box, QComboBox* combo, int index);
    ui::Control* accessKeyTarget(char key) const;

    ui::Window* ui_;
    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;
    // Beside the scrolled contents: the command column, never scrolled.
    QWidget* side_ = nullptr;
    std::unordered_map<const ui::Control*, Binding> bindings_;
    std::unordered_map<const QObject*, ui::Control*> owners_;
    // Set while the ui's changes are written into the widgets: their signals are
    // the program's, not the operator's.
    int mirroring_ = 0;
    // The button, option or label the mouse went down on.
    ui::Control* pressed_ = nullptr;
    bool fitPending_ = false;
    // Around the focused box; it lives in the box it rings.
    QPointer<FocusRing> focusRing_;
    // Whether the window's size was measured already (refreshSizeHints).
    bool measured_ = false;
};

} // namespace vek::qt
