/*
 * Tests the numeric text helpers in five groups. The first reads a leading decimal number. The
 * second rounds to a 16-bit integer with ties to even, and the third combines the two. The fourth
 * decides whether a whole text is one finite number, and the last writes a double in fixed
 * notation with fifteen significant digits.
 */
#include "common/numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace vek::common {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The reading takes an optional sign, then digits with at most one point, then an exponent only
// when at least one digit follows it. Anything that fails gives 0, so "1e2.5" reads 100 and "&H10"
// reads 0.
TEST(ReadLeadingNumber, ReadsTheLongestLeadingDecimalNumber) {
    struct Case {
        std::string_view text;
        double expected;
    };
    const Case cases[] = {
        {"5", 5},
        {"12.5", 12.5},
        {"-2.5", -2.5},
        {"+3", 3},
        {".5", 0.5},
        {"5.", 5},
        {"0005", 5},
        {"1.2.3", 1.2},
        {"1e2", 100},
        {"1E+2", 100},
        {"2.5e-1", 0.25},
        {"1e2.5", 100},
        // An incomplete exponent is not part of the number.
        {"1e", 1},
        {"1e+", 1},
        {"1e-x", 1},
        // Reading stops at the first character that does not fit.
        {"5a", 5},
        {"7abc", 7},
        {"1,5", 1},
        {"1d5", 1},
        {"1D5", 1},
        {"&H10", 0},
        {"&O7", 0},
        {"$5", 0},
        {"(5)", 0},
        {"5-", 5},
        // No number at the start.
        {"", 0},
        {"abc", 0},
        {".", 0},
        {"-", 0},
        {"+.", 0},
        {"e5", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text: \"") + std::string(c.text) + "\"");
        EXPECT_EQ(readLeadingNumber(c.text), c.expected);
    }
}

// Blanks, tabs and line feeds are dropped even between digits, so "1\t2\n3" reads 123. A carriage
// return ends the reading, so "1\r2" reads 1 and "\r5" reads 0.
TEST(ReadLeadingNumber, IgnoresBlanksTabsAndLineFeedsAnywhereButNotCarriageReturns) {
    struct Case {
        std::string_view text;
        double expected;
    };
    const Case cases[] = {
        {" 5", 5},      {"5 ", 5},      {"1 2", 12}, {"1\t2\n3", 123}, {"- 4", -4},
        {"1 . 5", 1.5}, {"1 e 2", 100}, {"   ", 0},  {"\r5", 0},       {"1\r2", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text: \"") + std::string(c.text) + "\"");
        EXPECT_EQ(readLeadingNumber(c.text), c.expected);
    }
}

// Overflow gives a signed infinity even when the exponent text itself is huge. "0.001e312" is
// 1e309, above the largest double. "1000e-330" is 1e-327, below the smallest denormal, so it reads
// 0.
TEST(ReadLeadingNumber, HugeAndTinyExponentsGiveInfinityOrZero) {
    EXPECT_EQ(readLeadingNumber("1e999"), kInf);
    EXPECT_EQ(readLeadingNumber("-1e999"), -kInf);
    EXPECT_EQ(readLeadingNumber("1e99999999999999999999"), kInf);
    EXPECT_EQ(readLeadingNumber("0.001e312"), kInf);
    EXPECT_EQ(readLeadingNumber("1e-999"), 0.0);
    EXPECT_EQ(readLeadingNumber("1000e-330"), 0.0);
    EXPECT_EQ(readLeadingNumber("0e999"), 0.0);
    EXPECT_EQ(readLeadingNumber("1.7e308"), 1.7e308);
}

// Ties go to the even neighbour: 58.5 gives 58 and 59.5 gives 60. -32768.5 stays in range because
// its even neighbour is -32768 itself.
TEST(RoundToInt16, RoundsHalvesToEven) {
    struct Case {
        double value;
        std::int16_t expected;
    };
    const Case cases[] = {
        {0.5, 0},   {1.5, 2},          {2.5, 2},           {3.5, 4},
        {-0.5, 0},  {-1.5, -2},        {-2.5, -2},         {58.5, 58},
        {59.5, 60}, {2.4999999999, 2}, {2.5000000001, 3},  {0.49999999999999994, 0},
        {-0.0, 0},  {32767.4, 32767},  {-32768.5, -32768}, {-32767.5, -32768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("value: " + std::to_string(c.value));
        EXPECT_EQ(roundToInt16(c.value), std::optional<std::int16_t>(c.expected));
    }
}

// 32767.5 rounds to the even 32768, which is just out of range. -32768.51 rounds to -32769. In
// both cases, as for NaN and the infinities, the result is no value rather than a clamped one.
TEST(RoundToInt16, GivesNoValueOutsideTheRangeOrForNonFiniteNumbers) {
    const double values[] = {
        32767.5, 32768, -32768.51, -32769, 40000,
        9e9,     -9e9,  kInf,      -kInf,  std::numeric_limits<double>::quiet_NaN()};
    for (double value : values) {
        SCOPED_TRACE("value: " + std::to_string(value));
        EXPECT_EQ(roundToInt16(value), std::nullopt);
    }
}

// A text without a number reads 0 and so gives 0, not an empty result. Only a reading outside the
// 16-bit range, such as "1e5" at 100000, gives nullopt.
TEST(ReadWholeNumber, ReadsThenRounds) {
    struct Case {
        std::string_view text;
        std::optional<std::int16_t> expected;
    };
    const Case cases[] = {
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"59.5", 60},
        {".5", 0},
        {" 5", 5},
        {"1 2", 12},
        {"7abc", 7},
        {"abc", 0},
        {"", 0},
        {"1e2", 100},
        {"32767", 32767},
        {"-32768", -32768},
        {"9e9", std::nullopt},
        {"40000", std::nullopt},
        {"32768", std::nullopt},
        {"1e5", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text: \"") + std::string(c.text) + "\"");
        EXPECT_EQ(readWholeNumber(c.text), c.expected);
    }
}

