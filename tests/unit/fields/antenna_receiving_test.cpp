// The receiving rows of T11 (rows 1 to 5) and the receiving points of T12
// (rows 1 to 6): coordinates at their bounds in every row, the latitude seconds
// of row 1 tested as they are typed, and T11's site and country with the
// multipoint blank rule.
#include "leave_outcome.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vek::test {
namespace {

using common::NoticeType;

const std::string kNumerical = "Value must be numerical";
const std::string kLong = "Value must be between [0,180]";
const std::string kLat = "Value must be between [0,90]";
const std::string kMinSec = "Value must be between [0,59]";
const std::string kMultipoint = "5a and 5b should be blank with option Multipoint";

// The same cases in every row of a form; the latitude seconds of row 1 have no
// leave rule and are left out.
std::vector<FieldCase> everyRow(int rows) {
    std::vector<FieldCase> cases;
    for (int n = 1; n <= rows; ++n) {
        const std::string r = std::to_string(n);
        const std::vector<FieldCase> row{
            {"RDeg" + r, "180", "180", ""},
            {"RDeg" + r, "7", "7", ""},
            {"RDeg" + r, "181", "181", kLong},
            {"RDeg" + r, "-1", "-1", kLong},
            {"RDeg" + r, "1a", "1a", kNumerical},
            // No 16-bit whole number to test.
            {"RDeg" + r, "9e9", "9e9", kNumerical},
            {"RMin" + r, "59", "59", ""},
            {"RMin" + r, "07", "07", ""},
            {"RMin" + r, "60", "60", kMinSec},
            {"RMin" + r, "ab", "ab", kNumerical},
            {"Rsec" + r, ".5", ".5", ""},
            {"Rsec" + r, "60", "60", kMinSec},
            {"REW" + r, "w", "W", ""},
            {"REW" + r, "x", "X", "Value can only be E or W"},
            {"RLdeg" + r, "90", "90", ""},
            {"RLdeg" + r, "91", "91", kLat},
            {"RLMin" + r, "60", "60", kMinSec},
            {"RLsec" + r, "75", "75", kMinSec},
            {"RNS" + r, "s", "S", ""},
            {"RNS" + r, "q", "Q", "Value can only be N or S"},
            {"RNS" + r, "", "", ""},
        };
        for (const FieldCase& c : row)
            if (c.field != "RLsec1") cases.push_back(c);
    }
    return cases;
}

TEST(ReceivingRows, CoordinatesAtTheirBoundsInEveryRow) {
    checkFields({NoticeType::T11}, everyRow(5));
    checkFields({NoticeType::T12}, everyRow(6));
}

TEST(ReceivingRows, MessagesAreEnglishInEveryLanguage) {
    for (NoticeType type : kBothForms) {
        SCOPED_TRACE(common::typeText(type));
        EXPECT_EQ(leave(type, "F", "RMin2", "60"), refused("RMin2", boxOf(type, kMinSec), "60"));
        EXPECT_EQ(leave(type, "S", "REW3", "x"),
                  refused("REW3", boxOf(type, "Value can only be E or W"), "X"));
    }
}

class FirstLatitudeSeconds : public NoticeRulesFixture,
                             public ::testing::TestWithParam<NoticeType> {
protected:
    void key(int code) { window().operatorKey(static_cast<char32_t>(code)); }
};

TEST_P(FirstLatitudeSeconds, AreTestedAtEveryChangeAndNotWhenLeft) {
    const NoticeType kind = GetParam();
    open(kind);
    focus("RLsec1");
    type("45");
    EXPECT_TRUE(seen().empty());
    // Refused at the key that makes the text wrong; the operator stays.
    type("75");
    EXPECT_EQ(seen(), refusal(boxOf(kind, kMinSec)));
    EXPECT_EQ(text("RLsec1"), "75");
    EXPECT_EQ(focused(), "RLsec1");
    key(8);
    EXPECT_TRUE(seen().empty());
    EXPECT_EQ(text("RLsec1"), "7");
    type("x");
    EXPECT_EQ(seen(), refusal(boxOf(kind, kNumerical)));
    // Leaving checks nothing: a refused text goes on.
    type("75");
    seen();
    focus(kElsewhere);
    EXPECT_TRUE(seen().empty());
    EXPECT_EQ(text("RLsec1"), "75");
    EXPECT_EQ(focused(), kElsewhere);
    // Reset empties it silently.
    click("New");
    EXPECT_TRUE(seen().empty());
    EXPECT_EQ(text("RLsec1"), "");
}

INSTANTIATE_TEST_SUITE_P(Forms, FirstLatitudeSeconds, ::testing::ValuesIn(kBothForms), formName);

TEST(ReceivingRows, T11SiteAndCountryWithoutMultipoint) {
    checkFields({NoticeType::T11}, {
                                       {"Rsite3", "Hill 7, north", "Hill 7, north", ""},
                                       {"Rctry1", "fr", "FR", ""},
                                       {"Rctry1", "f1", "F1", "Value must have only characters"},
                                       {"Rctry4", " ", " ", ""},
                                       {"Rctry2", "", "", ""},
                                   });
}

// MULTIPOINT selected as the box is left, before its rule runs: the order of a
// platform that sets a clicked option first. Here a click on the option moves
// the focus, and so runs the rule, before it selects the option.
Outcome leaveUnderMultipoint(const std::string& language, const std::string& field,
                             const std::string& typed) {
    NoticeRulesFixture f;
    f.open(NoticeType::T11, language);
    f.focus(field);
    f.type(typed);
    f.seen();
    f.form->option("multipt").setValue(true);
    f.focus(kElsewhere);
    return {f.seen(), f.focused(), f.text(field)};
}

TEST(ReceivingRows, T11SiteAndCountryStayBlankUnderMultipoint) {
    for (int n = 1; n <= 5; ++n) {
        const std::string r = std::to_string(n);
        for (const std::string& box : {"Rsite" + r, "Rctry" + r}) {
            for (const char* language : {"E", "F"}) {
                SCOPED_TRACE(box + " " + language);
                // A plain English box, unlike T11's other refusals; the digit
                // test of the country does not run.
                EXPECT_EQ(leaveUnderMultipoint(language, box, "f1"),
                          (Outcome{refusal("none|(app)|" + kMultipoint), "RDeg" + r, ""}));
            }
        }
        EXPECT_EQ(leaveUnderMultipoint("E", "Rsite" + r, ""), accepted(""));
    }
}

TEST(ReceivingRows, T11TabFromASiteUnderMultipointClearsTheCountryToo) {
    NoticeRulesFixture f;
    f.open(NoticeType::T11);
    f.enter("Rctry2", "abc");
    f.focus("Rsite2");
    f.type("Lake");
    f.seen();
    f.form->option("multipt").setValue(true);
    // The site's refusal takes the operator away from the country, whose own
    // leave rule then refuses its text in turn.
    f.tab();
    EXPECT_EQ(f.seen(), (std::vector<std::string>{"beep", "box none|(app)|" + kMultipoint, "beep",
                                                  "box none|(app)|" + kMultipoint}));
    EXPECT_EQ(f.text("Rsite2"), "");
    EXPECT_EQ(f.text("Rctry2"), "");
    EXPECT_EQ(f.focused(), "RDeg2");
}

} // namespace
} // namespace vek::test
