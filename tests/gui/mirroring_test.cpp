// A window of every kind of control: the ui's changes reach the widgets, and
// the operator's acts on the widgets reach the ui in the order its rules need.
#include "gui/gui_support.hpp"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWheelEvent>

using namespace vek;
using namespace vek::guitest;

namespace {

using Log = std::vector<std::string>;

// Fields are set up in declaration order, so w exists before the controls added to it. The
// references held are the ones add returns.
struct Mirroring : HostFixture {
    ui::Window w{app, "Sample"};
    ui::TextBox& a = w.add<ui::TextBox>("A");
    ui::TextBox& b = w.add<ui::TextBox>("B");
    ui::TextBox& notes = w.add<ui::TextBox>("Notes");
    ui::Label& where = w.add<ui::Label>("Where");
    ui::ComboBox& list = w.add<ui::ComboBox>("List");
    ui::Frame& group = w.add<ui::Frame>("Group");
    ui::OptionButton& yes = group.add<ui::OptionButton>("Yes");
    ui::OptionButton& no = group.add<ui::OptionButton>("No");
    ui::Frame& table = w.add<ui::Frame>("Table");
    ui::Label& header = table.add<ui::Label>("Header");
    ui::TextBox& c0 = table.add<ui::TextBox>("Cell", 0);
    ui::TextBox& c1 = table.add<ui::TextBox>("Cell", 1);
    ui::TextBox& c2 = table.add<ui::TextBox>("Cell", 2);
    ui::CommandButton& ok = w.add<ui::CommandButton>("Ok");
    std::vector<std::string> log;

    void SetUp() override {
        w.setTitle("Sample");
        int tab = 0;
        // Tab indices follow this list, 0 to 10, so the tab order is a, b, notes, where, list,
        // yes, no, the three cells, ok.
        for (ui::Control* c : std::vector<ui::Control*>{&a, &b, &notes, &where, &list, &yes, &no,
                                                        &c0, &c1, &c2, &ok})
            c->setTabIndex(tab++);
        a.placement = {0, 0};
        b.placement = {0, 1};
        notes.placement = {1, 0, 1, 2};
        notes.setMultiLine(true);
        list.placement = {2, 0};
        where.setCaption("&Where");
        where.placement = {2, 1};
        for (const char* item : {"North", "South"})
            list.addItem(item);
        group.setCaption("&Answer");
        group.placement = {3, 0, 1, 2};
        yes.setCaption("&Yes");
        no.setCaption("&No");
        no.placement = {0, 1};
        table.placement = {4, 0, 1, 2};
        table.look.plain = true;
        // The header's caption is split into one label per listed column. The last label takes the
        // rest, so "  Name  Lat   Long  deg " gives Name, Lat and "Long  deg".
        header.look.tokenColumns = {0, 1, 2};
        header.setCaption("  Name  Lat   Long  deg ");
        for (ui::TextBox* cell : {&c0, &c1, &c2})
            cell->placement = {1, cell->element()};
        // c2 takes at most three characters; the edit and paste tests rely on this.
        c2.setMaxLength(3);
        ok.setCaption("O&K");
        ok.placement = {5, 0};
        // The list is handled as a TextBox too, so it gets the same logging hooks.
        for (ui::TextBox* box : {&a, &b, &notes, static_cast<ui::TextBox*>(&list)}) {
            // A key is logged with the box's text as it was before the key acts, e.g. "key A 98
            // [a]".
            box->onKeyPress = [this, box](int code) {
                log.push_back("key " + box->name() + " " + std::to_string(code) + " [" +
                              box->text() + "]");
            };
            box->onChange = [this, box] {
                log.push_back("change " + box->name() + " " + box->text());
            };
            box->onLeave = [this, box] { log.push_back("leave " + box->name()); };
        }
        // The window is shown and activated first, then the log is cleared so events from showing
        // it do not count.
        w.show();
        ASSERT_TRUE(activate(view()));
        log.clear();
    }

    void TearDown() override { w.close(); }

