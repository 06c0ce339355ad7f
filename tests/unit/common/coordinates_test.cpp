/*
 * Checks the two coordinate helpers against tables of inputs and expected texts, tracing each case
 * so a failure names its input. keepLeadingZeros is expected to give the part's number, with zeros
 * put back when its text is one or two characters shorter than the part. formatCoordinate is
 * expected to join a sign with the three parts, or to give nothing unless the hemisphere is a
 * single N, S, E or W.
 */
#include "common/coordinates.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vek::common {
namespace {

TEST(KeepLeadingZeros, PutsBackOneOrTwoCharactersThatTheReadingDropped) {
    struct Case {
        std::string_view part;
        std::string_view expected;
    };
    // Traces of the rule: "5.0" reads as "5", two characters short of three, so it becomes "005".
    // "12.50" becomes "12.5", one short, so it becomes "012.5". "0005" is three short, so it stays
    // "5". "abc" reads as "0", two short, so it gives "000".
    const Case cases[] = {
        {"005", "005"},
        {"05", "05"},
        {"5", "5"},
        {"", "0"},
        {"0005", "5"},
        {"00005", "5"},
        {"12.5", "12.5"},
        {"12.50", "012.5"},
        {"5.0", "005"},
        {"E", "0"},
        {"ab", "00"},
        {"abc", "000"},
        {"abcd", "0"},
        {"0", "0"},
        {"00", "00"},
        {"000", "000"},
        {"30", "30"},
        {" 5", "05"},
        {"5a", "05"},
        {"1 2", "012"},
        // Lengths count characters, not bytes.
        {"5°", "05"},
        {"é", "0"},
        {"éé", "00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("part: \"") + std::string(c.part) + "\"");
        EXPECT_EQ(keepLeadingZeros(c.part), c.expected);
    }
}

TEST(FormatCoordinate, JoinsSignAndPartsOrGivesNothingWithoutAHemisphere) {
    struct Case {
        std::string_view degrees, minutes, seconds, hemisphere;
        std::string_view expected;
    };
    // E and N give "+", and W and S give "-", in either case. Each part appears as
    // keepLeadingZeros would give it, so empty parts give "+000" and "7" stays "7" without
    // padding.
    const Case cases[] = {
        {"005", "30", "12", "E", "+0053012"},
        {"005", "30", "12", "W", "-0053012"},
        {"45", "07", "09", "n", "+450709"},
        {"45", "7", "9", "S", "-4579"},
        {"", "", "", "N", "+000"},
        {"", "", "", "w", "-000"},
        {"12", "30", "12.5", "e", "+123012.5"},
        {"045", "00", "00", "s", "-0450000"},
        // The letter is not matched to the kind of coordinate.
        {"10", "20", "30", "N", "+102030"},
        // Not a hemisphere: nothing at all, whatever the numbers hold.
        {"005", "30", "12", "x", ""},
        {"005", "30", "12", "", ""},
        {"45", "", "", "", ""},
        {"005", "30", "12", " E", ""},
        {"005", "30", "12", "N ", ""},
        {"005", "30", "12", "NE", ""},
        {"005", "30", "12", "+", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.degrees) + "|" + std::string(c.minutes) + "|" +
                     std::string(c.seconds) + "|" + std::string(c.hemisphere));
        EXPECT_EQ(formatCoordinate(c.degrees, c.minutes, c.seconds, c.hemisphere), c.expected);
    }
}

} // namespace
} // namespace vek::common