// The whole text must be a single number, with blanks or tabs only at its ends. "1e-999" is
// accepted because it reads as a finite zero.
TEST(IsNumeric, AcceptsOneFiniteDecimalNumberWithBlanksAround) {
    const std::string_view accepted[] = {
        "5",          "-5",  "+5",  "5.",   ".5",   "12.5", "0005", " 12 ",  "\t7\t",
        " \t-3.5 \t", "1e5", "1E5", "1e-5", "1E+5", "9e9",  "1E99", "-.5e2", "1e-999",
    };
    for (std::string_view text : accepted) {
        SCOPED_TRACE(std::string("text: \"") + std::string(text) + "\"");
        EXPECT_TRUE(isNumeric(text));
    }
}

// Unlike readLeadingNumber, inner blanks ("1 2"), a leading line feed, trailing text and infinite
// results are all refused.
TEST(IsNumeric, RefusesAnythingElse) {
    const std::string_view refused[] = {
        // Nothing, or no digit.
        "",
        " ",
        "\t",
        ".",
        "-",
        "+",
        "-.",
        "e5",
        // Something besides the number.
        "12a",
        "N5",
        "5-",
        "1 2",
        "- 5",
        "1.2.3",
        "1e",
        "1e+",
        "1e5.5",
        "\n5",
        "5\r",
        // Notations that a regional conversion might take but this system does not.
        "1,5",
        "1,000",
        "&H10",
        "&O7",
        "1d5",
        "1D5",
        "$5",
        "5$",
        "(5)",
        // Not finite.
        "1e999",
        "-1e999",
    };
    for (std::string_view text : refused) {
        SCOPED_TRACE(std::string("text: \"") + std::string(text) + "\"");
        EXPECT_FALSE(isNumeric(text));
    }
}

TEST(FormatNumber, WritesTheShortestFixedFormWithFifteenSignificantDigits) {
    struct Case {
        double value;
        std::string_view expected;
    };
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {5, "5"},
        {-5, "-5"},
        {0.15, "0.15"},
        {12.5, "12.5"},
        {-12.5, "-12.5"},
        {100.5, "100.5"},
        {1004.9999999999999, "1005"},
        {0.1 + 0.2, "0.3"},
        {1234.5678, "1234.5678"},
        {123456789012345.6, "123456789012346"},
        {123456789012345678.0, "123456789012346000"},
        {9e9, "9000000000"},
        {1e15, "1000000000000000"},
        {1e-7, "0.0000001"},
        {-1.5e-10, "-0.00000000015"},
        {0.000123456789012345678, "0.000123456789012346"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("expected: " + std::string(c.expected));
        EXPECT_EQ(formatNumber(c.value), c.expected);
    }
}

// The largest double prints as 309 integer digits, the first fifteen significant and the rest
// zeros. The smallest denormal prints as "0." followed only by digits, the last fifteen of which
// are significant.
TEST(FormatNumber, NeverWritesAnExponent) {
    const std::string largest = formatNumber(std::numeric_limits<double>::max());
    EXPECT_EQ(largest.size(), 309u);
    EXPECT_EQ(largest.substr(0, 15), "179769313486232");
    EXPECT_EQ(largest.find_first_not_of("0123456789"), std::string::npos);

    const std::string smallest = formatNumber(std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(smallest.substr(0, 2), "0.");
    EXPECT_EQ(smallest.find_first_not_of("0123456789", 2), std::string::npos);
    EXPECT_EQ(smallest.substr(smallest.size() - 15), "494065645841247");
}

// NaN and both infinities come out as "0", never as a word or a sign.
TEST(FormatNumber, WritesNonFiniteValuesAsZero) {
    EXPECT_EQ(formatNumber(kInf), "0");
    EXPECT_EQ(formatNumber(-kInf), "0");
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::quiet_NaN()), "0");
}

} // namespace
} // namespace vek::common
