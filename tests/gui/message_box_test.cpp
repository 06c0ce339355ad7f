// The system's message boxes as real Qt boxes.
#include "gui/gui_support.hpp"
#include "qt/message_box.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

using namespace vek;
using namespace vek::guitest;

namespace {

// Builds each box with no parent and checks it without showing it: icon, title, text, plain-text
// format, buttons, default button and application modality.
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
    // The cases show the mapping: CR and CRLF become newlines, a missing title gives the
    // application title while an empty title stays empty, Exclamation becomes Warning, and markup
    // stays literal because the format is plain text.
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
    // Clearing boxHandler makes the host show real boxes, so these tests must answer them through
    // buttons or keys.
    RealBoxes() { host.boxHandler = nullptr; }

    // Acts on the box once it is up.
    static void whenShown(const std::function<void(QMessageBox&)>& operate) {
        // Posted with a zero-delay timer, it runs inside the box's modal loop, where
        // activeModalWidget is the box.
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
    // The first request has no default answer; in the second, the default is No but the click on
    // Yes wins, so the answer comes from the button.
    whenShown([](QMessageBox& box) { click(box.button(QMessageBox::No)); });
    EXPECT_EQ(app.messageBox({"Write it?", "Missing Keys", ui::Icon::Question, ui::Buttons::YesNo}),
              ui::Answer::No);
    whenShown([](QMessageBox& box) { click(box.button(QMessageBox::Yes)); });
    EXPECT_EQ(app.messageBox({"Write it?", "Missing Keys", ui::Icon::Question, ui::Buttons::YesNo,
                              ui::Answer::No}),
              ui::Answer::Yes);
}

TEST_F(RealBoxes, EscapeClosesAnOkBoxButAnswersNoQuestion) {
    // Escape on an OK-only box closes it with Ok.
    whenShown([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(app.messageBox({"Please, choose a notice type"}), ui::Answer::Ok);

    bool stayed = false;
    whenShown([&stayed](QMessageBox& box) {
        // Escape is sent to the focused button when there is one, taking the same path as a real
        // key press.
        QTest::keyClick(box.focusWidget() != nullptr ? box.focusWidget() : &box, Qt::Key_Escape);
        // Visibility is read before Yes is clicked; a Yes/No box must still be up after Escape.
        stayed = box.isVisible();
        click(box.button(QMessageBox::Yes));
    });
    EXPECT_EQ(app.messageBox({"Write it?", "Missing Keys", ui::Icon::Question, ui::Buttons::YesNo,
                              ui::Answer::No}),
              ui::Answer::Yes);
    EXPECT_TRUE(stayed);
}

// The lines of each paragraph of a label's text as the label lays them out.
std::vector<QStringList> linesShown(const QLabel& label) {
    // Each newline-separated paragraph is laid out with word wrap at the label's contents width,
    // giving the text of each line.
    std::vector<QStringList> paragraphs;
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    for (const QString& paragraph : label.text().split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, label.font());
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label.contentsRect().width());
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        paragraphs.push_back(lines);
    }
    return paragraphs;
}

// Counts space-separated words, with runs of spaces as one gap, so "   Type of power 8" has four.
qsizetype wordsIn(const QString& text) {
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
}

// Each box must be at least 100 pixels wider than its title set in bold, and no wrapped paragraph
// may end on a single word.
TEST_F(RealBoxes, TheTitleShowsWholeAndNoLastWordStandsAlone) {
    const std::string fileQuestion =
        "The file T11-20261212-1659.txt already exists. Do you want to replace it?";
    const std::string longText =
        "The following mandatory keys are missing\r\n   Type of power 8\r\n   Frequency "
        "assigned to the station, with its unit, and the class of station, the nature of "
        "service, the bandwidth and the class of emission of the assignment 1a\r\n\r\nDo you "
        "want to go back and edit the notice?";
    struct Case {
        std::string text;
        std::optional<std::string> title;
        // 0 skips the line count; the long text is checked only for its wrapping.
        int lines; // as the box shows them
    };
    for (const Case& c : {Case{"Save?", std::nullopt, 1}, Case{fileQuestion, std::nullopt, 1},
                          Case{longText, "Missing Keys - Notice", 0}}) {
        SCOPED_TRACE(c.text);
        bool looked = false;
        whenShown([&](QMessageBox& box) {
            looked = true;
            QFont bold = box.font();
            bold.setBold(true);
            EXPECT_GE(box.width(), QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 100);
            auto* label = box.findChild<QLabel*>("qt_msgbox_label");
            ASSERT_NE(label, nullptr);
            int shown = 0;
            for (const QStringList& lines : linesShown(*label)) {
                shown += int(lines.size());
                // A paragraph that the width broke ends with more than one word.
                if (lines.size() > 1) {
                    EXPECT_GE(wordsIn(lines.back()), 2) << lines.back().toStdString();
                }
            }
            if (c.lines > 0) {
                EXPECT_EQ(shown, c.lines);
            }
            // Answers with Ok or Yes, whichever the box has, so messageBox returns and the loop
            // goes on.
            box.button(box.standardButtons() & QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::Yes)
                ->click();
        });
        app.messageBox(
            {c.text, c.title, ui::Icon::Question, c.title ? ui::Buttons::YesNo : ui::Buttons::Ok});
        EXPECT_TRUE(looked);
    }
}

TEST_F(RealBoxes, TheProgramEndingClosesTheBox) {
    // Ending the program while the box is up closes it with the request's default answer, No here.
    whenShown([this](QMessageBox&) { app.endProgram(); });
    EXPECT_EQ(app.messageBox({"Save?", "", ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No}),
              ui::Answer::No);
    // No modal widget is left once messageBox has returned.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Once the program has ended no box is shown.
    EXPECT_EQ(app.messageBox({"late"}), ui::Answer::Ok);
}

} // namespace
