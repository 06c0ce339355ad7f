// The start-up window and the notice forms it opens, driven through real widgets.
#include "gui/gui_support.hpp"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace vek;
using namespace vek::guitest;

namespace {

struct StartupWindow : ProgramFixture {
    // Each helper looks up Form3 afresh, and widget gives nullptr for a null window, so the
    // helpers give nullptr once the window has gone.
    qt::FormWindow* form3() const { return window("Form3"); }
    QRadioButton* option(const std::string& name) const {
        return widget<QRadioButton>(form3(), name);
    }
    QPushButton* button(const std::string& name) const {
        return widget<QPushButton>(form3(), name);
    }
    QGroupBox* frame(const std::string& name) const { return widget<QGroupBox>(form3(), name); }
};

// The window stands inside the screen; what does not fit can be scrolled to.
void expectWithinScreen(qt::FormWindow* window) {
    // The scroll bars settle over a few rounds of events.
    QTest::qWait(100);
    QRect screen = window->screen()->availableGeometry();
    // The whole frame, title bar included, must lie inside the screen's available area.
    EXPECT_TRUE(screen.contains(window->frameGeometry()));
    auto* scroll = window->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    QSize content = scroll->widget()->sizeHint();
    // Each scroll bar shows exactly when the content's size hint is larger than the viewport in
    // that direction.
    EXPECT_EQ(scroll->horizontalScrollBar()->isVisible(),
              content.width() > scroll->viewport()->width());
    EXPECT_EQ(scroll->verticalScrollBar()->isVisible(),
              content.height() > scroll->viewport()->height());
    // The window is at least as wide as its content, or as the screen less 16 pixels when the
    // content is wider: content 900 on an 800-pixel screen needs at least 784.
    EXPECT_GE(window->width(), std::min(content.width(), screen.width() - 16));
}

QRect inWindow(QWidget* widget) {
    // Gives the rectangle in the top-level window's coordinates, so widgets in different frames
    // can be compared.
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

TEST_F(StartupWindow, OpensWithItsControlsArrangedAndGoFocused) {
    run([&] {
        qt::FormWindow* w = form3();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle(), "ZAN Offline Data Capture System");
        EXPECT_EQ(frame("Frame1")->title(), "Select VEK Notice Forms ");
        EXPECT_EQ(frame("Frame2")->title(), "Language / Langue / Idioma");
        EXPECT_EQ(
            frame("Frame1")->toolTip(),
            "You should select one of the options (T11, T12, T13 or T14) and then click on Go");
        EXPECT_EQ(option("T11NtcFrm")->text(),
                  "T1&1   Terrestrial Transmitting Station (TX) in the Fixed Services");
        EXPECT_EQ(option("Spanish")->text(), "E&spa\u00f1ol");
        EXPECT_EQ(button("MainGo")->text(), "&Go");
        EXPECT_EQ(widget<QLabel>(w, "Versiontext")->text(), "Version 1.6.4 - 13.12.2002");
        // No type option starts checked, and neither does English.
        for (const char* name : {"T11NtcFrm", "T12NtcFrm", "T13NtcFrm", "T14NtcFrm", "English"})
            EXPECT_FALSE(option(name)->isChecked()) << name;
        // The ui gives the focus to Go; Qt's focus is there too.
        EXPECT_EQ(startup().focused()->name(), "MainGo");
        EXPECT_EQ(w->focusWidget(), button("MainGo"));

        // Language frame at the top right, the types across below it, Go and
        // Exit side by side below them, the version along the bottom.
        QRect lang = inWindow(frame("Frame2")), types = inWindow(frame("Frame1"));
        QRect go = inWindow(button("MainGo")), exit = inWindow(button("Exit"));
        QRect version = inWindow(widget<QLabel>(w, "Versiontext"));
        EXPECT_LE(lang.bottom(), types.top());
        // The language frame starts in the right half of the types frame and ends at its right
        // edge within 2 pixels.
        EXPECT_GT(lang.left(), types.left() + types.width() / 2);
        EXPECT_NEAR(lang.right(), types.right(), 2);
        EXPECT_LE(types.bottom(), go.top());
        EXPECT_EQ(go.top(), exit.top());
        EXPECT_LT(go.right(), exit.left());
        // Go and Exit stand side by side, less than 20 pixels apart.
        EXPECT_LT(exit.left() - go.right(), 20) << "Go and Exit stand apart";
        EXPECT_LE(go.bottom(), version.top());
        // The T12 option is at least as wide as its size hint, so its text is not cut.
        EXPECT_LE(option("T12NtcFrm")->sizeHint().width(), option("T12NtcFrm")->width());
        expectWithinScreen(w);
    });
}

TEST_F(StartupWindow, LanguageOptionsRewriteTheTextsInTheWidgets) {
    struct Case {
        const char* option;
        const char* title;
        const char* frame1;
        const char* go;
        const char* t11;
        const char* frame2Tip;
    };
    // Each language rewrites the title, Frame1's title, Go's text, the T11 option and Frame2's
    // tooltip; the access key may move too, to "T&11" in French.
    const Case cases[] = {
        {"French", "ZAN Syst\u00e8me de Saisie de Donn\u00e9es Offline",
         "Choisir type de Formulaire VEK", "&OK",
         "T&11   Station Terrestre d'\u00c9mission (TX) Service Fixe",
         "Sans indication sp\u00e9cifique, l'anglais est normalement utilis\u00e9 par defaut"},
        {"Spanish", "ZAN Sistema de Captura de Datos Offline", "Elegir Tipo de Formulario VEK",
         "&OK", "T1&1   Estaci\u00f3n Terrenal de Transmisi\u00f3n (TX) Servicio Fijo",
         "Cuando no se especifica el idioma, el utilizado por default es el Ingl\u00e9s"},
        {"English", "ZAN Offline Data Capture System", "Select VEK Notice Forms", "&Go",
         "T1&1   Terrestrial Transmitting Station (TX) in the Fixed Services",
         "If none of the boxes is selected, English will be taken by default"},
    };
    run([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.option);
            click(option(c.option));
            EXPECT_TRUE(option(c.option)->isChecked());
            EXPECT_EQ(form3()->windowTitle(), QString::fromUtf8(c.title));
            EXPECT_EQ(frame("Frame1")->title(), QString::fromUtf8(c.frame1));
            EXPECT_EQ(button("MainGo")->text(), QString::fromUtf8(c.go));
            EXPECT_EQ(option("T11NtcFrm")->text(), QString::fromUtf8(c.t11));
            EXPECT_EQ(frame("Frame2")->toolTip(), QString::fromUtf8(c.frame2Tip));
            // The other options of the group are cleared by the ui, in the widgets too.
            for (const char* other : {"English", "French", "Spanish"})
                EXPECT_EQ(option(other)->isChecked(), std::string(other) == c.option) << other;
            // A click moves the focus to the option first.
            EXPECT_EQ(form3()->focusWidget(), option(c.option));
        }
        // Frame2's title is in all three languages and does not change.
        EXPECT_EQ(frame("Frame2")->title(), "Language / Langue / Idioma");
    });
}