    qt::FormWindow* view() const { return host.windowOf(w); }
    template <class W> W* at(const ui::Control& control) const {
        return qobject_cast<W*>(view()->widgetOf(control));
    }
    Log leaves() const {
        Log out;
        for (const std::string& entry : log)
            if (entry.rfind("leave", 0) == 0) out.push_back(entry);
        return out;
    }
    QLineEdit* edit(const ui::TextBox& box) const { return at<QLineEdit>(box); }
};

// Each key is logged with the old text, then its edit follows as a change. Backspace (8) changes
// "ab" to "a"; Return (13) is logged but changes nothing.
TEST_F(Mirroring, KeysReachTheKeyRuleBeforeTheBoxActsThenComeAsEdits) {
    click(edit(a));
    EXPECT_EQ(QApplication::focusWidget(), edit(a));
    type("ab");
    key(Qt::Key_Backspace);
    key(Qt::Key_Return);
    EXPECT_EQ(a.text(), "a");
    EXPECT_EQ(edit(a)->text(), "a");
    EXPECT_EQ(log, (Log{"key A 97 []", "change A a", "key A 98 [a]", "change A ab", "key A 8 [ab]",
                        "change A a", "key A 13 [a]"}));
}

TEST_F(Mirroring, AKeyRuleRewritingTheTextIsShownBeforeTheKeyIsApplied) {
    // The rule sets "N" when '-' arrives, and the '-' is then applied to the rewritten text. So
    // "12" becomes "N", then "N-", then "N-5".
    a.onKeyPress = [this](int code) {
        if (code == '-') a.setText("N");
    };
    click(edit(a));
    type("12-5");
    EXPECT_EQ(a.text(), "N-5");
    EXPECT_EQ(edit(a)->text(), "N-5");
}

TEST_F(Mirroring, EditsTheBoxMayNotTakeAreUndoneInTheWidget) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        QString typed;
        std::string expected;
    };
    // Typing "cd" after "ab" is cut at three characters to "abc". A character outside the box's
    // character set is dropped while é stays. A locked box takes nothing.
    const Case cases[] = {
        {"beyond the maximum length", [this] { c2.setText("ab"); }, "cd", "abc"},
        {"a character Windows-1252 lacks", [] {}, QString::fromUtf8("x\u0142\u00e9"), "x\u00e9"},
        {"a locked box", [this] { c2.setLocked(true); }, "zz", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share c2, so it is unlocked and emptied each time; the last case leaves it
        // locked, which the final check uses.
        c2.setLocked(false);
        c2.setText("");
        c.setUp();
        click(edit(c2));
        // Moves the cursor to the end without selecting, so typing appends.
        edit(c2)->end(false);
        type(c.typed);
        EXPECT_EQ(c2.text(), c.expected);
        EXPECT_EQ(edit(c2)->text(), QString::fromStdString(c.expected));
    }
    EXPECT_TRUE(edit(c2)->isReadOnly());
}

// "toolong" is over c2's three-character maximum and is refused whole, not cut; "N45" fits.
TEST_F(Mirroring, PastingIsAnEditLikeTyping) {
    click(edit(c2));
    QApplication::clipboard()->setText("toolong");
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit(c2)->text(), "");
    QApplication::clipboard()->setText("N45");
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(c2.text(), "N45");
    EXPECT_EQ(edit(c2)->text(), "N45");
}

TEST_F(Mirroring, TheUisChangesReachTheWidgetsAtOnce) {
    QRect beside = edit(b)->geometry();
    a.setText("ui text");
    EXPECT_EQ(edit(a)->text(), "ui text");
    a.setVisible(false);
    EXPECT_TRUE(edit(a)->isHidden());
    // processEvents lets the layout run; the hidden box keeps its space, so b does not move.
    QApplication::processEvents();
    EXPECT_EQ(edit(b)->geometry(), beside) << "hiding a box moved its neighbour";
    a.setVisible(true);
    EXPECT_FALSE(edit(a)->isHidden());
    b.setEnabled(false);
    EXPECT_FALSE(edit(b)->isEnabled());
    b.setLocked(true);
    EXPECT_TRUE(edit(b)->isReadOnly());
    b.setAlignment(ui::Align::Right);
    EXPECT_TRUE(edit(b)->alignment() & Qt::AlignRight);
    b.setTooltip("degrees");
    EXPECT_EQ(edit(b)->toolTip(), "degrees");
    // The ui's CRLF shows as one newline in the widget.
    notes.setText("one\r\ntwo");
    EXPECT_EQ(at<QPlainTextEdit>(notes)->toPlainText(), "one\ntwo");
    group.setCaption("&Reply");
    EXPECT_EQ(at<QGroupBox>(group)->title(), "&Reply");
    // The caption reaches Qt unchanged; Qt shows "&&" as a literal ampersand.
    ok.setCaption("&Done && close");
    EXPECT_EQ(at<QPushButton>(ok)->text(), "&Done && close");
    w.setTitle("Renamed");
    EXPECT_EQ(view()->windowTitle(), "Renamed");

    // Options: the ui clears the others of the group.
    no.setValue(true);
    // Setting yes clears no in the ui and in the widget.
    yes.setValue(true);
    EXPECT_TRUE(at<QRadioButton>(yes)->isChecked());
    EXPECT_FALSE(at<QRadioButton>(no)->isChecked());
    // Clearing the only checked option must also uncheck its radio button, which an exclusive Qt
    // group would keep checked.
    yes.setValue(false);
    EXPECT_FALSE(at<QRadioButton>(yes)->isChecked()) << "Qt kept its group's last option";

    // A list: entries, the picked one, and its own text kept apart.
    auto* combo = at<QComboBox>(list);
    list.addItem("East");
    EXPECT_EQ(combo->count(), 3);
    // The combo's edit text is kept apart from the picked index: after setText and
    // setSelectedIndex(2) the index is 2, but the text stays "typed".
    list.setText("typed");
    list.setSelectedIndex(2);
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(combo->currentText(), "typed");
    list.clear();
    EXPECT_EQ(combo->count(), 0);
    EXPECT_EQ(combo->currentText(), "");
}

