// The power fields of the four forms: the letter sets of the type of power and
// of the radiated power's symbol, the two power ranges at their bounds with
// their error boxes, T11's power density, and English in every language.
#include "leave_outcome.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vek::test {
namespace {

using common::NoticeType;

// Copies kAllForms, T11 to T14, into a vector, the form list that checkFields takes.
const std::vector<NoticeType> kEvery(std::begin(kAllForms), std::end(kAllForms));
const std::string kNumerical = "Value must be numerical";
// The two ranges share their upper bound of +99 and differ only in the lower one: -60 for the
// antenna power, -30 for the radiated power.
const std::string kPowerRange = "Value must be between -60 and +99";
const std::string kRadiatedRange = "Value must be between -30 and +99";

TEST(PowerFields, TypeOfPowerIsXYOrZInEveryForm) {
    const std::string message = "Value can only be X Y or Z";
    // A lower-case letter shows upper-cased whether it passes or not, so "w" is refused as "W"; a
    // space or digit shows unchanged, and an empty box passes.
    checkFields(kEvery, {
                            {"pwrtype", "y", "Y", ""},
                            {"pwrtype", "X", "X", ""},
                            {"pwrtype", "z", "Z", ""},
                            {"pwrtype", "w", "W", message},
                            {"pwrtype", " ", " ", message},
                            {"pwrtype", "1", "1", message},
                            {"pwrtype", "", "", ""},
                        });
}

// The accepted symbols narrow from form to form: T11 takes E or I, T12 and T13 add V, and T14
// takes only E.
TEST(PowerFields, EachFormHasItsOwnSymbolsOfRadiatedPower) {
    checkFields({NoticeType::T11}, {
                                       {"pwr_eiv", "e", "E", ""},
                                       {"pwr_eiv", "i", "I", ""},
                                       {"pwr_eiv", "v", "V", "Value can only be E or I"},
                                       {"pwr_eiv", " ", " ", "Value can only be E or I"},
                                   });
    checkFields({NoticeType::T12, NoticeType::T13},
                {
                    {"pwr_eiv", "e", "E", ""},
                    {"pwr_eiv", "i", "I", ""},
                    {"pwr_eiv", "v", "V", ""},
                    {"pwr_eiv", "x", "X", "Value can only be E I or V"},
                });
    checkFields({NoticeType::T14}, {
                                       {"pwr_eiv", "e", "E", ""},
                                       {"pwr_eiv", "i", "I", "Value can only be E"},
                                       {"pwr_eiv", "v", "V", "Value can only be E"},
                                   });
    // Left empty, the symbol passes on all four forms.
    checkFields(kEvery, {{"pwr_eiv", "", "", ""}});
}

TEST(PowerFields, PowersLieInTheirRangesBothBoundsIncluded) {
    std::vector<FieldCase> cases;
    // An exponent, a leading space and a plus sign all count as numbers, and both bounds are
    // inside the range.
    for (const char* good : {"-60", "0", "12.5", "99", "99.0", "-6e1", " 5", "+99", ""})
        cases.push_back({"pwrant", good, good, ""});
    // A fraction is kept: 99.5 is above 99, -60.5 below -60.
    for (const char* bad : {"-61", "-60.5", "99.5", "100", "1e2", "-1e3", "99.01"})
        cases.push_back({"pwrant", bad, bad, kPowerRange, true});
    for (const char* good : {"-30", "99", "-29.9", "0"})
        cases.push_back({"radiated", good, good, ""});
    // The fifth member, true, asks for the Error box on every form, not only on T11, for each
    // out-of-range power; "1e2" is 100 and so out of range.
    for (const char* bad : {"-31", "-30.1", "99.5", "100"})
        cases.push_back({"radiated", bad, bad, kRadiatedRange, true});
    // Not a number: the form's own box, and no range message.
    for (const char* field : {"pwrant", "radiated"})
        for (const char* bad : {"abc", "1,5", "-", "1e999", "9e9e", " "})
            cases.push_back({field, bad, bad, kNumerical});
    // Besides the range cases, "1e999" is too large to be a number and " " alone is not one, while
    // " 5" passes.
    checkFields(kEvery, cases);
}

// No bound here: -500 and 1e5 pass, yet "1e999" is refused as not numerical.
TEST(PowerFields, T11PowerDensityIsAnyNumber) {
    checkFields({NoticeType::T11}, {
                                       {"pwrDens", "-500", "-500", ""},
                                       {"pwrDens", "1e5", "1e5", ""},
                                       {"pwrDens", "12.25", "12.25", ""},
                                       {"pwrDens", "x", "x", kNumerical},
                                       {"pwrDens", "1e999", "1e999", kNumerical},
                                       {"pwrDens", "", "", ""},
                                   });
}

// In French and Spanish the messages stay English; the type and antenna power use the form's own
// box, the radiated range the Error box.
TEST(PowerFields, MessagesAreEnglishInEveryLanguage) {
    for (NoticeType type : kAllForms) {
        for (const char* language : {"F", "S"}) {
            // Field and text stay blank in the trace because it covers all three checks of the
            // form and language.
            SCOPED_TRACE(trace(type, language, "", ""));
            EXPECT_EQ(leave(type, language, "pwrtype", "q"),
                      refused("pwrtype", boxOf(type, "Value can only be X Y or Z"), "Q"));
            EXPECT_EQ(leave(type, language, "pwrant", "abc"),
                      refused("pwrant", boxOf(type, kNumerical), "abc"));
            EXPECT_EQ(leave(type, language, "radiated", "-31"),
                      refused("radiated", "exclamation|Error|" + kRadiatedRange, "-31"));
        }
    }
}

} // namespace
} // namespace vek::test
