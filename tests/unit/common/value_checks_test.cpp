/*
 * Tests the shared value checks in four groups. Parameterized cases probe each 16-bit range check
 * at and around its inclusive bounds. The year checks take the current year as an argument, so
 * their windows are tested for several years and for int extremes. hasNoDigit and the letter
 * checks run on text, and each letter check must accept exactly its upper-case members in any
 * letter case and nothing padded or repeated.
 */
#include "common/value_checks.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vek::common {
namespace {

// name only labels the instantiated test. low and high are inclusive bounds, kept as int so that
// low - 1 and high + 1 cannot wrap.
struct RangeCheck {
    const char* name;
    bool (*check)(std::int16_t);
    int low;
    int high;
};

class RangeChecks : public testing::TestWithParam<RangeCheck> {};

TEST_P(RangeChecks, AcceptExactlyTheirInclusiveBounds) {
    const RangeCheck& c = GetParam();
    // The probes cover the int16 extremes, -1, 0 and 1, and each bound with its neighbours. Each
    // probe's expected result is computed from the bounds, not written by hand.
    const int probes[] = {INT16_MIN, -1,         0,      1,          c.low - 1, c.low,
                          c.low + 1, c.high - 1, c.high, c.high + 1, INT16_MAX};
    for (int probe : probes) {
        SCOPED_TRACE("value: " + std::to_string(probe));
        EXPECT_EQ(c.check(static_cast<std::int16_t>(probe)), probe >= c.low && probe <= c.high);
    }
}

// Each check appears once, and its name becomes the test suffix.
INSTANTIATE_TEST_SUITE_P(Shared, RangeChecks,
                         testing::Values(RangeCheck{"Day", isValidDay, 1, 31},
                                         RangeCheck{"Month", isValidMonth, 1, 12},
                                         RangeCheck{"LongDegrees", isValidLongDegrees, 0, 180},
                                         RangeCheck{"LatDegrees", isValidLatDegrees, 0, 90},
                                         RangeCheck{"MinSec", isValidMinSec, 0, 59},
                                         RangeCheck{"OpHours", isValidOpHours, 0, 2400}),
                         [](const testing::TestParamInfo<RangeCheck>& p) {
                             return std::string(p.param.name);
                         });

// For 2026 the accepted window is 2024 to 2027: two years before the current one and one after.
TEST(YearChecks, RecentYearIsFromTwoBeforeToOneAfterTheCurrentYear) {
    struct Case {
        int currentYear;
        std::int16_t value;
        bool expected;
    };
    const Case cases[] = {
        {2026, 2023, false}, {2026, 2024, true},  {2026, 2026, true},
        {2026, 2027, true},  {2026, 2028, false}, {2030, 2028, true},
        {2030, 2027, false}, {2030, 2031, true},  {2026, -2024, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("year " + std::to_string(c.value) + " in " + std::to_string(c.currentYear));
        EXPECT_EQ(isRecentYear(c.value, c.currentYear), c.expected);
    }
}

// The upper bound moves with the current year but 1950 does not. For 1940 the bound is 1942, below
// 1950, so no year at all is valid.
TEST(YearChecks, ValidYearIsFrom1950ToTwoAfterTheCurrentYear) {
    struct Case {
        int currentYear;
        std::int16_t value;
        bool expected;
    };
    const Case cases[] = {
        {2026, 1949, false}, {2026, 1950, true},  {2026, 2000, true},
        {2026, 2028, true},  {2026, 2029, false}, {2040, 2042, true},
        {2040, 2043, false}, {1940, 1950, false}, {2026, -1950, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("year " + std::to_string(c.value) + " in " + std::to_string(c.currentYear));
        EXPECT_EQ(isValidYear(c.value, c.currentYear), c.expected);
    }
}

// Adding to INT_MAX or subtracting from INT_MIN must not wrap. With INT_MAX, 2000 still falls
// inside the valid window, and with INT_MIN nothing does.
TEST(YearChecks, ExtremeCurrentYearsDoNotOverflow) {
    EXPECT_FALSE(isRecentYear(INT16_MAX, INT_MAX));
    EXPECT_FALSE(isRecentYear(INT16_MIN, INT_MIN));
    EXPECT_FALSE(isRecentYear(INT16_MAX, INT_MIN));
    EXPECT_TRUE(isValidYear(2000, INT_MAX));
    EXPECT_FALSE(isValidYear(2000, INT_MIN));
}

// Empty and blank texts count as having no digit. Accented letters are not taken for digits.
TEST(HasNoDigit, IsFalseAsSoonAsAnyDigitOccurs) {
    struct Case {
        std::string_view text;
        bool expected;
    };
    const Case cases[] = {
        {"", true},   {" ", true},  {"ABC", true}, {"A-B./", true}, {"ÉÀÇ", true},
        {"0", false}, {"9", false}, {"F2", false}, {"x5y", false},  {"ABC 1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text: \"") + std::string(c.text) + "\"");
        EXPECT_EQ(hasNoDigit(c.text), c.expected);
    }
}

struct LetterCheck {
    const char* name;
    bool (*check)(std::string_view);
    // The members are written in upper case, because isMember compares against the upper-cased
    // candidate.
    std::vector<std::string> members; // upper case
};

class LetterChecks : public testing::TestWithParam<LetterCheck> {};

// Only ASCII a to z are changed, and every other byte is kept as it is.
std::string upper(std::string text) {
    for (char& ch : text)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return text;
}

bool isMember(const LetterCheck& c, const std::string& text) {
    for (const std::string& member : c.members)
        if (upper(text) == member) return true;
    return false;
}

TEST_P(LetterChecks, AcceptExactlyTheirMembersInEitherCase) {
    const LetterCheck& c = GetParam();
    // The candidates are ND in all four case mixes, a few two-letter non-members and every single
    // letter in both cases. The expected result for each comes from isMember.
    std::vector<std::string> candidates = {"ND", "nd", "Nd", "nD", "DN", "EW", "kHz", "AB"};
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        candidates.emplace_back(1, letter);
        candidates.emplace_back(1, static_cast<char>(letter - 'A' + 'a'));
    }
    for (const std::string& text : candidates) {
        SCOPED_TRACE("text: \"" + text + "\"");
        EXPECT_EQ(c.check(text), isMember(c, text));
    }
}

// The match is exact. A blank on either side, or a doubled member such as "NDND", is refused.
TEST_P(LetterChecks, RefuseTheEmptyTextAndBlanksBesideAMember) {
    const LetterCheck& c = GetParam();
    EXPECT_FALSE(c.check(""));
    EXPECT_FALSE(c.check(" "));
    for (const std::string& member : c.members) {
        SCOPED_TRACE("member: " + member);
        EXPECT_FALSE(c.check(" " + member));
        EXPECT_FALSE(c.check(member + " "));
        EXPECT_FALSE(c.check(member + member));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shared, LetterChecks,
    testing::Values(LetterCheck{"OpClass", isValidOpClass, {"A", "B", "C"}},
                    LetterCheck{"PowerType", isValidPowerType, {"X", "Y", "Z"}},
                    LetterCheck{"AntDir", isValidAntDir, {"D", "ND"}},
                    LetterCheck{"EivSymbol", isValidEivSymbol, {"E", "I", "V"}},
                    LetterCheck{"EiSymbol", isValidEiSymbol, {"E", "I"}},
                    LetterCheck{"GainType", isValidGainType, {"I", "D"}},
                    LetterCheck{"FreqUnit", isValidFreqUnit, {"K", "M", "G"}},
                    LetterCheck{"EW", isValidEW, {"E", "W"}},
                    LetterCheck{"NS", isValidNS, {"N", "S"}}),
    [](const testing::TestParamInfo<LetterCheck>& p) { return std::string(p.param.name); });

} // namespace
} // namespace vek::common