TEST_F(StartupWindow, TheWindowKeepsOneSizeInEveryLanguage) {
    run([&] {
        QTest::qWait(100);
        // The size after the first settling is the reference. Every switch, a second Spanish
        // included, must keep it with no horizontal scroll bar.
        const QSize size = form3()->size();
        for (const char* language : {"French", "Spanish", "English", "Spanish"}) {
            SCOPED_TRACE(language);
            click(option(language));
            QTest::qWait(100);
            EXPECT_EQ(form3()->size(), size);
            // The longest type reads to its end, without scrolling.
            EXPECT_GE(option("T12NtcFrm")->width(), option("T12NtcFrm")->sizeHint().width());
            EXPECT_TRUE(frame("Frame1")->contentsRect().contains(option("T12NtcFrm")->geometry()));
            EXPECT_GE(button("MainGo")->width(), button("MainGo")->sizeHint().width());
            expectWithinScreen(form3());
            EXPECT_FALSE(form3()->findChild<QScrollArea*>()->horizontalScrollBar()->isVisible());
        }
    });
}

TEST_F(StartupWindow, GoWithoutTypeBeepsAndShowsTheBoxInTheLanguage) {
    // Qt moves its focus by itself while a box is up.
    whileBoxShown = [&] { button("Exit")->setFocus(Qt::ActiveWindowFocusReason); };
    run([&] {
        ASSERT_TRUE(activate(form3()));
        // Go with no type: it beeps and shows the English warning. After French is picked, Go
        // still has no type, and the second box is in French.
        click(button("MainGo"));
        click(option("French"));
        click(button("MainGo"));
        // Qt's focus is back on the button once the box has closed.
        EXPECT_EQ(startup().focused()->name(), "MainGo");
        EXPECT_EQ(QApplication::focusWidget(), button("MainGo"));
    });
    EXPECT_EQ(host.beeps(), 2);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "VEK Notice Forms");
    EXPECT_EQ(boxes[0].text, "Please, choose a notice type");
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(boxes[1].title, "Formulaires VEK");
    EXPECT_EQ(boxes[1].text, "Choisissez S.V.P. un type de formulaire");
}