TEST_F(Mirroring, QtsFocusFollowsTheUisFocus) {
    w.setFocus(b);
    EXPECT_EQ(QApplication::focusWidget(), edit(b));
    w.setFocus(ok);
    EXPECT_EQ(QApplication::focusWidget(), at<QPushButton>(ok));
    // The focused control goes away: the ui moves on, Qt follows.
    ok.setVisible(false);
    EXPECT_EQ(w.focused(), &a);
    EXPECT_EQ(QApplication::focusWidget(), edit(a));
}

TEST_F(Mirroring, AfterABoxQtsFocusIsBackOnTheUisControl) {
    w.setFocus(b);
    // While the box is up the hook moves Qt's focus to ok; afterwards focus is on b again, and no
    // leave event has fired.
    whileBoxShown = [this] { at<QPushButton>(ok)->setFocus(Qt::ActiveWindowFocusReason); };
    app.messageBox({"Value must be numerical"});
    EXPECT_EQ(w.focused(), &b);
    EXPECT_EQ(QApplication::focusWidget(), edit(b));
    EXPECT_TRUE(leaves().empty());
}

TEST_F(Mirroring, AFieldThatRefusesToBeLeftKeepsQtsFocus) {
    edit(b)->setText("kept");
    b.setText("kept");
    // The first leave of a shows a box and sends focus back to a. The log shows "leave A", then
    // "leave B" as focus comes back from b.
    a.onLeave = [this] {
        log.push_back("leave A");
        if (!a.text().empty()) return;
        app.messageBox({"A is needed"});
        w.setFocus(a);
    };
    // While the box is up Qt moves its focus by itself; that is no leave.
    whileBoxShown = [this] { at<QPlainTextEdit>(notes)->setFocus(Qt::ActiveWindowFocusReason); };
    log.clear();
    // The click lands near b's left edge. A cursor still at 4, the end of "kept", shows the
    // refused click did not move it.
    clickAt(edit(b), QPoint(3, edit(b)->height() / 2));
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(w.focused(), &a);
    EXPECT_EQ(QApplication::focusWidget(), edit(a));
    EXPECT_EQ(edit(b)->cursorPosition(), 4) << "the refused click placed the cursor";
    EXPECT_EQ(leaves(), (Log{"leave A", "leave B"}));

    // Keys go to the box the ui holds focused.
    type("x");
    EXPECT_EQ(a.text(), "x");
    EXPECT_EQ(b.text(), "kept");
    click(edit(b));
    EXPECT_EQ(w.focused(), &b);
    EXPECT_EQ(QApplication::focusWidget(), edit(b));
}

TEST_F(Mirroring, TabAndEnterInAMultiLineBox) {
    w.setFocus(notes);
    type("one");
    // In a multi-line box Return adds a line, stored in the ui as CRLF, while Tab leaves the box.
    key(Qt::Key_Return);
    type("two");
    EXPECT_EQ(notes.text(), "one\r\ntwo");
    key(Qt::Key_Tab);
    // Tab from notes passes the label where and lands on list.
    EXPECT_EQ(w.focused(), &list);
    EXPECT_EQ(notes.text(), "one\r\ntwo") << "Tab went into the box";
    EXPECT_EQ(QApplication::focusWidget(), at<QComboBox>(list));
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w.focused(), &notes);
    // Tab into a box selects its whole text, in the ui and in the widget.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    key(Qt::Key_Tab);
    EXPECT_TRUE(notes.wholeTextSelected());
    // QTextCursor::selectedText gives U+2029 as the paragraph separator in place of a newline.
    EXPECT_EQ(at<QPlainTextEdit>(notes)->textCursor().selectedText(),
              QString("one") + QChar(0x2029) + "two");
}

