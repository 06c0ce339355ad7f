// The date fields of the four forms: day and month ranges, the year length and
// year windows against the clock, the message boxes by form and language, and
// the refusal mark that the year of bringing into use of T11 and T12 leaves for
// the call sign.
#include "leave_outcome.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vek::test {
namespace {

using common::NoticeType;

const std::string kT11Day = "exclamation|Error|Value should be between [1,31]";
const std::string kT11Month = "exclamation|Error|Value should be between [1,12]";
const std::string kT11Length = "exclamation|Error|The year must be entered as YYYY";
const std::string kT11NoticeYear = "exclamation|Error|Invalid year in date of notice";
const std::string kUseYear = "exclamation|Error|Invalid year in date of bringing to use (2c)";
const std::string kT12Day = "none|(app)|Value should be between 1 and 31 ";
const std::string kT12Month = "none|(app)|Value should be between 1 and 12 ";
const std::string kT12Length = "none|(app)|The year must be entered as YYYY";
const std::string kT12NoticeYear = "none|(app)|Value should be between 1900 and 2500 ";

// A date case names its form: the T11 and T12 tables are mixed.
struct Case {
    NoticeType type;
    std::string field;
    std::string typed;
    std::string box; // "" when accepted; otherwise ICON|TITLE|TEXT
};

// The host's clock is in 2026 for every case below.
void checkCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // Only the year of bringing into use of T11 and T12 empties a refused text.
        const bool emptied = !c.box.empty() && c.field == "dUseYY" &&
                             (c.type == NoticeType::T11 || c.type == NoticeType::T12);
        checkFields({c.type}, {{c.field, c.typed, emptied ? "" : c.typed, c.box}});
    }
}

TEST(DateFields, DaysAndMonthsAreDigitsInRange) {
    std::vector<Case> cases;
    for (NoticeType type : {NoticeType::T11, NoticeType::T12}) {
        const bool t11 = type == NoticeType::T11;
        for (const char* day : {"dNtcDD", "dUseDD"}) {
            const std::string range = t11 ? kT11Day : kT12Day;
            for (const char* good : {"1", "31", "07"})
                cases.push_back({type, day, good, ""});
            // A part that is not digits alone would be written to the file as typed.
            for (const char* bad : {"0", "32", "-1", "3a", "ab", " 5", "5 ", "1.", "+5"})
                cases.push_back({type, day, bad, range});
        }
        for (const char* month : {"dNtcMM", "dUseMM"}) {
            const std::string range = t11 ? kT11Month : kT12Month;
            for (const char* good : {"1", "12", "02"})
                cases.push_back({type, month, good, ""});
            for (const char* bad : {"0", "13", "99", "1a", "  "})
                cases.push_back({type, month, bad, range});
        }
    }
    checkCases(cases);
}

TEST(DateFields, YearsNeedFourDigitsInTheirWindow) {
    // Clock in 2026: T11's year of notice 2024..2027, the year of bringing into
    // use (and T12's year of notice) 1950..2028.
    std::vector<Case> cases;
    for (const char* good : {"2024", "2025", "2026", "2027"})
        cases.push_back({NoticeType::T11, "dNtcYY", good, ""});
    for (const char* bad : {"2023", "2028"})
        cases.push_back({NoticeType::T11, "dNtcYY", bad, kT11NoticeYear});
    for (const char* good : {"1950", "2028"}) {
        cases.push_back({NoticeType::T12, "dNtcYY", good, ""});
        cases.push_back({NoticeType::T11, "dUseYY", good, ""});
        cases.push_back({NoticeType::T12, "dUseYY", good, ""});
    }
    for (const char* bad : {"1949", "2029", "0000"}) {
        cases.push_back({NoticeType::T12, "dNtcYY", bad, kT12NoticeYear});
        cases.push_back({NoticeType::T11, "dUseYY", bad, kUseYear});
        cases.push_back({NoticeType::T12, "dUseYY", bad, kUseYear});
    }
    // The length comes first; then anything but four digits gets the range message:
    // numbers beyond the 16-bit range, and 2e03, which would read as 2000. T12's
    // year of bringing into use shows T11's box.
    for (const char* shortYear : {"05", "200", "1"}) {
        cases.push_back({NoticeType::T11, "dNtcYY", shortYear, kT11Length});
        cases.push_back({NoticeType::T12, "dNtcYY", shortYear, kT12Length});
        cases.push_back({NoticeType::T11, "dUseYY", shortYear, kT11Length});
        cases.push_back({NoticeType::T12, "dUseYY", shortYear, kT11Length});
    }
    for (const char* odd : {"ab12", "9e99", "4e04", "2e03", " 202", "202 ", "2.02"}) {
        cases.push_back({NoticeType::T11, "dNtcYY", odd, kT11NoticeYear});
        cases.push_back({NoticeType::T12, "dNtcYY", odd, kT12NoticeYear});
        cases.push_back({NoticeType::T11, "dUseYY", odd, kUseYear});
        cases.push_back({NoticeType::T12, "dUseYY", odd, kUseYear});
    }
    checkCases(cases);
}

