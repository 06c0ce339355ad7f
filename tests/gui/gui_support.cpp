/*
 * Gives the GUI tests a real Qt front-end. It sets up one QApplication for the whole process, and
 * a host that records each message box and answers it from a queue. It runs the whole program
 * under a watchdog, and delivers the operator's clicks and keys through QTest. A test calls run,
 * whose script is posted into Qt's loop, and finds windows among Qt's top-level widgets by object
 * name.
 */
#include "gui/gui_support.hpp"

#include "qt/offscreen.hpp"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace vek::guitest {

// Makes the application only once per process: later calls see QApplication::instance() set and
// return at once.
void ensureApplication() {
    if (QApplication::instance() != nullptr) return;
    // The temporary folder is passed to prepareTestPlatform before the QApplication exists, and
    // QTemporaryDir removes it when this function returns.
    QTemporaryDir config;
    qt::prepareTestPlatform(config.path());
    // argc and argv are static because QApplication keeps references to them for its whole life;
    // locals would dangle once this function returns.
    static int argc = 1;
    static char name[] = "vek-gui-tests";
    static char* argv[] = {name, nullptr};
    // The application is not deleted in this file, so it serves every later test in the process.
    new QApplication(argc, argv);
}

HostFixture::HostFixture() {
    host.attach(app);
    // The usage log and the output files go to a folder of the test's own.
    host.setDriveBase(drives.path().toStdString() + "/");
    // The handler runs the whileBoxShown hook, picks an answer, records the box as built, and
    // returns that answer to the host.
    host.boxHandler = [this](QMessageBox& box, const ui::MessageBoxRequest& request) {
        if (whileBoxShown) whileBoxShown();
        // With no queued answer, an OK-only box answers Ok and any other box answers its default;
        // a YesNo request with default No answers No.
        ui::Answer answer =
            request.buttons == ui::Buttons::Ok ? ui::Answer::Ok : request.defaultAnswer;
        // Queued answers are used first in, first out, one per box; once the queue is empty the
        // default rule applies again.
        if (!answers.empty()) {
            answer = answers.front();
            answers.erase(answers.begin());
        }
        // The record takes title, text, icon and buttons from the real QMessageBox, and the answer
        // actually returned.
        boxes.push_back({box.windowTitle(), box.text(), box.icon(), box.standardButtons(), answer});
        return answer;
    };
}

// The script and the watchdog are local and captured by reference, which holds because
// program.run() blocks until the program ends.
void ProgramFixture::run(const std::function<void()>& operate, bool endAfter) {
    bool hung = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        hung = true;
        app.endProgram();
    });
    // After 30000 ms a script that never gives control back is ended, and the test then fails on
    // hung.
    watchdog.start(30000);
    // A zero-delay timer runs operate only once program.run() has entered Qt's event loop.
    QTimer::singleShot(0, [&] {
        operate();
        // With endAfter false the script's own act must end the program; with true, a script that
        // left it running is ended here so run returns.
        if (endAfter && !app.ended()) app.endProgram();
    });
    program.run();
    EXPECT_FALSE(hung) << "the program did not come back to the test";
}

void ProgramFixture::inNextWindow(const std::function<void()>& operate) {
    // A zero-delay timer fires in whichever event loop runs next; posted just before the click
    // that opens a modal window, it runs inside that window's loop.
    QTimer::singleShot(0, operate);
}

// Only FormWindows still bound to a ui window count, so a closed form whose widget is not yet
// deleted gives nullptr.
qt::FormWindow* ProgramFixture::window(const std::string& name) const {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<qt::FormWindow*>(top);
        if (window != nullptr && window->uiWindow() != nullptr &&
            window->objectName() == QString::fromStdString(name))
            return window;
    }
    return nullptr;
}

void ProgramFixture::lookAtForm(const std::string& typeOption, const std::string& windowName,
                                const std::function<void(qt::FormWindow*)>& check,
                                const std::string& languageOption) {
    bool looked = false;
    run([&] {
        qt::FormWindow* startup = window("Form3");
        // The order matters: language, then type, then the posted check, and only then Go, whose
        // modal form runs the check.
        if (!languageOption.empty()) click(widget<QRadioButton>(startup, languageOption));
        click(widget<QRadioButton>(startup, typeOption));
        inNextWindow([&] {
            qt::FormWindow* form = window(windowName);
            // A failed ASSERT_NE returns from this lambda only; looked stays false and the
            // EXPECT_TRUE below reports it.
            ASSERT_NE(form, nullptr);
            // Let the layouts settle; the window keeps the size it opened with.
            QTest::qWait(100);
            looked = true;
            check(form);
            // Closing the form lets control return to the click on Go, so the script can finish.
            form->close();
        });
        click(widget<QPushButton>(startup, "MainGo"));
    });
    EXPECT_TRUE(looked);
}

void click(QWidget* widget) {
    // A failed ASSERT_NE returns from this helper only; the test goes on with the failure
    // recorded.
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
}

void clickAt(QWidget* widget, QPoint at) {
    ASSERT_NE(widget, nullptr);
    // at is in the widget's own coordinates.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

void key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Keys go to whatever widget Qt has focused at that moment, so a test must set focus first.
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "no widget has Qt's focus";
    QTest::keyClick(target, key, modifiers);
}

void type(const QString& text) {
    for (QChar ch : text) {
        // Focus is looked up again for each character, because a key rule may move it partway
        // through the text.
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "no widget has Qt's focus";
        // ASCII characters go as key clicks with a key code; any other character goes as a
        // text-only event with Key_unknown.
        if (ch.unicode() < 128)
            QTest::keyClick(target, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

bool activate(QWidget* window) {
    if (window == nullptr) return false;
    window->activateWindow();
    // Gives false for a null window, or when the window is not active within 2000 ms.
    return QTest::qWaitForWindowActive(window, 2000);
}

} // namespace vek::guitest