TEST_F(StartupWindow, VersionLabelShowsTheBoxWithLineBreaks) {
    // Clicking the version label shows an information box whose line breaks arrive as newlines.
    run([&] { click(widget<QLabel>(form3(), "Versiontext")); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "VEK Data Capture");
    EXPECT_EQ(boxes[0].icon, QMessageBox::Information);
    EXPECT_EQ(boxes[0].text, "Morvane\n\nVEK Data Capture Version 1.6.1\nLast update: "
                             "26.04.2002\n\nModifications according to RR2001");
}

TEST_F(StartupWindow, GoOpensTheFormModallyAndClosingItComesBack) {
    bool formChecked = false;
    run([&] {
        click(option("T11NtcFrm"));
        // Posted before Go, the check runs inside Form1's modal loop; the click on Go returns only
        // after form1->close().
        inNextWindow([&] {
            formChecked = true;
            qt::FormWindow* form1 = window("Form1");
            ASSERT_NE(form1, nullptr);
            EXPECT_TRUE(form1->isVisible());
            EXPECT_EQ(form1->windowModality(), Qt::ApplicationModal);
            EXPECT_EQ(QApplication::activeModalWidget(), form1);
            ASSERT_TRUE(activate(form1));
            expectWithinScreen(form1);
            // The start-up window takes no input meanwhile: Exit does nothing.
            click(button("Exit"));
            EXPECT_FALSE(app.ended());
            EXPECT_EQ(QApplication::focusWidget()->window(), form1);
            form1->close();
        });
        click(button("MainGo"));
        ASSERT_TRUE(formChecked);
        EXPECT_EQ(window("Form1"), nullptr);
        // The type picked stays checked in the ui and in the widget after the form has closed.
        EXPECT_TRUE(program.startupWindow().window().get<ui::OptionButton>("T11NtcFrm").value());
        EXPECT_TRUE(option("T11NtcFrm")->isChecked());
        EXPECT_EQ(form3()->focusWidget(), button("MainGo"));

        // Go opens the same type again, in a window built afresh.
        bool again = false;
        // Form1 was gone after the first close, so finding it again means Go opened a new window.
        inNextWindow([&] {
            again = window("Form1") != nullptr;
            if (again) window("Form1")->close();
        });
        click(button("MainGo"));
        EXPECT_TRUE(again);
        EXPECT_FALSE(app.ended());
    });
    // No box was shown during the whole run.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(StartupWindow, KeyboardActsGoThroughTheUi) {
    run([&] {
        ASSERT_TRUE(activate(form3()));
        // Tab follows the ui's tab order: Go, Exit, then the type options.
        key(Qt::Key_Tab);
        EXPECT_EQ(startup().focused()->name(), "Exit");
        EXPECT_EQ(QApplication::focusWidget(), button("Exit"));
        key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), option("T11NtcFrm"));
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), button("Exit"));
        // Space and Enter on a focused option or button click it; Qt does not.
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), option("T12NtcFrm"));
        // Space checks T12; a second Space leaves it checked, since an option is not toggled off.
        key(Qt::Key_Space);
        EXPECT_TRUE(option("T12NtcFrm")->isChecked());
        key(Qt::Key_Space);
        EXPECT_TRUE(option("T12NtcFrm")->isChecked()) << "Qt toggled the option by itself";
        // Access keys: Alt+F is &Français, Alt+1 is T1&1 (the ui clears T12).
        key(Qt::Key_F, Qt::AltModifier);
        EXPECT_TRUE(option("French")->isChecked());
        EXPECT_EQ(button("MainGo")->text(), "&OK");
        key(Qt::Key_1, Qt::AltModifier);
        EXPECT_TRUE(option("T11NtcFrm")->isChecked());
        EXPECT_FALSE(option("T12NtcFrm")->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), option("T11NtcFrm"));
        // Alt+X presses Exit, which ends the program.
        key(Qt::Key_X, Qt::AltModifier);
        EXPECT_TRUE(app.ended());
    });
    EXPECT_EQ(form3(), nullptr);
}

TEST_F(StartupWindow, TheCloseBoxAsksTheUiWhichEndsTheProgram) {
    bool stillOpen = false;
    // With endAfter false, run does not end the program itself, so the close must end it; the
    // window must be hidden right after close.
    run(
        [&] {
            qt::FormWindow* w = form3();
            w->close();
            stillOpen = w->isVisible();
        },
        false);
    EXPECT_TRUE(app.ended());
    EXPECT_FALSE(stillOpen);
}

TEST_F(StartupWindow, LeavingQtsMainLoopEndsTheProgramWithItsHooks) {
    int hooks = 0;
    app.atProgramEnd([&] { ++hooks; });
    // Leaving Qt's loop directly still marks the program ended and runs each atProgramEnd hook
    // once.
    run([&] { QCoreApplication::exit(0); }, false);
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(hooks, 1);
}

} // namespace
