// The T11 receiving area under POINT (also while no option is chosen) and
// under MULTIPOINT: each finding alone in each row, the sixth row's lists and
// how far they are visited, and the six-point limit of a multipoint.
#include "antenna_fixture.hpp"

#include <gtest/gtest.h>

namespace vek::test::antenna {
namespace {

// The empty option covers a notice with no option chosen, which the cases expect to be checked as
// POINT.
const std::vector<const char*> kPointOptions{"", "Rpoint"};
// MULTIPOINT cases run under this single option only.
const std::vector<const char*> kMultiOptions{"multipt"};

// Row numbers go into box names and line suffixes as plain decimal text; for example, row(3) makes
// "Rsite3" and "(3)".
std::string row(int n) {
    return std::to_string(n);
}

// A complete station in row n, and a complete point.
Texts station(int n) {
    // A station counts as complete with site, country, longitude degrees and letter, and latitude
    // degrees and letter. Minutes and seconds stay empty, so they are not mandatory.
    return {{"Rsite" + row(n), "SITE"}, {"Rctry" + row(n), "F"},  {"RDeg" + row(n), "4"},
            {"REW" + row(n), "E"},      {"RLdeg" + row(n), "45"}, {"RNS" + row(n), "N"}};
}
// A point carries coordinates only; the same texts under POINT lack site and country and give
// those two lines.
Texts point(int n) {
    return {{"RDeg" + row(n), "4"},
            {"REW" + row(n), "E"},
            {"RLdeg" + row(n), "45"},
            {"RNS" + row(n), "N"}};
}

std::string siteLine(int n) {
    // Per-row lines put two spaces before the box number and the row in parentheses; expectations
    // are matched as exact text.
    return "   Receiving station(s)  5a (" + row(n) + ")";
}
std::string countryLine(int n) {
    return "   Geographic area  5b (" + row(n) + ")";
}
std::string longitudeLine(int n) {
    return "   Coordinates (longitude)  5c (" + row(n) + ")";
}
std::string latitudeLine(int n) {
    return "   Coordinates (latitude)  5c (" + row(n) + ")";
}

// These three lines carry no row number and replace the per-row lines when no row holds a station
// at all.
const std::string kNoStations[] = {"   Receiving station(s)  5a", "   Geographic area  5b",
                                   "   Coordinates  5c"};
// Under MULTIPOINT, this single line stands for an area with no point in any row.
const std::string kNoPoints = "   Coordinates  5c";
// This line is matched exactly as written. It appears when the sixth row's degree lists hold more
// than one point.
const std::string kSixPoints = "   Mulipoint can only have max 6 points - ERROR";

// For each of rows 1 to 5, taking away one key from an otherwise complete station gives only that
// row's line.
TEST(AntennaAreaT11, EachStationFindingAloneInEachRow) {
    std::vector<AreaCase> cases;
    for (int n = 1; n <= 5; ++n) {
        const Texts base = station(n);
        const std::string N = row(n);
        // The fields are, in order: the name, the options, the base texts, the boxes to blank, the
        // texts to set, and the expected lines.
        cases.push_back({"complete", kPointOptions, base, {}, {}, {}});
        cases.push_back({"no site", kPointOptions, base, {"Rsite" + N}, {}, {siteLine(n)}});
        cases.push_back({"no country", kPointOptions, base, {"Rctry" + N}, {}, {countryLine(n)}});
        // Degrees without their letter are no coordinate.
        cases.push_back(
            {"no longitude letter", kPointOptions, base, {"REW" + N}, {}, {longitudeLine(n)}});
        // Latitude degrees remain but the letter is gone, so the latitude counts as absent.
        cases.push_back(
            {"no latitude letter", kPointOptions, base, {"RNS" + N}, {}, {latitudeLine(n)}});
        // A letter outside N, E, S and W counts as no longitude; "X" in REW gives that row's
        // longitude line.
        cases.push_back({"a letter none of N, E, S, W",
                         kPointOptions,
                         base,
                         {},
                         {{"REW" + N, "X"}},
                         {longitudeLine(n)}});
        // A row with any box filled counts as a station. A lone site therefore gives that row's
        // three other lines and none of the area-wide lines.
        cases.push_back({"only the site",
                         kPointOptions,
                         {},
                         {},
                         {{"Rsite" + N, "X"}},
                         {countryLine(n), longitudeLine(n), latitudeLine(n)}});
        // A lower case "w" is accepted as a longitude letter, so the row misses only site, country
        // and latitude.
        cases.push_back({"only the longitude letter",
                         kPointOptions,
                         {},
                         {},
                         {{"REW" + N, "w"}},
                         {siteLine(n), countryLine(n), latitudeLine(n)}});
    }
    // Each collected case is checked against a T11 notice.
    expectFindings(NoticeType::T11, cases);
}

// clang-format off
const std::vector<AreaCase> kStationCases{
    {"nothing in the area", kPointOptions, {}, {}, {}, {kNoStations[0], kNoStations[1], kNoStations[2]}},
    {"degrees alone are no station", kPointOptions, {}, {}, {{"RDeg2", "45"}, {"RLdeg3", "10"}},
     {kNoStations[0], kNoStations[1], kNoStations[2]}},
    {"row 3 with a site name only", kPointOptions, {}, {}, {{"Rsite3", "LYON"}},
     {"   Geographic area  5b (3)", "   Coordinates (longitude)  5c (3)", "   Coordinates (latitude)  5c (3)"}},
    {"a lower-case letter alone is a longitude", kPointOptions, kStation1,
     {"RDeg1", "RMin1", "Rsec1"}, {{"REW1", "e"}}, {}},
    {"blank rows between stations", kPointOptions, station(5), {}, {{"Rsite2", "X"}, {"Rctry2", "F"}, {"RNS2", "S"}},
     {"   Coordinates (longitude)  5c (2)"}},
    {"blanks are a site", kPointOptions, {}, {}, {{"Rsite1", " "}, {"Rctry1", "F"}, {"REW1", "E"}, {"RNS1", "N"}}, {}},
    {"rows in order", kPointOptions, {}, {}, {{"Rsite4", "X"}, {"Rctry1", "F"}},
     {"   Receiving station(s)  5a (1)", "   Coordinates (longitude)  5c (1)", "   Coordinates (latitude)  5c (1)",
      "   Geographic area  5b (4)", "   Coordinates (longitude)  5c (4)", "   Coordinates (latitude)  5c (4)"}},
    {"MULTIPOINT reads a station as its point", {"multipt"}, kStation1, {}, {{"REW3", "E"}},
     {"   Coordinates (latitude)  5c (3)"}},
    // Without a multipoint option, a multipoint's rows are stations.
    {"point rows under POINT", kPointOptions, point(1), {}, {},
     {"   Receiving station(s)  5a (1)", "   Geographic area  5b (1)"}},
};
// clang-format on

TEST(AntennaAreaT11, StationFindings) {
    // Lines come in ascending row order and, within a row, in the order site, area, longitude,
    // latitude. Degrees without letters make no station, and blanks in a site count as text.
    expectFindings(NoticeType::T11, kStationCases);
}

// The sixth row: entry k of the lists is station k + 6. Its entries are visited
// up to and including the larger count of the site and country lists.
// clang-format off
const std::vector<AreaCase> kSixthRowStationCases{
    {"station 6 complete", kPointOptions, kStation1, {}, {}, {},
     {{"Rsite6", "NICE"}, {"Rctry6", "F"}, {"REW6", "E"}, {"RNS6", "N"}}},
    {"two sites, one country", kPointOptions, kStation1, {}, {}, 
     {"   Geographic area  5b (7)", "   Coordinates (longitude)  5c (7)", "   Coordinates (latitude)  5c (7)"},
     {{"Rsite6", "NICE"}, {"Rsite6", "NANCY"}, {"Rctry6", "F"}, {"REW6", "E"}, {"RNS6", "N"}}},
    {"coordinates for one station more", kPointOptions, kStation1, {}, {},
     {"   Receiving station(s)  5a (7)", "   Geographic area  5b (7)"},
     {{"Rsite6", "NICE"}, {"Rctry6", "F"}, {"REW6", "E"}, {"REW6", "E"}, {"RNS6", "N"}, {"RNS6", "S"}}},
    {"coordinates two stations beyond are not visited", kPointOptions, kStation1, {}, {}, {},
     {{"Rsite6", "NICE"}, {"Rctry6", "F"}, {"REW6", "E"}, {"RNS6", "N"}, {"REW6", ""}, {"REW6", "E"}}},
    {"no site or country lists: entry 0 alone", kPointOptions, kStation1, {}, {},
     {"   Receiving station(s)  5a (6)", "   Geographic area  5b (6)", "   Coordinates (latitude)  5c (6)"},
     {{"REW6", "E"}, {"REW6", "W"}, {"RLdeg6", "45"}, {"RLdeg6", "46"}}},
    {"station numbers past 9", kPointOptions, kStation1, {}, {},
     {"   Geographic area  5b (10)", "   Coordinates (longitude)  5c (10)", "   Coordinates (latitude)  5c (10)"},
     {{"Rsite6", "A"}, {"Rsite6", "B"}, {"Rsite6", "C"}, {"Rsite6", "D"}, {"Rsite6", "E"},
      {"Rctry6", "F"}, {"Rctry6", "F"}, {"Rctry6", "F"}, {"Rctry6", "F"},
      {"REW6", "E"}, {"REW6", "E"}, {"REW6", "E"}, {"REW6", "E"},
      {"RNS6", "N"}, {"RNS6", "N"}, {"RNS6", "N"}, {"RNS6", "N"}}},
    {"a sixth-row station alone fills the area", kPointOptions, {}, {}, {}, {"   Coordinates (longitude)  5c (6)"},
     {{"Rsite6", "NICE"}, {"Rctry6", "F"}, {"RNS6", "N"}}},
};
// clang-format on

TEST(AntennaAreaT11, SixthRowStations) {
    // List entries are visited from 0 up to and including the larger count of the site and country
    // lists, and a visited entry with nothing in it gives no line. For example, one site and one
    // country visit entries 0 and 1, so coordinates in entry 1 alone give station 7's site and
    // area lines, while a third REW6 entry is never read. Five sites and four countries leave
    // station 10 without country or coordinates.
    expectFindings(NoticeType::T11, kSixthRowStationCases);
}

// Values set on the sixth row's own boxes, outside its lists, leave the check untouched: a
// complete station 1 plus those values still passes.
TEST(AntennaAreaT11, TheSixthRowsEditLinesAreNotRead) {
    AntennaFixture f;
    f.open({NoticeType::T11, ""});
    f.fill(kStation1);
    f.set({{"Rsite6", "NICE"}, {"REW6", "E"}});
    EXPECT_EQ(f.check(), judged(""));
}

// Under MULTIPOINT, rows 1 to 5 are points and only their coordinates are read.
TEST(AntennaAreaT11, EachPointFindingAloneInEachRow) {
    std::vector<AreaCase> cases;
    for (int n = 1; n <= 5; ++n) {
        const Texts base = point(n);
        const std::string N = row(n);
        cases.push_back({"complete", kMultiOptions, base, {}, {}, {}});
        cases.push_back(
            {"no longitude letter", kMultiOptions, base, {"REW" + N}, {}, {longitudeLine(n)}});
        cases.push_back(
            {"no latitude letter", kMultiOptions, base, {"RNS" + N}, {}, {latitudeLine(n)}});
        // With both letters gone the row is no point, and with no point anywhere the single
        // area-wide line replaces the row lines.
        cases.push_back(
            {"no letter at all", kMultiOptions, base, {"REW" + N, "RNS" + N}, {}, {kNoPoints}});
        // Site and country are not looked at under MULTIPOINT.
        cases.push_back({"a site without coordinates",
                         kMultiOptions,
                         kPoint1,
                         {},
                         {{"Rsite" + N, "X"}, {"Rctry" + N, "F"}},
                         {}});
    }
    // Each collected case is checked against a T11 notice under the multipoint option.
    expectFindings(NoticeType::T11, cases);
}

// The sixth row adds one point at most: its points are counted as the writer
// counts those it writes, by the longer of the two degree lists.
// clang-format off
const std::vector<AreaCase> kSixthRowPointCases{
    {"point 6 complete", kMultiOptions, kPoint1, {}, {}, {},
     {{"RDeg6", "4"}, {"REW6", "E"}, {"RLdeg6", "45"}, {"RNS6", "N"}}},
    {"point 6 without its latitude letter", kMultiOptions, kPoint1, {}, {}, {"   Coordinates (latitude)  5c (6)"},
     {{"RDeg6", "4"}, {"REW6", "E"}, {"RLdeg6", "45"}, {"RMin6", "5"}, {"RLMin6", "5"},
      {"Rsec6", "1"}, {"RLsec6", "1"}, {"RNS6", ""}}},
    {"point 6 alone", kMultiOptions, {}, {}, {}, {"   Coordinates (longitude)  5c (6)"},
     {{"RNS6", "N"}}},
    {"two longitude degrees", kMultiOptions, kPoint1, {}, {}, {kSixPoints},
     {{"RDeg6", "4"}, {"RDeg6", "5"}, {"REW6", "E"}, {"REW6", "E"}}},
    {"two latitude degrees", kMultiOptions, kPoint1, {}, {}, {kSixPoints},
     {{"RLdeg6", "4"}, {"RLdeg6", "5"}, {"RNS6", "N"}, {"RNS6", "N"}}},
    {"the limit replaces the point's own lines", kMultiOptions, kPoint1, {}, {}, {kSixPoints},
     {{"RDeg6", "4"}, {"RDeg6", "5"}, {"REW6", "E"}}},
    {"the limit comes after rows 1 to 5", kMultiOptions, {}, {}, {{"REW2", "E"}},
     {"   Coordinates (latitude)  5c (2)", kSixPoints},
     {{"RDeg6", "4"}, {"RLdeg6", "4"}, {"RDeg6", "5"}}},
    {"site and country lists do not count", kMultiOptions, kPoint1, {}, {}, {},
     {{"Rsite6", "A"}, {"Rsite6", "B"}, {"Rctry6", "F"}, {"Rctry6", "F"},
      {"RDeg6", "4"}, {"REW6", "E"}, {"RLdeg6", "45"}, {"RNS6", "N"}}},
    {"nor do the letter lists", kMultiOptions, kPoint1, {}, {}, {"   Coordinates (latitude)  5c (6)"},
     {{"RDeg6", "4"}, {"REW6", "E"}, {"REW6", "E"}, {"RNS6", ""}, {"RNS6", "N"}}},
    // Under POINT the sixth row may hold any number of stations.
    {"no limit for stations", kPointOptions, kStation1, {}, {}, {},
     {{"Rsite6", "A"}, {"Rsite6", "B"}, {"Rctry6", "F"}, {"Rctry6", "F"},
      {"RDeg6", "4"}, {"RDeg6", "5"}, {"REW6", "E"}, {"REW6", "E"},
      {"RLdeg6", "45"}, {"RLdeg6", "46"}, {"RNS6", "N"}, {"RNS6", "N"}}},
};
// clang-format on

TEST(AntennaAreaT11, SixthRowPoints) {
    // Sixth-row points are counted by the longer degree list. Two RDeg6 entries make seven points
    // and give kSixPoints in place of point 6's own lines, after any lines of rows 1 to 5. Letter,
    // site and country lists add no points, and under POINT no limit applies.
    expectFindings(NoticeType::T11, kSixthRowPointCases);
}

// Under MULTIPOINT a lone site is not read as a point, yet it makes the antenna section present.
// Power type, directivity and the no-point line therefore follow.
TEST(AntennaAreaT11, ASiteLeftFromPointMakesAMultipointSection) {
    AntennaFixture f;
    f.open({NoticeType::T11, "multipt"});
    f.set({{"Rsite1", "LYON"}});
    EXPECT_EQ(f.check(), judged(missing({"   Type of power  8", "   Directivity of the antenna  9",
                                         "   Coordinates  5c"})));
}

} // namespace
} // namespace vek::test::antenna