TEST_F(Mirroring, PickingFromAListGoesToTheUi) {
    auto* combo = at<QComboBox>(list);
    click(combo->lineEdit());
    EXPECT_EQ(w.focused(), &list);
    log.clear();
    // Each Down in the focused list picks the next entry and logs exactly one change.
    key(Qt::Key_Down);
    EXPECT_EQ(list.selectedIndex(), 0);
    EXPECT_EQ(list.text(), "North");
    EXPECT_EQ(log, (Log{"change List North"}));
    key(Qt::Key_Down);
    EXPECT_EQ(list.text(), "South");
    // Typing an entry's text and Enter is no pick.
    type("North");
    key(Qt::Key_Return);
    EXPECT_EQ(list.selectedIndex(), -1);
    EXPECT_EQ(combo->currentText(), "North");
    // Nor is leaving the list with such a text.
    click(edit(a));
    EXPECT_EQ(list.selectedIndex(), -1);
    EXPECT_EQ(combo->currentIndex(), -1);
    // The wheel picks only in the list the ui holds focused, even where Qt's
    // focus went by itself.
    w.setFocus(a);
    // Qt's focus moved to the combo without the ui knowing; the ui still holds a, so the wheel
    // must not pick. An angle delta of -120 is one notch down.
    combo->setFocus();
    QWheelEvent wheel(QPointF(5, 5), combo->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &wheel);
    EXPECT_EQ(list.selectedIndex(), -1);
    EXPECT_EQ(combo->currentText(), "North");
    EXPECT_EQ(w.focused(), &a);
}

TEST_F(Mirroring, AColumnHeaderStandsOverItsColumns) {
    // The header's labels are named "Header.0" to "Header.2", and each one's x must match its
    // cell's x.
    auto* table0 = view()->findChild<QLabel*>("Header.0");
    auto* table1 = view()->findChild<QLabel*>("Header.1");
    auto* table2 = view()->findChild<QLabel*>("Header.2");
    ASSERT_TRUE(table0 && table1 && table2);
    EXPECT_EQ(table0->text(), "Name");
    EXPECT_EQ(table1->text(), "Lat");
    EXPECT_EQ(table2->text(), "Long  deg");
    EXPECT_EQ(table0->x(), edit(c0)->x());
    EXPECT_EQ(table1->x(), edit(c1)->x());
    EXPECT_EQ(table2->x(), edit(c2)->x());
    // A caption with fewer words empties the unused labels; hiding the header hides all of them.
    header.setCaption("Nom  Lat");
    EXPECT_EQ(table0->text(), "Nom");
    EXPECT_EQ(table1->text(), "Lat");
    EXPECT_EQ(table2->text(), "");
    header.setVisible(false);
    EXPECT_TRUE(table2->isHidden());
}

TEST_F(Mirroring, AccessKeysOfFramesAndButtons) {
    int clicks = 0;
    ok.onClick = [&] { ++clicks; };
    w.setFocus(b);
    // Alt+K belongs to "O&K": it clicks ok once and gives it Qt's focus.
    key(Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(QApplication::focusWidget(), at<QPushButton>(ok));
    // A label's key leads to the next control in tab order.
    key(Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(w.focused(), &list);
    EXPECT_EQ(QApplication::focusWidget(), at<QComboBox>(list));
    // So does a frame's: here to its first option, which the key clicks.
    key(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(w.focused(), &yes);
    EXPECT_EQ(QApplication::focusWidget(), at<QRadioButton>(yes));
    key(Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(no.value());
    EXPECT_FALSE(yes.value());
    // A key no control answers does nothing, even in a box.
    w.setFocus(b);
    // Alt+Z matches no control: focus stays on b and no 'z' is typed.
    key(Qt::Key_Z, Qt::AltModifier);
    EXPECT_EQ(w.focused(), &b);
    EXPECT_EQ(edit(b)->text(), "");
}

TEST_F(Mirroring, AWindowClosedByItsOwnButtonGoesAwayQuietly) {
    // Closing from inside the button's own click: the box shown afterwards is still recorded.
    ok.onClick = [this] {
        w.close();
        app.messageBox({"closed"});
    };
    QPointer<qt::FormWindow> before = view();
    click(at<QPushButton>(ok));
    EXPECT_TRUE(w.isClosed());
    EXPECT_EQ(boxes.size(), 1u);
    // The window is hidden and unbound from the ui at once, but deleted only when DeferredDelete
    // events run; QPointer goes null on deletion.
    ASSERT_FALSE(before.isNull());
    EXPECT_FALSE(before->isVisible());
    EXPECT_EQ(before->uiWindow(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(before.isNull());
    EXPECT_EQ(host.windowOf(w), nullptr);
}

} // namespace
