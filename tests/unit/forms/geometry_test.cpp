// The area geometry options of the forms that have them (T11: point or multipoint
// station columns; T12: zones, points or circle; T13: circle or zones), and T14,
// which has none.
#include "forms/form_cases.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vek;
using namespace vek::test;

namespace {

// Runs for each form case, with c() giving the current case; its geometry maps each option name to
// the set of boxes that option hides.
class AreaGeometry : public FormCaseTest {
protected:
    // Lists option names in the iteration order of c().geometry, both to build click sequences and
    // to check which option is selected.
    std::vector<std::string> options() const {
        std::vector<std::string> names;
        for (const auto& [option, hides] : c().geometry)
            names.push_back(option);
        return names;
    }

    // Every box an option hides or must leave alone.
    Names filled() const {
        // Starts from the boxes the geometry must leave alone and merges in each option's hidden
        // set, so the result covers every box any option touches.
        Names names = c().geometryKept;
        for (const auto& [option, hides] : c().geometry)
            names = with(names, hides);
        return names;
    }
};

// Every sequence of clicks on the options, from none up to four clicks.
std::vector<std::vector<std::string>> clickSequences(const std::vector<std::string>& options,
                                                     std::size_t longest) {
    // Breadth-first build: the list starts with the empty sequence, and each entry gets one
    // extension per option. The loop re-reads all.size(), so new entries are extended too. With 3
    // options and longest 4 this yields 1+3+9+27+81 = 121 sequences.
    std::vector<std::vector<std::string>> all = {{}};
    for (std::size_t from = 0; from < all.size(); ++from) {
        // Sequences already at full length are kept but not extended, which is what ends the loop.
        if (all[from].size() == longest) continue;
        for (const auto& option : options) {
            auto next = all[from];
            next.push_back(option);
            all.push_back(next);
        }
    }
    return all;
}

TEST_P(AreaGeometry, TheLastOptionChosenHidesItsGroupsAndShowsTheRestKeepingEveryText) {
    const Names boxes = filled();
    // Guards against a case with no boxes, which would let the checks below pass on nothing.
    ASSERT_FALSE(boxes.empty());
    for (const auto& clicks : clickSequences(options(), 4)) {
        std::string trace = "clicks:";
        for (const auto& click : clicks)
            trace += " " + click;
        SCOPED_TRACE(trace);
        // A fresh fixture per sequence, so clicks from one sequence never reach the next.
        FormFixture fixture;
        auto& form = open(fixture);
        for (const auto& name : boxes)
            form.setText(name, "1");
        for (const auto& name : c().lists)
            form.combo(name).addItem("collected");
        for (const auto& click : clicks)
            fixture.click(click);

        Names expected = c().hiddenAtStart;
        // Only the last click counts: for clicks A then B, expected is hiddenAtStart plus what B
        // hides, so boxes hidden by A must be shown again.
        if (!clicks.empty()) expected = with(expected, c().geometry.at(clicks.back()));
        EXPECT_EQ(hiddenControls(fixture.window()), expected);
        for (const auto& name : boxes) {
            // A box must be shown exactly when it is not in the expected hidden set.
            EXPECT_EQ(fixture.control(name).shown(), !expected.count(name)) << name;
            EXPECT_EQ(fixture.text(name), "1") << name;
        }
        for (const auto& name : c().lists)
            EXPECT_EQ(form.combo(name).items(), std::vector<std::string>{"collected"}) << name;
        for (const auto& label : c().geometryLabels)
            EXPECT_TRUE(fixture.control(label).shown()) << label;
        // With no clicks, no option may read as selected.
        for (const auto& option : options())
            EXPECT_EQ(form.selected(option), !clicks.empty() && clicks.back() == option) << option;
    }
}

TEST_P(AreaGeometry, TheOptionsAreTheOnesOfTheGeometryFrame) {
    open();
    // Asserted first so the at() below cannot throw on a case without Frame6.
    ASSERT_TRUE(c().optionGroups.count("Frame6"));
    Names names;
    for (const auto& option : options())
        names.insert(option);
    EXPECT_EQ(names, c().optionGroups.at("Frame6"));
}

TEST_P(AreaGeometry, TheLineUnderThePowerRowIsAGreyLineOfTheAntennaSection) {
    open();
    const ui::Control& line = f.control("LineAntenna");
    EXPECT_EQ(line.kind(), ui::Kind::Line);
    EXPECT_TRUE(under(line, "Frame2"));
    EXPECT_TRUE(line.shown());
    EXPECT_EQ(line.look.background, forms::kLightGrey);
}

// caseName gives each instance its test name.
INSTANTIATE_TEST_SUITE_P(Forms, AreaGeometry, ::testing::Values(kT11, kT12, kT13), caseName);

// T14 has no geometry entries and none of the geometry controls. Calling the visibility rule
// anyway must leave each control visible exactly when hiddenAtStart lists it as not hidden.
TEST(T14Geometry, TheFormHasNoGeometryAndTheRuleLeavesItAlone) {
    EXPECT_TRUE(kT14.geometry.empty());
    FormFixture f;
    auto& form = f.open(NoticeType::T14, "E", {});
    for (const char* name : {"Frame6", "Tcircle", "zone", "Rcircle", "multipt", "Rpoint", "Rzone1",
                             "RCDeg", "LineAntenna"})
        EXPECT_EQ(f.window().find(name), nullptr) << name;
    // Called directly, because T14 has no option to click that would trigger it.
    form.setVisibilityByGeometry();
    for (ui::Control* ctl : f.window().controls())
        EXPECT_EQ(ctl->visible(), !kT14.hiddenAtStart.count(ctl->name())) << ctl->name();
}

} // namespace
