// The frequency family of the four forms: frequencies, unit letters, the station
// class and the natures of service with the refusal mark between them,
// bandwidth, emission, T11's class of operation, deviation and dispersal, and
// the hours.
#include "leave_outcome.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace vek::test {
namespace {

using common::NoticeType;

// The cases of the fields named in t11Only are checked on T11 alone.
void checkOnEveryForm(const std::vector<FieldCase>& cases,
                      const std::vector<std::string>& t11Only) {
    checkFields({NoticeType::T11}, cases);
    std::vector<FieldCase> everywhere;
    for (const FieldCase& c : cases)
        if (std::find(t11Only.begin(), t11Only.end(), c.field) == t11Only.end())
            everywhere.push_back(c);
    checkFields({NoticeType::T12, NoticeType::T13, NoticeType::T14}, everywhere);
}

TEST(FrequencyFields, NumbersMustBeNumericAndStayAsTyped) {
    const std::string numerical = "Value must be numerical";
    std::vector<FieldCase> cases;
    for (const char* field : {"freq", "freqCarr", "freqDev", "engDisp"}) {
        // No range and no 16-bit reading: any finite number passes as typed.
        for (const char* good : {"7.5", "1e5", "-3", " 12 ", "9e9", "40000", ".5"})
            cases.push_back({field, good, good, ""});
        for (const char* bad : {"1.2.3", "abc", " ", "12,5", "1d5", "&H10", "12a", "-", "1e999"})
            cases.push_back({field, bad, bad, numerical});
        cases.push_back({field, "", "", ""});
    }
    checkOnEveryForm(cases, {"freqDev", "engDisp"});
}

TEST(FrequencyFields, UnitLettersAreUpperCasedAndMustBeKMOrG) {
    const std::string unit = "Value can only be k, M or G ";
    std::vector<FieldCase> cases;
    for (const char* field : {"Units1", "Units2"}) {
        for (const char* good : {"k", "K", "m", "g"})
            cases.push_back(
                {field, good, std::string(1, static_cast<char>(std::toupper(*good))), ""});
        cases.push_back({field, "x", "X", unit});
        cases.push_back({field, " ", " ", unit});
        cases.push_back({field, "", "", ""});
    }
    checkOnEveryForm(cases, {});
}

TEST(FrequencyFields, NaturesBandwidthAndEmissionAreUpperCased) {
    const std::string letters = "Value must have only characters";
    const std::vector<FieldCase> cases = {
        {"natSrv1", "cv", "CV", ""}, {"natSrv1", "c1", "C1", letters}, {"natSrv1", " ", " ", ""},
        {"natSrv2", "cv", "CV", ""}, {"natSrv2", "C1", "C1", letters}, {"natSrv2", "", "", ""},
        {"natSrv2", "é-", "É-", ""}, {"bdwdth", "16k0", "16K0", ""},   {"bdwdth", " ", " ", ""},
        {"emi", "f3e", "F3E", ""},   {"emi", "9?x", "9?X", ""},
    };
    checkOnEveryForm(cases, {});
}

TEST(FrequencyFields, HoursAreOneToFourDigitsFrom0000To2400) {
    const std::string numerical = "Value must be numerical";
    const std::string range = "Value must be between 0000 and 2400";
    std::vector<FieldCase> cases;
    for (const char* field : {"ophhFr", "ophhTo"}) {
        // The minutes are not tested: 0975 is the number 975.
        for (const char* good : {"0000", "0830", "2400", "0", "0975", "800"})
            cases.push_back({field, good, good, ""});
        for (const char* bad : {"8:30", "ab", " ", "12ab", "-"})
            cases.push_back({field, bad, bad, numerical});
        // Beyond what the 16-bit reading holds: refused as no number, never a crash.
        for (const char* huge : {"9e9", "9e99", "1e10"})
            cases.push_back({field, huge, huge, numerical});
        // Numbers the writer could not lay out as hh:mm, in range or not.
        for (const char* bad : {"2401", "-1", "12.5", "1e3", " 800", "+800"})
            cases.push_back({field, bad, bad, range});
    }
    checkOnEveryForm(cases, {});
}

TEST(FrequencyFields, T11ClassOfOperationFollowsTheLanguage) {
    EXPECT_EQ(leave(NoticeType::T11, "E", "clsOp", "b"), accepted("B"));
    EXPECT_EQ(leave(NoticeType::T11, "F", "clsOp", ""), accepted(""));
    struct Language {
        std::string code;
        std::string box;
    };
    const Language languages[] = {
        {"E", "exclamation|Error|Value can only be A, B or C"},
        {"F", "exclamation|Erreur|La valeur doit être A, B ou C"},
        // No Spanish text of its own: the English one rather than an empty box.
        {"S", "exclamation|Error|Value can only be A, B or C"},
        {"X", "exclamation|Error|Value can only be A, B or C"},
    };
    for (const Language& l : languages) {
        SCOPED_TRACE(l.code);
        EXPECT_EQ(leave(NoticeType::T11, l.code, "clsOp", "d"), refused("clsOp", l.box, "D"));
        EXPECT_EQ(leave(NoticeType::T11, l.code, "clsOp", " "), refused("clsOp", l.box, " "));
    }
}

TEST(FrequencyFields, OtherRefusalsSpeakEnglishInEveryLanguage) {
    for (NoticeType type : kAllForms) {
        for (const char* language : {"F", "S"}) {
            SCOPED_TRACE(trace(type, language, "", ""));
            EXPECT_EQ(leave(type, language, "freq", "abc"),
                      refused("freq", boxOf(type, "Value must be numerical"), "abc"));
            EXPECT_EQ(leave(type, language, "Units1", "x"),
                      refused("Units1", boxOf(type, "Value can only be k, M or G "), "X"));
            EXPECT_EQ(leave(type, language, "natSrv2", "1"),
                      refused("natSrv2", boxOf(type, "Value must have only characters"), "1"));
            EXPECT_EQ(
                leave(type, language, "ophhTo", "2401"),
                refused("ophhTo", boxOf(type, "Value must be between 0000 and 2400"), "2401"));
        }
    }
    EXPECT_EQ(leave(NoticeType::T11, "F", "stnCls", "fb").seen,
              std::vector<std::string>{"box exclamation|Error|Only value permitted for T11 "
                                       "notices is FX"});
}

// The station class and the first nature of service after it.
class StationClass : public ::testing::Test {
protected:
    NoticeRulesFixture f;
    std::string stnClsMark() {
        if (f.form->type() == NoticeType::T12)
            return f.form->combo("stnCls").markValue == 0 ? "refused" : "accepted";
        return f.alignment("stnCls") == ui::Align::Right    ? "refused"
               : f.alignment("stnCls") == ui::Align::Center ? "accepted"
                                                            : "other";
    }
};

const std::string kOnlyFX = "exclamation|Error|Only value permitted for T11 notices is FX";
const std::string kT12Letters = "none|(app)|Value must have only characters";

TEST_F(StationClass, T11AcceptsFXOrNothingAndEmptiesAnythingElseWithoutABeep) {
    f.open(NoticeType::T11);
    EXPECT_EQ(f.text("stnCls"), "FX");
    EXPECT_EQ(stnClsMark(), "accepted");

    f.focus("stnCls");
    f.type("fx");
    f.focus(kElsewhere);
    EXPECT_TRUE(f.seen().empty());
    EXPECT_EQ(f.text("stnCls"), "FX");

    f.focus("stnCls");
    f.type("fb");
    f.focus(kElsewhere);
    EXPECT_EQ(f.seen(), std::vector<std::string>{"box " + kOnlyFX});
    EXPECT_EQ(f.focused(), "stnCls");
    EXPECT_EQ(f.text("stnCls"), "");
    EXPECT_EQ(stnClsMark(), "refused");

    // The emptied class is accepted when left again, and the mark with it.
    f.focus(kElsewhere);
    EXPECT_TRUE(f.seen().empty());
    EXPECT_EQ(f.focused(), kElsewhere);
    EXPECT_EQ(stnClsMark(), "accepted");
}

TEST_F(StationClass, T11RefusalMetByTabStaysOnTheClass) {
    f.open(NoticeType::T11);
    f.focus("stnCls");
    f.type("FB");
    f.tab();
    EXPECT_EQ(f.seen(), std::vector<std::string>{"box " + kOnlyFX});
    EXPECT_EQ(f.focused(), "stnCls");
    EXPECT_EQ(f.text("stnCls"), "");
    EXPECT_EQ(stnClsMark(), "accepted");

    // Now the reader runs its own rule: empty, it passes the second nature.
    f.tab();
    EXPECT_EQ(f.focused(), "natSrv1");
    f.tab();
    EXPECT_TRUE(f.seen().empty());
    EXPECT_EQ(f.focused(), "bdwdth");
}

TEST_F(StationClass, T11ReaderDoesNotRunItsRuleWhenItSendsTheOperatorBack) {
    f.open(NoticeType::T11);
    f.form->setText("natSrv1", "a1");
    f.focus("stnCls");
    f.type("FB");
    f.tab();
    EXPECT_EQ(f.seen(), std::vector<std::string>{"box " + kOnlyFX});
    EXPECT_EQ(f.focused(), "stnCls");
    // Neither upper-cased nor refused for its digit this time.
    EXPECT_EQ(f.text("natSrv1"), "a1");
}

TEST_F(StationClass, T12KeepsARefusedClassAndSendsTheOperatorBackOnce) {
    f.open(NoticeType::T12);
    EXPECT_EQ(f.text("stnCls"), "");
    EXPECT_EQ(stnClsMark(), "accepted");

    f.focus("stnCls");
    f.type("f1");
    f.tab();
    EXPECT_EQ(f.seen(), refusal(kT12Letters));
    EXPECT_EQ(f.focused(), "stnCls");
    EXPECT_EQ(f.text("stnCls"), "F1");
    EXPECT_EQ(stnClsMark(), "accepted");

    // Any class of letters passes, listed or not.
    for (const char* typed : {"fb", "xy", "a b"}) {
        SCOPED_TRACE(typed);
        f.focus("stnCls");
        f.type(typed);
        f.focus(kElsewhere);
        EXPECT_TRUE(f.seen().empty());
        EXPECT_EQ(f.focused(), kElsewhere);
    }
    EXPECT_EQ(f.text("stnCls"), "A B");
}

TEST_F(StationClass, T12RefusalLeftTowardsAnotherFieldIsForgottenOnceCorrected) {
    f.open(NoticeType::T12);
    f.focus("stnCls");
    f.type("F1");
    f.focus("emi");
    EXPECT_EQ(f.seen(), refusal(kT12Letters));
    EXPECT_EQ(f.focused(), "stnCls");
    EXPECT_EQ(stnClsMark(), "refused");

    // Emptying the class is an acceptance: the reader is not sent back later.
    f.type("");
    f.tab();
    EXPECT_EQ(stnClsMark(), "accepted");
    EXPECT_EQ(f.focused(), "natSrv1");
    f.tab();
    EXPECT_TRUE(f.seen().empty());
    EXPECT_EQ(f.focused(), "bdwdth");
}

TEST_F(StationClass, StaleRefusalSendsTheReaderBackOnceThenItsRuleRuns) {
    // A mark left refused by some other way of leaving (here set directly) is
    // met once by the reader, whatever way the reader is left.
    f.open(NoticeType::T12);
    f.form->combo("stnCls").markValue = 0;
    f.focus("natSrv1");
    f.type("n1");
    f.focus(kElsewhere);
    EXPECT_TRUE(f.seen().empty());
    EXPECT_EQ(f.focused(), "stnCls");
    EXPECT_EQ(f.text("natSrv1"), "n1");
    EXPECT_EQ(stnClsMark(), "accepted");

    f.focus("natSrv1");
    f.focus(kElsewhere);
    EXPECT_EQ(f.seen(), refusal(kT12Letters));
    EXPECT_EQ(f.focused(), "natSrv1");
    EXPECT_EQ(f.text("natSrv1"), "N1");
}

TEST_F(StationClass, EmptyFirstNatureGoesToTheBandwidthWhicheverWayItIsLeft) {
    for (NoticeType type : kAllForms) {
        SCOPED_TRACE(std::string(common::typeText(type)));
        NoticeRulesFixture g;
        g.open(type);
        g.focus("natSrv1");
        g.tab();
        EXPECT_EQ(g.focused(), "bdwdth");
        EXPECT_EQ(g.text("natSrv2"), "");

        // Shift+Tab: the class takes the focus for a moment and runs its own rule.
        g.form->setText("stnCls", "fx");
        g.focus("natSrv1");
        g.backtab();
        EXPECT_EQ(g.focused(), "bdwdth");
        EXPECT_EQ(g.text("stnCls"), "FX");

        g.focus("natSrv1");
        g.click("Next");
        EXPECT_EQ(g.focused(), "bdwdth");
        EXPECT_TRUE(g.seen().empty());
    }
}

// T13 and T14 keep the class in a text box whose alignment shows the mark:
// left until first left, right-aligned while refused, centred once accepted.
class TextBoxStationClass : public StationClass, public ::testing::WithParamInterface<NoticeType> {
protected:
    void SetUp() override { f.open(GetParam()); }
};

TEST_P(TextBoxStationClass, ARefusalMetByTabShowsOneBoxAndLeavesTheReaderUntouched) {
    EXPECT_EQ(f.alignment("stnCls"), ui::Align::Left);
    f.form->setText("natSrv1", "a1");
    f.focus("stnCls");
    f.type("f1");
    f.tab();
    EXPECT_EQ(f.seen(), refusal(kT12Letters));
    EXPECT_EQ(f.focused(), "stnCls");
    EXPECT_EQ(f.text("stnCls"), "F1");
    // The reader found the mark, cleared it and sent the operator back, its own
    // text neither upper-cased nor tested.
    EXPECT_EQ(stnClsMark(), "accepted");
    EXPECT_EQ(f.text("natSrv1"), "a1");

    // With an empty reader, whose jump would carry the operator to the bandwidth.
    f.form->setText("natSrv1", "");
    f.tab();
    EXPECT_EQ(f.seen(), refusal(kT12Letters));
    EXPECT_EQ(f.focused(), "stnCls");
}

TEST_P(TextBoxStationClass, AnAcceptedClassIsCentredAndTheReaderRunsItsRule) {
    f.focus("stnCls");
    f.type("fx");
    f.tab();
    EXPECT_EQ(f.text("stnCls"), "FX");
    EXPECT_EQ(stnClsMark(), "accepted");
    EXPECT_EQ(f.focused(), "natSrv1");
    f.tab();
    EXPECT_EQ(f.focused(), "bdwdth");
    EXPECT_TRUE(f.seen().empty());
}

TEST_P(TextBoxStationClass, ARefusalLeftBackwardsStaysMarkedUntilTheClassIsEmptied) {
    f.focus("stnCls");
    f.type("F1");
    f.backtab();
    EXPECT_EQ(f.seen(), refusal(kT12Letters));
    EXPECT_EQ(f.focused(), "stnCls");
    EXPECT_EQ(stnClsMark(), "refused");

    // Emptied and left: not refused, so the reader tests itself later.
    f.type("");
    f.tab();
    EXPECT_EQ(stnClsMark(), "accepted");
    EXPECT_EQ(f.focused(), "natSrv1");
    f.type("n1");
    f.tab();
    EXPECT_EQ(f.seen(), refusal(kT12Letters));
    EXPECT_EQ(f.focused(), "natSrv1");
    EXPECT_EQ(f.text("natSrv1"), "N1");
}

TEST_P(TextBoxStationClass, AStaleMarkOutlivesClearingAndSendsTheReaderBackOnce) {
    // A mark left refused (set directly here) outlives the clearing of the notice.
    f.form->box("stnCls").setAlignment(ui::Align::Right);
    f.click("New");
    EXPECT_EQ(stnClsMark(), "refused");
    f.focus("natSrv1");
    f.type("n1");
    f.focus(kElsewhere);
    EXPECT_TRUE(f.seen().empty());
    EXPECT_EQ(f.focused(), "stnCls");
    EXPECT_EQ(f.text("natSrv1"), "n1");
    EXPECT_EQ(stnClsMark(), "accepted");
}

INSTANTIATE_TEST_SUITE_P(Forms, TextBoxStationClass,
                         ::testing::Values(NoticeType::T13, NoticeType::T14), formName);

} // namespace
} // namespace vek::test
