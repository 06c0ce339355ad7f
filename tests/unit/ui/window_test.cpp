// The event order the field rules are written for.
#include "support/stub_host.hpp"
#include "ui/application.hpp"
#include "ui/window.hpp"

#include <gtest/gtest.h>

using namespace vek;

namespace {

struct EventOrder : ::testing::Test {
    test::StubHost host;
    ui::Application app{host};
    ui::Window window{app, "W"};
    std::vector<std::string> log;

    ui::TextBox& box(const std::string& name, int tab) {
        auto& b = window.add<ui::TextBox>(name);
        b.setTabIndex(tab);
        b.onLeave = [this, name] { log.push_back("leave " + name); };
        b.onEnter = [this, name] { log.push_back("enter " + name); };
        return b;
    }

    void refuse(ui::TextBox& b) {
        app.beep();
        app.messageBox({"no"});
        window.setFocus(b);
    }
};

TEST_F(EventOrder, LeaveThenEnterRunAfterTheMoveAsEventsOfTheirOwn) {
    auto& a = box("a", 0);
    auto& b = box("b", 1);
    box("c", 2);
    window.show();
    log.clear();
    // a refuses: the focus goes back at once, b's leave runs after a's rule, and
    // b's enter (queued when the operator tabbed) is dropped.
    a.onLeave = [&] {
        log.push_back("leave a");
        EXPECT_EQ(window.focused(), &b);
        refuse(a);
        EXPECT_EQ(window.focused(), &a);
        log.push_back("a done");
    };
    window.operatorTab();
    EXPECT_EQ(window.focused(), &a);
    EXPECT_EQ(log, (std::vector<std::string>{"leave a", "a done", "leave b", "enter a"}));
}

TEST_F(EventOrder, MovesThatChangeNothing) {
    auto& a = box("a", 0);
    auto& hidden = box("hidden", 1);
    auto& disabled = box("disabled", 2);
    auto& label = window.add<ui::Label>("label");
    hidden.setVisible(false);
    disabled.setEnabled(false);
    window.show();
    log.clear();
    for (ui::Control* target : std::vector<ui::Control*>{&a, &hidden, &disabled, &label}) {
        window.setFocus(*target);
        window.operatorFocus(*target);
    }
    EXPECT_EQ(window.focused(), &a);
    EXPECT_TRUE(log.empty());
    // Tab skips what cannot take the focus and wraps round.
    window.operatorTab();
    EXPECT_EQ(window.focused(), &a);
}

TEST_F(EventOrder, AMessageBoxIsNoLeave) {
    auto& a = box("a", 0);
    box("b", 1);
    window.show();
    log.clear();
    app.messageBox({"hello"});
    EXPECT_EQ(window.focused(), &a);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventOrder, AClickMovesTheFocusFirstAndARefusalCancelsIt) {
    auto& a = box("a", 0);
    auto& button = window.add<ui::CommandButton>("go");
    button.setTabIndex(1);
    int clicks = 0;
    button.onClick = [&] { ++clicks; };
    window.show();

    a.onLeave = [&] { refuse(a); };
    window.operatorClick(button);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(window.focused(), &a);

    // A leave rule that moves the focus without a box does not stop the click.
    auto& other = box("other", 2);
    a.onLeave = [&] { window.setFocus(other); };
    window.operatorClick(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(window.focused(), &other);
}

TEST_F(EventOrder, OptionsOfOneFrameExcludeEachOtherAndAreSetByTheClick) {
    auto& frame = window.add<ui::Frame>("f");
    auto& x = frame.add<ui::OptionButton>("x");
    auto& y = frame.add<ui::OptionButton>("y");
    auto& elsewhere = window.add<ui::OptionButton>("z");
    x.setTabIndex(0);
    y.setTabIndex(1);
    elsewhere.setTabIndex(2);
    bool seenSelected = false;
    y.onClick = [&] { seenSelected = y.value(); };
    window.show();
    window.operatorClick(x);
    window.operatorClick(elsewhere);
    window.operatorClick(y);
    EXPECT_TRUE(seenSelected);
    EXPECT_FALSE(x.value());
    EXPECT_TRUE(y.value());
    EXPECT_TRUE(elsewhere.value());
}

TEST_F(EventOrder, KeysReachTheRuleBeforeTheBoxActs) {
    auto& a = box("a", 0);
    a.setMaxLength(3);
    std::vector<std::string> seen;
    a.onKeyPress = [&](int code) { seen.push_back(std::to_string(code) + ":" + a.text()); };
    int changes = 0;
    a.onChange = [&] { ++changes; };
    window.show();
    window.operatorType("abcd");
    EXPECT_EQ(a.text(), "abc"); // the box takes no fourth character
    EXPECT_EQ(seen, (std::vector<std::string>{"97:", "98:a", "99:ab", "100:abc"}));
    EXPECT_EQ(changes, 3);
    window.operatorKey(8);
    EXPECT_EQ(a.text(), "ab");
    window.operatorKey(13); // Enter does nothing to a one-line box
    EXPECT_EQ(a.text(), "ab");
    // Typing selects the whole text first; a character outside Windows-1252 is refused.
    window.operatorType("x\xCE\xA9y");
    EXPECT_EQ(a.text(), "xy");
    window.operatorType("");
    EXPECT_EQ(a.text(), "");
}

TEST_F(EventOrder, ChangeEventsComeWithTheProgramsWritesToo) {
    auto& a = box("a", 0);
    std::vector<std::string> seen;
    a.onChange = [&] { seen.push_back(a.text()); };
    auto& button = window.add<ui::CommandButton>("go");
    button.setTabIndex(1);
    button.onClick = [&] {
        a.setText("x");
        a.setText("x"); // no change, no event
        a.setText("");
        // The change rule runs after this handler, never inside it.
        EXPECT_TRUE(seen.empty());
    };
    window.show();
    window.operatorClick(button);
    EXPECT_EQ(seen, (std::vector<std::string>{"", ""}));
}

TEST_F(EventOrder, ComboBoxAsAValueList) {
    auto& combo = window.add<ui::ComboBox>("c");
    combo.setTabIndex(0);
    window.show();
    combo.addItem("A");
    combo.addItem("B");
    combo.addItem("C");
    EXPECT_EQ(combo.item(3), "");
    EXPECT_EQ(combo.item(-1), "");
    window.operatorPick(1);
    EXPECT_EQ(combo.text(), "B");
    EXPECT_EQ(combo.selectedIndex(), 1);
    // Picking selects the whole text, so Backspace empties it and the edit unpicks.
    window.operatorKey(8);
    EXPECT_EQ(combo.text(), "");
    EXPECT_EQ(combo.selectedIndex(), -1);
    window.operatorPick(2);
    combo.removeItem(0);
    EXPECT_EQ(combo.selectedIndex(), 1);
    EXPECT_EQ(combo.item(1), "C");
    combo.clear();
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.text(), "");
    EXPECT_EQ(combo.selectedIndex(), -1);
}

TEST_F(EventOrder, TwoFieldsRefusingInTurnStopAfterABoundedNumberOfBoxes) {
    auto& a = box("a", 0);
    auto& b = box("b", 1);
    a.onLeave = [&] { refuse(a); };
    b.onLeave = [&] { refuse(b); };
    window.show();
    window.operatorTab();
    EXPECT_EQ(host.boxes.size(), static_cast<std::size_t>(ui::Window::kMaxBoxesPerAction));
    // The operator can act again afterwards.
    a.onLeave = nullptr;
    b.onLeave = nullptr;
    window.operatorFocus(window.focused() == &a ? b : a);
}

TEST_F(EventOrder, HidingTheFocusedBoxMovesTheFocusOn) {
    auto& a = box("a", 0);
    auto& b = box("b", 1);
    window.show();
    log.clear();
    a.setVisible(false);
    EXPECT_EQ(window.focused(), &b);
    window.operatorTab(); // runs the queued events
    EXPECT_EQ(log, (std::vector<std::string>{"leave a", "enter b"}));
}

TEST_F(EventOrder, CloseMayBeCancelledAndClosingFromTheUnloadHandlerClosesOnce) {
    box("a", 0);
    window.show();
    int unloads = 0;
    bool cancel = true;
    window.onUnload = [&](bool& c) {
        ++unloads;
        c = cancel;
    };
    EXPECT_FALSE(window.operatorClose());
    EXPECT_FALSE(window.isClosed());
    cancel = false;
    window.onUnload = [&](bool&) {
        ++unloads;
        window.close();
    };
    EXPECT_TRUE(window.operatorClose());
    EXPECT_TRUE(window.isClosed());
    EXPECT_EQ(unloads, 2);
    auto events = host.take();
    EXPECT_EQ(std::count(events.begin(), events.end(), "closed W"), 1);
}

TEST_F(EventOrder, ACloseThatStandsForAClickLeavesTheFocusedBoxFirst) {
    auto& a = box("a", 0);
    auto& save = window.add<ui::CommandButton>("save");
    save.setTabIndex(1);
    bool saves = true;
    window.closeActsAs = [&]() -> ui::Control* { return saves ? &save : nullptr; };
    window.onUnload = [&](bool&) { log.push_back("unload"); };
    window.show();
    log.clear();

    // Refused on the way: no unload, the window stays open on the refused box.
    a.onLeave = [&] {
        log.push_back("leave a");
        refuse(a);
    };
    EXPECT_FALSE(window.operatorClose());
    EXPECT_FALSE(window.isClosed());
    EXPECT_EQ(window.focused(), &a);
    EXPECT_EQ(log, (std::vector<std::string>{"leave a", "enter a"}));

    // A close that saves nothing leaves nothing: no rule runs.
    saves = false;
    log.clear();
    window.onUnload = [&](bool& cancel) {
        log.push_back("unload");
        cancel = true;
    };
    EXPECT_FALSE(window.operatorClose());
    EXPECT_EQ(log, (std::vector<std::string>{"unload"}));
    EXPECT_EQ(window.focused(), &a);

    // Accepted: the rule has run before the unload, and the close goes on.
    saves = true;
    log.clear();
    a.onLeave = [&] { log.push_back("leave a"); };
    window.onUnload = [&](bool&) { log.push_back("unload"); };
    EXPECT_TRUE(window.operatorClose());
    EXPECT_EQ(log, (std::vector<std::string>{"leave a", "unload"}));
}

} // namespace
