// The system's message boxes as real Qt boxes.
#include "gui/gui_support.hpp"
#include "qt/message_box.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace vek;
using namespace vek::guitest;

namespace {

TEST(MessageBox, IsBuiltFromTheDesign) {
    ensureApplication();
    struct Case {
        ui::MessageBoxRequest request;
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
    };
    const Case cases[] = {
        {{"Morvane\r\rVersion\rdone", "VEK Data Capture", ui::Icon::Information},
         QMessageBox::Information,
         "VEK Data Capture",
         "Morvane\n\nVersion\ndone",
         QMessageBox::Ok,
         QMessageBox::Ok},
        {{"keys missing\r\n   Type of power 8\r\n", std::nullopt, ui::Icon::Exclamation,
          ui::Buttons::YesNo, ui::Answer::Yes},
         QMessageBox::Warning,
         qt::kApplicationTitle,
         "keys missing\n   Type of power 8\n",
         QMessageBox::Yes | QMessageBox::No,
         QMessageBox::Yes},
        {{"Save?", "", ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No},
         QMessageBox::Question,
         "",
         "Save?",
         QMessageBox::Yes | QMessageBox::No,
         QMessageBox::No},
        {{"<b>not markup</b>"},
         QMessageBox::NoIcon,
         qt::kApplicationTitle,
         "<b>not markup</b>",
         QMessageBox::Ok,
         QMessageBox::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request.text);
        auto box = qt::buildMessageBox(c.request, nullptr);
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->windowTitle(), c.title);
        EXPECT_EQ(box->text(), c.text);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->standardButtons(), c.buttons);
        EXPECT_EQ(box->standardButton(box->defaultButton()), c.defaultButton);
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    }
}

struct RealBoxes : HostFixture {
    RealBoxes() { host.boxHandler = nullptr; }

    // Acts on the box once it is up.
    static void whenShown(const std::function<void(QMessageBox&)>& operate) {
        QTimer::singleShot(0, [operate] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                ADD_FAILURE() << "no message box is up";
                return;
            }
            operate(*box);
        });
    }
};

TEST_F(RealBoxes, TheOperatorAnswersWithTheButtons) {
    whenShown([](QMessageBox& box) { click(box.button(QMessageBox::No)); });
    EXPECT_EQ(app.messageBox({"Write it?", "Missing Keys", ui::Icon::Question, ui::Buttons::YesNo}),
              ui::Answer::No);
    whenShown([](QMessageBox& box) { click(box.button(QMessageBox::Yes)); });
    EXPECT_EQ(app.messageBox({"Write it?", "Missing Keys", ui::Icon::Question, ui::Buttons::YesNo,
                              ui::Answer::No}),
              ui::Answer::Yes);
}

TEST_F(RealBoxes, EscapeClosesAnOkBoxButAnswersNoQuestion) {
    whenShown([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(app.messageBox({"Please, choose a notice type"}), ui::Answer::Ok);

    bool stayed = false;
    whenShown([&stayed](QMessageBox& box) {
        QTest::keyClick(box.focusWidget() != nullptr ? box.focusWidget() : &box, Qt::Key_Escape);
        stayed = box.isVisible();
        click(box.button(QMessageBox::Yes));
    });
    EXPECT_EQ(app.messageBox({"Write it?", "Missing Keys", ui::Icon::Question, ui::Buttons::YesNo,
                              ui::Answer::No}),
              ui::Answer::Yes);
    EXPECT_TRUE(stayed);
}

TEST_F(RealBoxes, TheProgramEndingClosesTheBox) {
    whenShown([this](QMessageBox&) { app.endProgram(); });
    EXPECT_EQ(app.messageBox({"Save?", "", ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No}),
              ui::Answer::No);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Once the program has ended no box is shown.
    EXPECT_EQ(app.messageBox({"late"}), ui::Answer::Ok);
}

} // namespace
