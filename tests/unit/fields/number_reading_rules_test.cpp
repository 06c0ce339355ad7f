// The numeric test and the whole-number reading as the rules apply them: the
// fixed number format (sign, digits, one ".", E exponent, blanks around), halves
// to even at a range bound, and readings beyond 16 bits refused with the
// numeric message instead of ending the program.
#include "leave_outcome.hpp"

#include <gtest/gtest.h>

#include <string>

namespace vek::test {
namespace {

using common::NoticeType;

const std::string kNumerical = "none|(app)|Value must be numerical";
const std::string kRange = "none|(app)|Value must be between [0,180]";
const std::string kHoursRange = "none|(app)|Value must be between 0000 and 2400";

struct Case {
    std::string typed;
    std::string box; // "" when accepted
};

// T12's longitude degrees: three characters, 0 to 180, no length rule.
TEST(NumberReadingThroughRules, DegreesTableOfTheNumericTestAndTheReading) {
    const Case cases[] = {
        // Halves go to the even neighbour; -.5 reads 0 and passes, -.6 reads -1.
        {"0.5", ""},
        {"1.5", ""},
        {"2.5", ""},
        {"-.5", ""},
        {"-.6", kRange},
        {"-0", ""},
        {"+18", ""},
        {"5.", ""},
        // Blanks around a number are allowed; inside, it is no number.
        {" 5 ", ""},
        {"  7", ""},
        {"1 2", kNumerical},
        {"- 1", kNumerical},
        // Exponents: E or e with digits; D, &H, &O and grouping are no numbers.
        {"1e2", ""},
        {"1E2", ""},
        {"18e", kNumerical},
        {"1e+", kNumerical},
        {"2e2", kRange},
        {"1d2", kNumerical},
        {"1D2", kNumerical},
        {"&H1", kNumerical},
        {"&O7", kNumerical},
        {"1,0", kNumerical},
        {"--1", kNumerical},
        {".", kNumerical},
        // A reading the 16-bit number cannot hold gets the numeric message.
        {"9e9", kNumerical},
        {"1e5", kNumerical},
        {"9e5", kNumerical},
        {"4e4", kNumerical},
        {"3e4", kRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(trace(NoticeType::T12, "E", "deg", c.typed));
        const Outcome expected = c.box.empty() ? accepted(c.typed) : refused("deg", c.box, c.typed);
        EXPECT_EQ(leave(NoticeType::T12, "E", "deg", c.typed), expected);
    }
}

// T12's hours: four characters, where the largest exponents fit.
TEST(NumberReadingThroughRules, HoursTableOfOverflowAndOfWhatTheWriterCouldNotLayOut) {
    const Case cases[] = {
        {"9e99", kNumerical},  {"1e10", kNumerical},
        {"-1e9", kNumerical},  {"1e99", kNumerical},
        {"9999", kHoursRange}, {"2e3", kHoursRange},
        {"-0", kHoursRange},   {"0.5", kHoursRange},
        {"2400", ""},          {"0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(trace(NoticeType::T12, "E", "ophhFr", c.typed));
        const Outcome expected =
            c.box.empty() ? accepted(c.typed) : refused("ophhFr", c.box, c.typed);
        EXPECT_EQ(leave(NoticeType::T12, "E", "ophhFr", c.typed), expected);
    }
}

} // namespace
} // namespace vek::test
