// The close box of a real notice form while its output file is open: the close
// saves, so the box being typed in is left first, as a click on Finish leaves it.
#include "gui/gui_support.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

using namespace vek;
using namespace vek::guitest;

namespace {

// Returns an empty array when the file cannot be opened, so the contains checks below simply fail
// instead of throwing.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the window system sends when the operator clicks the close box.
void closeBox(qt::FormWindow* form) {
    // A plain close event sent to the QWindow handle rather than the widget, as the window system
    // would deliver it.
    QCloseEvent close;
    QCoreApplication::sendEvent(form->windowHandle(), &close);
}

struct CloseBox : ProgramFixture {};

TEST_F(CloseBox, AValueTheRuleRefusesKeepsTheFormOpenAndOutOfTheFile) {
    QTemporaryDir folder;
    const QString path = folder.path() + "/T13-close.txt";
    bool operated = false;
    run([&] {
        qt::FormWindow* startup = window("Form3");
        click(widget<QRadioButton>(startup, "T13NtcFrm"));
        inNextWindow([&] {
            qt::FormWindow* form = window("Form4");
            ASSERT_NE(form, nullptr);
            ASSERT_TRUE(activate(form));
            auto box = [&](const char* name) { return widget<QLineEdit>(form, name); };
            form->uiWindow()->get<ui::TextBox>("FicheroOut").setText(path.toStdString());
            click(box("nAdm"));
            type("XYZ");
            click(widget<QRadioButton>(form, "Int_Sup"));
            click(widget<QRadioButton>(form, "Prov1"));
            click(box("admRefID"));
            type("RX-0001");
            // Next writes the first notice, RX-0001, so the output file is open when the close box
            // is used later.
            click(widget<QPushButton>(form, "Next"));
            ASSERT_TRUE(contents(path).contains("t_adm_ref_id=RX-0001"));
            click(box("admRefID"));
            type("RX-0002");
            click(box("ophhTo"));
            type("2500");

            // The close leaves ophhTo holding 2500, which the rule refuses. So exactly one message
            // box appears, the window stays, the focus goes back to ophhTo with its text kept, and
            // neither the second notice nor the tail reaches the file.
            closeBox(form);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, "Value must be between 0000 and 2400");
            EXPECT_TRUE(form->isVisible());
            EXPECT_EQ(window("Form4"), form);
            EXPECT_EQ(QApplication::focusWidget(), box("ophhTo"));
            EXPECT_EQ(box("ophhTo")->text(), "2500");
            EXPECT_FALSE(contents(path).contains("RX-0002"));
            EXPECT_FALSE(contents(path).contains("<TAIL>"));

            // Four backspaces erase the four characters of 2500 before an accepted value is typed.
            for (int i = 0; i < 4; ++i)
                key(Qt::Key_Backspace);
            type("0630");
            // Set before the second close, so the outer assertion proves the closure got this far.
            operated = true;
            closeBox(form);
        });
        // The closure passed to inNextWindow runs once MainGo opens the form. Form4 must then be
        // gone, because the second close finished the file.
        click(widget<QPushButton>(startup, "MainGo"));
        EXPECT_EQ(window("Form4"), nullptr);
    });
    ASSERT_TRUE(operated);
    // Still one box, so the second close raised no message.
    EXPECT_EQ(boxes.size(), 1u);
    const QByteArray file = contents(path);
    EXPECT_TRUE(file.contains("t_adm_ref_id=RX-0002\r\nt_op_hh_to=06:30\r\n</NOTICE>\r\n"))
        << file.toStdString();
    // Two notices are counted: RX-0001 written by Next and RX-0002 written by the close.
    EXPECT_TRUE(file.endsWith("<TAIL>\r\nt_num_notices = 2\r\n</TAIL>\r\n\r\n"));
}

} // namespace
