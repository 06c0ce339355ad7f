// Driving the real Qt front-end from tests: the application, the operator's mouse
// and keys as QTest delivers them, and runs of the whole program.
#pragma once

#include "qt/form_window.hpp"
#include "qt/qt_host.hpp"
#include "shell/program.hpp"
#include "ui/application.hpp"

#include <QMessageBox>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vek::guitest {

// The QApplication every GUI test runs in (offscreen unless a platform is set).
void ensureApplication();

// A box as the operator saw it.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    ui::Answer answer;
};

// The Qt host with its test hooks: boxes are recorded and answered from a queue
// (OK, or the box's default answer when the queue is empty).
struct HostFixture : ::testing::Test {
    static void SetUpTestSuite() { ensureApplication(); }
    HostFixture();

    qt::QtHost host;
    ui::Application app{host};
    QTemporaryDir drives;
    std::vector<SeenBox> boxes;
    std::vector<ui::Answer> answers;
    // Runs while a box is up, before it is answered.
    std::function<void()> whileBoxShown;
};

// The whole program.
struct ProgramFixture : HostFixture {
    shell::Program program{app};

    // Runs the program; `operate` acts in the start-up window from inside Qt's
    // main loop. The program is ended afterwards (unless `endAfter` is false)
    // if the script left it running, and after a generous time if something hangs.
    void run(const std::function<void()>& operate, bool endAfter = true);
    // Runs `operate` from inside the loop of the next window opened (posted
    // before the act that opens it).
    static void inNextWindow(const std::function<void()>& operate);

    qt::FormWindow* window(const std::string& name) const;
    // Runs the program, opens a notice form from the start-up window (in the
    // language of the option given, if any) and runs `check` on it once its
    // layouts have settled; the form is closed afterwards.
    void lookAtForm(const std::string& typeOption, const std::string& windowName,
                    const std::function<void(qt::FormWindow*)>& check,
                    const std::string& languageOption = "");
    ui::Window& startup() { return program.startupWindow().window(); }
};

// The real widget of a control, of a given Qt type.
template <class W> W* widget(qt::FormWindow* window, const std::string& name, int element = -1) {
    if (window == nullptr) return nullptr;
    return qobject_cast<W*>(window->widgetOf(name, element));
}

// The operator's acts on real widgets.
void click(QWidget* widget);
void clickAt(QWidget* widget, QPoint at);
// Keys go where Qt's keyboard focus is.
void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void type(const QString& text);
// Waits until the window is the active one.
bool activate(QWidget* window);

} // namespace vek::guitest
