// The antenna and rotation fields of T11, T12 and T14: directivity, the gain
// type (emptied when refused in T11 and T12), the rotation mark, T11's
// polarization, the numbers without range, and T11's three boxes that follow
// the language.
#include "leave_outcome.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vek::test {
namespace {

using common::NoticeType;

// The shared English refusal for every numeric box.
const std::string kNumerical = "Value must be numerical";

// Each row gives the box, what is typed, what the box shows afterwards and the expected message,
// which is empty when nothing is refused. Letters are upper-cased even when refused, so "x" shows
// "X".
TEST(AntennaFields, LettersAreUpperCasedAndChecked) {
    const std::string direction = "Value can only be ND or D";
    const std::string rotation = "Value can only be R";
    checkFields({NoticeType::T11, NoticeType::T12}, {
                                                        {"antDir", "nd", "ND", ""},
                                                        {"antDir", "d", "D", ""},
                                                        {"antDir", "x", "X", direction},
                                                        {"antDir", "n", "N", direction},
                                                        {"antDir", "DN", "DN", direction},
                                                        {"antDir", "", "", ""},
                                                        {"rot", "r", "R", ""},
                                                        {"rot", "y", "Y", rotation},
                                                        {"rot", " ", " ", rotation},
                                                        {"rot", "", "", ""},
                                                    });
}

// A blank counts as refused here, and every refused gain type leaves the box empty.
TEST(AntennaFields, ARefusedGainTypeIsEmptiedInT11AndT12) {
    const std::string gain = "Value can only be I or D";
    checkFields({NoticeType::T11, NoticeType::T12}, {
                                                        {"gainType", "i", "I", ""},
                                                        {"gainType", "d", "D", ""},
                                                        // The operator is back in an empty box.
                                                        {"gainType", "v", "", gain},
                                                        {"gainType", " ", "", gain},
                                                        {"gainType", "", "", ""},
                                                    });
}

// T14 accepts only D, and it keeps a refused entry upper-cased in the box instead of emptying it.
TEST(AntennaFields, T14KnowsTheGainTypeDAloneAndKeepsARefusedOne) {
    // The box has no length limit: DD can be typed, and is refused too.
    checkFields({NoticeType::T14}, {
                                       {"gainType", "d", "D", ""},
                                       {"gainType", "i", "I", "Value can only be D"},
                                       {"gainType", "dd", "DD", "Value can only be D"},
                                       {"gainType", "", "", ""},
                                       {"gainMax", "-3.5", "-3.5", ""},
                                       {"gainMax", "1O", "1O", kNumerical},
                                   });
}

// Each of the six boxes accepts negative numbers, values above 360, decimals, exponents and empty
// text. Each refuses letters, a lone blank and a bare minus.
TEST(AntennaFields, NumbersHaveNoRange) {
    std::vector<FieldCase> cases;
    for (const char* field : {"azmMax", "beamwdth", "elev", "gainMax", "max_fr", "max_to"}) {
        for (const char* good : {"-5", "370", "1.5", "1e3", ""})
            cases.push_back({field, good, good, ""});
        // The letter O, not a zero.
        for (const char* bad : {"1O", "abc", " ", "-"})
            cases.push_back({field, bad, bad, kNumerical});
    }
    // Beyond any number, where the box is long enough to hold it.
    for (const char* field : {"azmMax", "max_fr", "max_to"})
        cases.push_back({field, "1e999", "1e999", kNumerical});
    checkFields({NoticeType::T11, NoticeType::T12}, cases);
}

// No input is refused: the letters are upper-cased and the rest is kept as typed.
TEST(AntennaFields, T11PolarizationIsUpperCasedAndNeverRefused) {
    checkFields({NoticeType::T11}, {
                                       {"polar", "hv", "HV", ""},
                                       {"polar", "1?", "1?", ""},
                                       {"polar", " ", " ", ""},
                                   });
}

// The leave result for each case must equal refused(field, box text, shown text). Each box text
// joins icon, title and message with "|". Only antDir, azmMax and beamwdth change title and
// message with the language.
TEST(AntennaFields, T11DirectivityAzimuthAndBeamwidthFollowTheLanguage) {
    struct Case {
        std::string language;
        std::string field;
        std::string typed;
        std::string shown;
        std::string box;
    };
    const std::vector<Case> cases{
        {"F", "antDir", "x", "X", "exclamation|Erreur|La valeur doit être ND ou D"},
        {"F", "azmMax", "a", "a", "exclamation|Erreur|La valeur doit être numerique"},
        {"F", "beamwdth", "a", "a", "exclamation|Erreur|La valeur doit être numerique"},
        {"S", "antDir", "x", "X", "exclamation|Error|El valor solo puede ser ND o D"},
        {"S", "azmMax", "a", "a", "exclamation|Error|El valor debe ser numérico"},
        {"E", "antDir", "x", "X", "exclamation|Error|Value can only be ND or D"},
        {"E", "beamwdth", "a", "a", "exclamation|Error|" + kNumerical},
        // The other boxes speak English under the title "Error" whatever the language.
        {"F", "elev", "a", "a", "exclamation|Error|" + kNumerical},
        {"F", "gainMax", "a", "a", "exclamation|Error|" + kNumerical},
        {"F", "max_fr", "a", "a", "exclamation|Error|" + kNumerical},
        {"S", "max_to", "a", "a", "exclamation|Error|" + kNumerical},
        {"F", "gainType", "v", "", "exclamation|Error|Value can only be I or D"},
        {"F", "rot", "y", "Y", "exclamation|Error|Value can only be R"},
    };
    for (const Case& c : cases) {
        // The trace names type, language, box and typed text, so a failing row can be found among
        // many.
        SCOPED_TRACE(trace(NoticeType::T11, c.language, c.field, c.typed));
        EXPECT_EQ(leave(NoticeType::T11, c.language, c.field, c.typed),
                  refused(c.field, c.box, c.shown));
    }
    // T12 shows its plain English box in every language.
    EXPECT_EQ(leave(NoticeType::T12, "F", "antDir", "x"),
              refused("antDir", "none|(app)|Value can only be ND or D", "X"));
    EXPECT_EQ(leave(NoticeType::T12, "F", "azmMax", "a"),
              refused("azmMax", "none|(app)|" + kNumerical, "a"));
}

} // namespace
} // namespace vek::test
