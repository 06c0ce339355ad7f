// The identification fields: T11's reference move past the recorded assignment,
// the call sign of T11 and T12, and in every form the upper-cased codes and the
// numeric operating agencies.
#include "leave_outcome.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vek::test {
namespace {

using common::NoticeType;

// T11's box prefix; numerical() hands out the plain one for T12, T13 and T14.
const std::string kT11Numerical = "exclamation|Error|Value must be numerical";
const std::string kT12Numerical = "none|(app)|Value must be numerical";

TEST(ReferenceFields, T11ReferenceGoesToTheFrequencyUnlessARecordedAssignmentApplies) {
    // An empty intent means no intent button is clicked before the leave.
    struct Case {
        std::string intent; // "" for none chosen
        std::string focus;
    };
    // Add acts like no intent; Mod, Sup and Wdraw send the focus to the recorded assignment's
    // reference.
    const Case cases[] = {
        {"", "freq"},
        {"Int_Add", "freq"},
        {"Int_Mod", "trgadmRefID"},
        {"Int_Sup", "trgadmRefID"},
        {"Int_Wdraw", "trgadmRefID"},
    };
    for (const Case& c : cases) {
        // The move does not depend on the reference holding text.
        for (const std::string typed : {"", "ref-a1"}) {
            SCOPED_TRACE("intent \"" + c.intent + "\", admRefID \"" + typed + "\"");
            NoticeRulesFixture f;
            f.open(NoticeType::T11);
            if (!c.intent.empty()) f.click(c.intent);
            f.focus("admRefID");
            f.type(typed);
            // Clears the events so far, so the check below sees only those of the tab.
            f.seen();
            f.tab();
            // The entry guard of trgadmRefID never speaks: the focus has moved on
            // before its turn comes.
            EXPECT_TRUE(f.seen().empty());
            EXPECT_EQ(f.focused(), c.focus);
            // The move leaves the reference's text as typed.
            EXPECT_EQ(f.text("admRefID"), typed);
        }
    }
}

// Backtab and a focus move to another field go to the frequency too, not only tab.
TEST(ReferenceFields, T11ReferenceMovesOnEveryLeaveWithoutAnIntent) {
    NoticeRulesFixture f;
    f.open(NoticeType::T11);
    f.focus("admRefID");
    f.backtab();
    EXPECT_EQ(f.focused(), "freq");
    f.focus("admRefID");
    f.focus("siteName");
    EXPECT_EQ(f.focused(), "freq");
}

// With the Mod intent, T12's tab lands on trgadmRefID and the text stays as typed.
TEST(ReferenceFields, T12ReferenceHasNoRule) {
    NoticeRulesFixture f;
    f.open(NoticeType::T12);
    f.click("Int_Mod");
    f.focus("admRefID");
    f.type("ref-a1");
    f.tab();
    EXPECT_EQ(f.focused(), "trgadmRefID");
    EXPECT_EQ(f.text("admRefID"), "ref-a1");
}

// Each test opens the form given as parameter in SetUp; numerical() picks that form's numeric box.
class IdentificationFields : public ::testing::TestWithParam<NoticeType> {
protected:
    void SetUp() override { f.open(GetParam()); }
    std::string numerical() const {
        return GetParam() == NoticeType::T11 ? kT11Numerical : kT12Numerical;
    }
    NoticeRulesFixture f;
};

TEST_P(IdentificationFields, CodesAreUpperCasedAndNeverRefused) {
    struct Case {
        std::string field;
        std::string typed;
        std::string shown;
    };
    std::vector<Case> cases = {
        {"addr_cde", "ab", "AB"},
        {"addr_cde", "1", "1"},
    };
    // T13 names the station's site; T14's station is typical and has none.
    if (GetParam() != NoticeType::T14) {
        cases.push_back({"siteName", "north hill", "NORTH HILL"});
        cases.push_back({"siteName", " ", " "});
    }
    if (GetParam() == NoticeType::T11 || GetParam() == NoticeType::T12) {
        cases.push_back({"callSign1", "ab12", "AB12"});
        // Upper-casing reaches accented letters, é becoming É.
        cases.push_back({"callSign2", "xy 9é", "XY 9É"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field + " \"" + c.typed + "\"");
        f.focus(c.field);
        f.type(c.typed);
        f.focus(kElsewhere);
        EXPECT_EQ(f.focused(), kElsewhere);
        EXPECT_EQ(f.text(c.field), c.shown);
    }
    // No case in the loop gave a beep or a box.
    EXPECT_TRUE(f.seen().empty());
}

// Only T11 and T12 have call signs.
class CallSigns : public IdentificationFields {};

// A filled first call sign goes on to the second; an empty one passes over it to stateID.
TEST_P(CallSigns, CallSignGoesOnOrPastTheSecondOne) {
    f.focus("callSign1");
    f.type("ab12");
    f.tab();
    EXPECT_EQ(f.focused(), "callSign2");
    EXPECT_EQ(f.text("callSign1"), "AB12");
    f.focus("callSign1");
    f.type("");
    f.tab();
    EXPECT_EQ(f.focused(), "stateID");
    // An empty second call sign stays where the operator goes.
    f.focus("callSign2");
    f.tab();
    EXPECT_EQ(f.focused(), "stateID");
    EXPECT_TRUE(f.seen().empty());
}

TEST_P(IdentificationFields, AgenciesAreNumericAsTyped) {
    struct Case {
        std::string typed;
        bool accepted;
    };
    // "9e9" passes here because the agencies have no 16-bit reading; blanks around a number are
    // allowed, but "1d5", "&H1", "1,5" and "1e" are no numbers.
    const Case cases[] = {
        {"123", true},  {"1.5", true},  {"-12", true},  {"007", true}, {"9e9", true},
        {" 1 ", true},  {"12a", false}, {" ", false},   {"ab", false}, {"-", false},
        {"&H1", false}, {"1d5", false}, {"1,5", false}, {"1e", false},
    };
    for (const char* field : {"opAgcy1", "opAgcy2"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(field) + " \"" + c.typed + "\"");
            f.focus(field);
            f.type(c.typed);
            // Clears earlier events so the check sees only this leave's beep and box.
            f.seen();
            f.focus(kElsewhere);
            if (c.accepted) {
                EXPECT_TRUE(f.seen().empty());
                EXPECT_EQ(f.focused(), kElsewhere);
            } else {
                // A refusal gives a beep and then the box, and the focus stays on the field.
                EXPECT_EQ(f.seen(), refusal(numerical()));
                EXPECT_EQ(f.focused(), field);
            }
            // The text is kept as typed, accepted or refused.
            EXPECT_EQ(f.text(field), c.typed);
            // Sets a valid number directly, with no leave rule run, before the next case.
            f.form->setText(field, "1");
        }
    }
}

// An empty first agency sends tab past the second agency to addr_cde.
TEST_P(IdentificationFields, AnEmptyFirstAgencyPassesOverTheSecond) {
    f.focus("opAgcy1");
    f.tab();
    EXPECT_EQ(f.focused(), "addr_cde");
    // An empty second agency stays where the operator goes.
    f.focus("opAgcy2");
    f.tab();
    EXPECT_EQ(f.focused(), "addr_cde");
    f.focus("opAgcy2");
    f.focus(kElsewhere);
    EXPECT_EQ(f.focused(), kElsewhere);
    // Backwards too, once the coordination row before it holds an administration.
    f.form->setText("cAdm13", "B");
    f.focus("opAgcy1");
    // Backtab from the first agency also lands on addr_cde once cAdm13 holds text.
    f.backtab();
    EXPECT_EQ(f.focused(), "addr_cde");
    EXPECT_TRUE(f.seen().empty());
}

// Runs the identification tests on all four forms, naming each case by its form.
INSTANTIATE_TEST_SUITE_P(Forms, IdentificationFields, ::testing::ValuesIn(kAllForms), formName);
// The call sign tests run only on T11 and T12.
INSTANTIATE_TEST_SUITE_P(Forms, CallSigns, ::testing::Values(NoticeType::T11, NoticeType::T12),
                         formName);

TEST(ReferenceFields, T11AgencyRefusalIsEnglishInEveryLanguage) {
    for (const char* language : {"F", "S"}) {
        SCOPED_TRACE(language);
        NoticeRulesFixture f;
        f.open(NoticeType::T11, language);
        f.focus("opAgcy1");
        f.type("12a");
        f.seen();
        f.focus("stateID");
        // The refusal stays in English under French and Spanish, with T11's exclamation box.
        EXPECT_EQ(f.seen(), refusal(kT11Numerical));
    }
}

} // namespace
} // namespace vek::test
