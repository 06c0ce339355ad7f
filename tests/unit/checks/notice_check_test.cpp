// The notice check as the save command sees it: an empty notice, a notice
// without intent, the hand-over by intent, and the antenna line.
#include "check_fixture.hpp"

#include <gtest/gtest.h>

namespace vek::test {
namespace {

// The boxes that make a notice of the screen.
const std::vector<std::string> kNoticeBoxes{"freq", "trgFreq", "trgadmRefID", "admRefID",
                                            "deg",  "min",     "sec",         "EW1",
                                            "Ldeg", "LMin",    "Lsec",        "NS1"};

// The antenna boxes that count, and some that do not, per type.
const PerType<std::vector<std::string>> kAntennaKeys{{
    {"pwrtype", "antDir", "pwrant", "radiated"},
    {"pwrtype", "antDir", "pwrant", "radiated"},
    {"pwrtype", "pwrant", "radiated"},
    {"pwrtype", "pwrant", "radiated"},
}};
const PerType<std::vector<std::string>> kOtherAntennaBoxes{{
    {"gainMax", "beamwdth", "rot", "pwr_eiv", "Rsite1", "RDeg1", "REW1"},
    {"gainMax", "beamwdth", "pwr_eiv", "REW1", "Rzone1", "Rradius", "RCEW"},
    {"pwr_eiv", "Rzone1", "Rradius", "RCEW"},
    {"gainMax", "pwr_eiv"},
}};

// Each test below runs once per notice type, T11 to T14, through the instantiation at the end of
// the file; type() reads that parameter.
class NoticeCheck : public ::testing::TestWithParam<NoticeType> {
protected:
    NoticeType type() const { return GetParam(); }
    // T13 and T14 have no directivity box, so their column lists three keys where T11 and T12 list
    // four.
    const std::vector<std::string>& antennaKeys() const { return kAntennaKeys[column(type())]; }
};

// The twelve boxes alone decide whether a notice exists: with all of them emptied, everything else
// of a complete notice still typed is not enough.
TEST_P(NoticeCheck, ANoticeWithNothingInItsTwelveBoxesIsEmptyAndSaysNothing) {
    // "" stands for no intent, which is tried before each of the four intents.
    const char* const intents[] = {"", "Int_Add", "Int_Mod", "Int_Sup", "Int_Wdraw"};
    for (const char* intent : intents) {
        SCOPED_TRACE(std::string("intent \"") + intent + "\"");
        CheckFixture f;
        f.open(type());
        // Everything else of a complete notice stays: class, emission,
        // dates, site, antenna.
        f.fillComplete();
        for (const auto& name : kNoticeBoxes)
            f.blank(name);
        if (*intent != '\0') f.choose(intent);
        // The empty verdict comes before the intent test, so even with an intent chosen an empty
        // notice is not judged.
        EXPECT_EQ(checks::missingKeys(*f.form), kNothingEntered);
        // The check answers through its result alone: the host receives nothing to take and no
        // boxes.
        EXPECT_TRUE(f.host.take().empty());
        EXPECT_TRUE(f.host.boxes.empty());
    }
}

TEST_P(NoticeCheck, AnyOfTheTwelveBoxesAloneMakesANotice) {
    for (const auto& name : kNoticeBoxes) {
        SCOPED_TRACE(name);
        CheckFixture f;
        f.open(type());
        // One blank is enough, because emptiness is judged on the text as typed, not on trimmed
        // text.
        f.form->setText(name, " "); // blanks are text
        // A fresh form has no intent chosen, so any non-empty notice stops at NoIntent.
        EXPECT_EQ(checks::missingKeys(*f.form), kNoIntent);
    }
}

// What the operator is told is the save command's (save_test.cpp): the check
// only says that no intent is chosen.
TEST_P(NoticeCheck, ANoticeWithoutIntentCannotBeJudged) {
    for (const char* language : {"E", "F", "S"}) {
        SCOPED_TRACE(language);
        CheckFixture f;
        f.open(type(), language);
        f.fillComplete();
        // The check's NoIntent verdict is the same in every language.
        EXPECT_EQ(checks::missingKeys(*f.form), kNoIntent);
        EXPECT_TRUE(f.host.take().empty());
        EXPECT_TRUE(f.host.boxes.empty());

        // Once an intent is chosen the notice is judged afresh.
        f.choose("Int_Add");
        // The same form is judged complete once Int_Add is chosen, since missingKeys reads the
        // form again on each call.
        EXPECT_EQ(checks::missingKeys(*f.form), judged(""));
        EXPECT_TRUE(f.host.take().empty());
        EXPECT_TRUE(f.host.boxes.empty());
    }
}

TEST_P(NoticeCheck, AnAdditionWithoutAntennaGetsTheAntennaLineAlone) {
    for (const char* intent : {"Int_Add", "Int_Mod"}) {
        SCOPED_TRACE(intent);
        CheckFixture f;
        f.open(type());
        f.fillComplete();
        f.blank("pwrtype");
        f.choose(intent);
        // With nothing else missing, the antenna line stands without the heading;
        // missingAddModKeys reports nothing, so the line comes from missingKeys itself.
        EXPECT_EQ(checks::missingKeys(*f.form), judged(crlfLines({kAntennaLine})));
        EXPECT_EQ(checks::missingAddModKeys(*f.form), "");
    }
}

TEST_P(NoticeCheck, TheAntennaLineComesLastUnderTheHeading) {
    CheckFixture f;
    f.open(type());
    f.fillComplete();
    f.blank("pwrtype");
    f.blank("freq");
    f.blank("ophhTo");
    f.choose("Int_Mod");
    // T11 puts two blanks before the item number and writes "1a"; the other forms use one blank
    // and "1.a".
    const std::string frequency =
        type() == NoticeType::T11 ? "   Assigned Frequency  1a" : "   Assigned Frequency 1.a";
    const std::string hours =
        type() == NoticeType::T11 ? "   Hours of operation  10b" : "   Hours of operation 10b";
    // The heading comes first, then the frequency and hours lines, and the antenna line comes
    // last.
    EXPECT_EQ(checks::missingKeys(*f.form), judged(missing({frequency, hours, kAntennaLine})));
}

TEST_P(NoticeCheck, AnAntennaAddedForTheNoticeOrAKeyBoxOnScreenAnswersTheAntennaLine) {
    {
        SCOPED_TRACE("added with ADD");
        CheckFixture f;
        f.open(type());
        f.fillComplete();
        f.blank("pwrtype");
        // A pending antenna text answers the antenna line even though every antenna box is empty.
        f.form->state.pendingAntennaText = "<ANTENNA>\r\nt_pwr_type=X\r\n</ANTENNA>\r\n";
        f.choose("Int_Add");
        EXPECT_EQ(checks::missingKeys(*f.form), judged(""));
    }
    for (const auto& name : antennaKeys()) {
        SCOPED_TRACE(name + " on screen");
        CheckFixture f;
        f.open(type());
        f.fillComplete();
        f.blank("pwrtype");
        // A single blank in one key box is enough for isAntennaEmpty to answer false.
        f.form->setText(name, " ");
        f.choose("Int_Add");
        EXPECT_FALSE(checks::isAntennaEmpty(*f.form));
        EXPECT_EQ(checks::missingKeys(*f.form), judged(""));
    }
}

TEST_P(NoticeCheck, OtherAntennaAndAreaBoxesDoNotCountAsAnAntenna) {
    // On these forms the directivity box does not exist at all, which is why kAntennaKeys leaves
    // it out for them.
    if (type() == NoticeType::T13 || type() == NoticeType::T14) {
        CheckFixture f;
        f.open(type());
        EXPECT_FALSE(f.has("antDir")); // these forms have no directivity
    }
    for (const auto& name : kOtherAntennaBoxes[column(type())]) {
        SCOPED_TRACE(name);
        CheckFixture f;
        f.open(type());
        f.fillComplete();
        f.blank("pwrtype");
        // A "1" in a box that is not a key still leaves the antenna empty, so ADD gets the antenna
        // line alone.
        f.form->setText(name, "1");
        f.choose("Int_Add");
        EXPECT_TRUE(checks::isAntennaEmpty(*f.form));
        EXPECT_EQ(checks::missingKeys(*f.form), judged(crlfLines({kAntennaLine})));
    }
}

TEST_P(NoticeCheck, ASuppressionIsAnsweredBySupKeysAloneWithoutTheAntennaLine) {
    for (const char* intent : {"Int_Sup", "Int_Wdraw"}) {
        SCOPED_TRACE(intent);
        CheckFixture f;
        f.open(type());
        f.fillComplete();
        f.blank("pwrtype");
        f.choose(intent);
        // For these intents a missing antenna is never reported.
        EXPECT_EQ(checks::missingKeys(*f.form), judged(""));

        f.blank("bdwdth");
        // Once bdwdth is emptied, the result is exactly missingSupKeys' text: it is not empty, and
        // it has no antenna line.
        const checks::KeyCheck result = checks::missingKeys(*f.form);
        EXPECT_EQ(result, judged(checks::missingSupKeys(*f.form)));
        EXPECT_EQ(result.missing.find(kAntennaLine), std::string::npos);
        EXPECT_FALSE(result.missing.empty());
    }
}

// Each instance is named after typeText of its type.
INSTANTIATE_TEST_SUITE_P(Types, NoticeCheck, kAllTypes, typeName);

} // namespace
} // namespace vek::test