TEST(DateFields, YearWindowsFollowTheClockAtEachLeave) {
    NoticeRulesFixture f;
    f.host.clock.year = 2026;
    f.open(NoticeType::T11);
    f.focus("dNtcYY");
    f.type("2028");
    f.focus("stateID");
    EXPECT_EQ(f.seen(), refusal(kT11NoticeYear));
    // New Year's Day passes while the box is on screen: the next leave uses 2027.
    f.host.clock.year = 2027;
    f.focus("stateID");
    EXPECT_TRUE(f.seen().empty());
    EXPECT_EQ(f.focused(), "stateID");
}

TEST(DateFields, MessagesFollowTheLanguageWhereTheFormSaysSo) {
    struct LanguageCase {
        NoticeType type;
        std::string language;
        std::string field;
        std::string typed;
        std::string box;
    };
    const LanguageCase cases[] = {
        {NoticeType::T11, "F", "dNtcMM", "13",
         "exclamation|Erreur|La valeur doit être entre [1,12]"},
        {NoticeType::T11, "F", "dUseDD", "32",
         "exclamation|Erreur|La valeur doit être entre [1,31]"},
        {NoticeType::T11, "F", "dNtcYY", "1999",
         "exclamation|Erreur|Invalid year in date of notice"},
        {NoticeType::T11, "F", "dNtcYY", "99",
         "exclamation|Erreur|L'année doit avoir ce format YYYY"},
        // Without a Spanish text the box says it in English.
        {NoticeType::T11, "S", "dNtcDD", "0", "exclamation|Error|Value should be between [1,31]"},
        {NoticeType::T11, "S", "dUseMM", "0", "exclamation|Error|Value should be between [1,12]"},
        {NoticeType::T11, "S", "dUseYY", "99", "exclamation|Error|Indicar año con formato YYYY"},
        {NoticeType::T11, "X", "dNtcDD", "0", kT11Day},
        // T12 speaks English in plain boxes, but for the year of bringing into use.
        {NoticeType::T12, "F", "dNtcDD", "0", kT12Day},
        {NoticeType::T12, "S", "dUseMM", "0", kT12Month},
        {NoticeType::T12, "F", "dNtcYY", "99", kT12Length},
        {NoticeType::T12, "S", "dNtcYY", "1949", kT12NoticeYear},
        {NoticeType::T12, "F", "dUseYY", "99",
         "exclamation|Erreur|L'année doit avoir ce format YYYY"},
        {NoticeType::T12, "S", "dUseYY", "99", "exclamation|Error|Indicar año con formato YYYY"},
        {NoticeType::T12, "F", "dUseYY", "1949",
         "exclamation|Erreur|Invalid year in date of bringing to use (2c)"},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(std::string(common::typeText(c.type)) + " " + c.language + " " + c.field);
        NoticeRulesFixture f;
        f.host.clock.year = 2026;
        f.open(c.type, c.language);
        f.focus(c.field);
        f.type(c.typed);
        f.seen();
        f.focus(kElsewhere);
        EXPECT_EQ(f.seen(), refusal(c.box));
    }
}

// T13 and T14: T12's plain boxes for every part, and a refused year of bringing
// into use keeps its text like the others.
TEST(DateFields, T13AndT14PartsAreDigitsInRangeInPlainBoxes) {
    std::vector<Case> cases;
    for (NoticeType type : {NoticeType::T13, NoticeType::T14}) {
        for (const char* day : {"dNtcDD", "dUseDD"}) {
            for (const char* good : {"1", "31", "07", "29"})
                cases.push_back({type, day, good, ""});
            // 7A would reach the file as typed; A7 reads 0.
            for (const char* bad : {"0", "32", "7A", "A7", " 5", "-1"})
                cases.push_back({type, day, bad, kT12Day});
        }
        for (const char* month : {"dNtcMM", "dUseMM"}) {
            for (const char* good : {"1", "12", "02"})
                cases.push_back({type, month, good, ""});
            for (const char* bad : {"0", "13", "1a", "  "})
                cases.push_back({type, month, bad, kT12Month});
        }
        for (const char* year : {"dNtcYY", "dUseYY"}) {
            // Clock in 2026: 1950..2028.
            for (const char* good : {"1950", "2026", "2028"})
                cases.push_back({type, year, good, ""});
            for (const char* shortYear : {"05", "200", "1"})
                cases.push_back({type, year, shortYear, kT12Length});
            for (const char* bad : {"1949", "2029", "ABCD", "9e99", "2e03", " 202", "2.02"})
                cases.push_back({type, year, bad, kT12NoticeYear});
        }
    }
    checkCases(cases);
}

TEST(DateFields, T13AndT14SpeakEnglishInEveryLanguageAndMarkNothing) {
    for (NoticeType type : {NoticeType::T13, NoticeType::T14}) {
        for (const char* language : {"F", "S"}) {
            SCOPED_TRACE(std::string(common::typeText(type)) + " " + language);
            NoticeRulesFixture f;
            f.host.clock.year = 2026;
            f.open(type, language);
            f.focus("dUseMM");
            f.type("13");
            f.tab();
            EXPECT_EQ(f.seen(), refusal(kT12Month));
            f.type("");
            f.tab();
            f.type("1949");
            f.tab();
            EXPECT_EQ(f.seen(), refusal(kT12NoticeYear));
            EXPECT_EQ(f.focused(), "dUseYY");
            EXPECT_EQ(f.text("dUseYY"), "1949");
            EXPECT_EQ(f.alignment("dUseYY"), ui::Align::Left);
            f.type("99");
            f.backtab();
            EXPECT_EQ(f.seen(), refusal(kT12Length));
            EXPECT_EQ(f.alignment("dUseYY"), ui::Align::Left);
        }
    }
}

class UseYearMark : public ::testing::TestWithParam<NoticeType> {
protected:
    void SetUp() override {
        f.host.clock.year = 2026;
        f.open(GetParam());
    }
    NoticeRulesFixture f;
};

TEST_P(UseYearMark, ARefusalMetByTabKeepsTheOperatorOnTheYear) {
    for (const std::string callSign : {"", "ab"}) {
        SCOPED_TRACE("callSign1 \"" + callSign + "\"");
        f.form->setText("callSign1", callSign);
        f.focus("dUseYY");
        f.type("1949");
        f.seen();
        f.tab();
        // One message; the call sign neither moves on to stateID nor changes.
        EXPECT_EQ(f.seen(), refusal(kUseYear));
        EXPECT_EQ(f.focused(), "dUseYY");
        EXPECT_EQ(f.text("dUseYY"), "");
        EXPECT_EQ(f.text("callSign1"), callSign);
        EXPECT_EQ(f.alignment("dUseYY"), ui::Align::Center);
        // The next time the call sign is left, its own rule runs.
        f.tab();
        f.tab();
        EXPECT_EQ(f.text("callSign1"), callSign == "" ? "" : "AB");
        EXPECT_EQ(f.focused(), callSign == "" ? "stateID" : "callSign2");
        EXPECT_TRUE(f.seen().empty());
    }
}

TEST_P(UseYearMark, ARefusalLeftBackwardsStaysMarkedUntilCorrected) {
    f.focus("dUseYY");
    f.type("20");
    f.seen();
    f.backtab();
    EXPECT_EQ(f.seen(), refusal(kT11Length));
    EXPECT_EQ(f.focused(), "dUseYY");
    EXPECT_EQ(f.alignment("dUseYY"), ui::Align::Right);
    // The corrected year clears the mark, so the call sign runs its own rule.
    f.type("2020");
    f.tab();
    EXPECT_EQ(f.alignment("dUseYY"), ui::Align::Center);
    EXPECT_EQ(f.focused(), "callSign1");
    f.tab();
    EXPECT_EQ(f.focused(), "stateID");
    EXPECT_TRUE(f.seen().empty());
}

TEST_P(UseYearMark, AnEmptyYearClearsTheMarkToo) {
    f.focus("dUseYY");
    f.type("1949");
    f.focus("siteName");
    EXPECT_EQ(f.seen(), refusal(kUseYear));
    EXPECT_EQ(f.alignment("dUseYY"), ui::Align::Right);
    f.focus("siteName");
    EXPECT_EQ(f.alignment("dUseYY"), ui::Align::Center);
    f.focus("callSign1");
    f.focus("siteName");
    EXPECT_EQ(f.focused(), "stateID");
}

INSTANTIATE_TEST_SUITE_P(Forms, UseYearMark, ::testing::Values(NoticeType::T11, NoticeType::T12),
                         formName);

} // namespace
} // namespace vek::test
