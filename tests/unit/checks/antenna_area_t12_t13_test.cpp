// The T12 receiving area and the T13 transmitting area: each finding of the
// chosen geometry alone, the "- ERROR" lines for data left in the boxes of a
// geometry not chosen, and the order of the lines.
#include "antenna_fixture.hpp"

#include <gtest/gtest.h>

namespace vek::test::antenna {
namespace {

// Circle cases run both with the circle option chosen and with no option chosen.
const std::vector<const char*> kCircleT12{"", "Rcircle"};
const std::vector<const char*> kCircleT13{"", "Tcircle"};
const std::vector<const char*> kZone{"zone"};
const std::vector<const char*> kMulti{"multipt"};

// All four boxes of each centre coordinate, used to empty a whole centre longitude or latitude at
// once.
const std::vector<std::string> kCentreLongitude{"RCDeg", "RCMin", "RCsec", "RCEW"};
const std::vector<std::string> kCentreLatitude{"RCLdeg", "RCLMin", "RCLsec", "RCNS"};

// T12 lines.
const std::string kRadius12 = "   Nominal radius 5f";
// T12 lines put one space before the box number; the receiving area uses boxes 5c to 5f.
const std::string kLongitude12 = "   Centre of the circle - longitude 5e";
const std::string kLatitude12 = "   Centre of the circle - latitude 5e";
const std::string kZones12 = "   Area of the Receiving station(s) 5d";
const std::string kPoints12 = "   Coordinates longitude/latitude 5c";
// The "- ERROR" lines name data left in the boxes of a geometry other than the chosen one.
const std::string kRadiusLeft12 = "   Nominal radius 5f - ERROR";
const std::string kLongitudeLeft12 = "   Centre of the circle - longitude 5e - ERROR";
const std::string kLatitudeLeft12 = "   Centre of the circle - latitude 5e - ERROR";
const std::string kZonesLeft12 = "   Area of the Receiving station(s) 5d - ERROR";
const std::string kPointsLeft12 = "   Coordinates longitude/latitude 5c - ERROR";

// T13 lines.
const std::string kRadius13 = "   Nominal radius 4d";
// T13 names the same items with transmitting boxes 4c to 4e.
const std::string kLongitude13 = "   Centre of the circle - longitude 4c";
const std::string kLatitude13 = "   Centre of the circle - latitude 4c";
const std::string kZones13 = "   Area of the Transmitting station(s) 4e";
const std::string kRadiusLeft13 = "   Nominal radius 4d - ERROR";
const std::string kLongitudeLeft13 = "   Centre of the circle - longitude 4c - ERROR";
const std::string kLatitudeLeft13 = "   Centre of the circle - latitude 4c - ERROR";
const std::string kZonesLeft13 = "   Area of the Transmitting station(s) 4e - ERROR";

// clang-format off
const std::vector<AreaCase> kCircleCasesT12{
    {"complete", kCircleT12, kCircle, {}, {}, {}},
    {"nothing in the area", kCircleT12, {}, {}, {}, {kRadius12, kLongitude12, kLatitude12}},
    {"no radius", kCircleT12, kCircle, {"Rradius"}, {}, {kRadius12}},
    {"a blank radius", kCircleT12, kCircle, {}, {{"Rradius", " "}}, {}},
    {"centre longitude without its letter", kCircleT12, kCircle, {"RCEW"}, {}, {kLongitude12}},
    {"centre latitude without its letter", kCircleT12, kCircle, {"RCNS"}, {}, {kLatitude12}},
    {"centre letters alone", kCircleT12, kCircle, {"RCDeg", "RCMin", "RCsec", "RCLdeg", "RCLMin", "RCLsec"},
     {{"RCEW", "w"}}, {}},
    {"a zone left", kCircleT12, kCircle, {}, {{"Rzone7", "F"}}, {kZonesLeft12}},
    {"a point left", kCircleT12, kCircle, {}, {{"RNS4", "N"}}, {kPointsLeft12}},
    {"point degrees without letters are no point", kCircleT12, kCircle, {}, {{"RDeg4", "45"}, {"RLdeg6", "10"}}, {}},
    {"everything in its order", kCircleT12, {}, {}, {{"Rzone24", "F"}, {"REW6", "E"}},
     {kZonesLeft12, kPointsLeft12, kRadius12, kLongitude12, kLatitude12}},
};

// Under zone, any centre box, even a lone number or letter, counts as left data. The ERROR lines
// come first, in the order radius, centre longitude, centre latitude, points, and the missing-zone
// line comes last. A radius alone makes the section present, so the blanked power and directivity
// lines lead.
const std::vector<AreaCase> kZoneCasesT12{
    {"complete", kZone, kZone1, {}, {}, {}},
    {"no zone", kZone, {}, {}, {}, {kZones12}},
    {"a radius left", kZone, kZone1, {}, {{"Rradius", "50"}}, {kRadiusLeft12}},
    // Any centre box counts, a lone number included.
    {"centre longitude degrees left", kZone, kZone1, {}, {{"RCDeg", "4"}}, {kLongitudeLeft12}},
    {"centre longitude letter left", kZone, kZone1, {}, {{"RCEW", "E"}}, {kLongitudeLeft12}},
    {"centre latitude seconds left", kZone, kZone1, {}, {{"RCLsec", "1"}}, {kLatitudeLeft12}},
    {"centre latitude letter left", kZone, kZone1, {}, {{"RCNS", "S"}}, {kLatitudeLeft12}},
    {"a point left", kZone, kZone1, {}, {{"REW3", "E"}}, {kPointsLeft12}},
    {"point degrees without letters are no point", kZone, kZone1, {}, {{"RDeg3", "45"}}, {}},
    {"a whole circle left", kZone, kZone1, {}, kCircle, {kRadiusLeft12, kLongitudeLeft12, kLatitudeLeft12}},
    {"a radius alone makes the section", kZone, {}, {"pwrtype", "antDir"}, {{"Rradius", "50"}},
     {"   Type of power 8", "   Directivity of the antenna 9", kRadiusLeft12, kZones12}},
    {"everything in its order", kZone, {}, {}, {{"Rradius", "5"}, {"RCMin", "5"}, {"RCLMin", "5"}, {"RNS1", "N"}},
     {kRadiusLeft12, kLongitudeLeft12, kLatitudeLeft12, kPointsLeft12, kZones12}},
};

// Under MULTIPOINT, the area-wide no-point line sits after the zone ERROR line and before the
// radius and centre ERROR lines, while a single point's own line comes after every ERROR line.
// Degrees without letters count as no point.
const std::vector<AreaCase> kMultiCasesT12{
    {"complete", kMulti, kPoint1, {}, {}, {}},
    {"no point", kMulti, {}, {}, {}, {kPoints12}},
    {"degrees without letters", kMulti, {}, {}, {{"RDeg1", "45"}, {"RLdeg2", "10"}}, {kPoints12}},
    {"a zone left", kMulti, kPoint1, {}, {{"Rzone2", "F"}}, {kZonesLeft12}},
    {"a radius left", kMulti, kPoint1, {}, {{"Rradius", "50"}}, {kRadiusLeft12}},
    {"centre longitude minutes left", kMulti, kPoint1, {}, {{"RCMin", "5"}}, {kLongitudeLeft12}},
    {"centre latitude degrees left", kMulti, kPoint1, {}, {{"RCLdeg", "5"}}, {kLatitudeLeft12}},
    {"a zone left and point 3 without its latitude", kMulti, kPoint1, {}, {{"Rzone9", "F"}, {"REW3", "E"}},
     {kZonesLeft12, "   Coordinates latitude 5c (3)"}},
    {"point 2 without its longitude", kMulti, kPoint1, {}, {{"RNS2", "N"}}, {"   Coordinates longitude 5c (2)"}},
    {"everything in its order", kMulti, {}, {}, {{"Rzone1", "F"}, {"Rradius", "5"}, {"RCsec", "5"}, {"RCLsec", "5"}},
     {kZonesLeft12, kPoints12, kRadiusLeft12, kLongitudeLeft12, kLatitudeLeft12}},
    {"ERROR lines before the points", kMulti, {}, {}, {{"Rzone1", "F"}, {"Rradius", "5"}, {"REW5", "E"}},
     {kZonesLeft12, kRadiusLeft12, "   Coordinates latitude 5c (5)"}},
};
// clang-format on

TEST(AntennaAreaT12, CircleFindings) {
    // Under circle, zone and point ERROR lines precede the radius and centre lines. A blank radius
    // counts as given, centre letters alone satisfy the centre, and point degrees without letters
    // leave nothing behind.
    expectFindings(NoticeType::T12, kCircleCasesT12);
}

TEST(AntennaAreaT12, ZoneFindings) {
    expectFindings(NoticeType::T12, kZoneCasesT12);
}

TEST(AntennaAreaT12, MultipointFindings) {
    expectFindings(NoticeType::T12, kMultiCasesT12);
}

// Each of the six point rows is checked with one coordinate missing; row 6 is set like rows 1 to
// 5, with no list.
TEST(AntennaAreaT12, EachPointFindingAloneInEachOfTheSixPoints) {
    std::vector<AreaCase> cases;
    for (int n = 1; n <= 6; ++n) {
        const std::string N = std::to_string(n);
        const Texts longitude{{"RDeg" + N, "4"}, {"REW" + N, "E"}};
        const Texts latitude{{"RLdeg" + N, "45"}, {"RNS" + N, "S"}};
        // Both halves joined give a complete point in row n.
        Texts both = longitude;
        both.insert(both.end(), latitude.begin(), latitude.end());
        cases.push_back({"complete", kMulti, both, {}, {}, {}});
        cases.push_back({"longitude only",
                         kMulti,
                         longitude,
                         {},
                         {},
                         {"   Coordinates latitude 5c (" + N + ")"}});
        cases.push_back({"latitude only",
                         kMulti,
                         latitude,
                         {},
                         {},
                         {"   Coordinates longitude 5c (" + N + ")"}});
        // Points may be left blank anywhere.
        cases.push_back({"beside point 1", kMulti, kPoint1, {}, both, {}});
    }
    // Each collected case is checked against a T12 notice under MULTIPOINT.
    expectFindings(NoticeType::T12, cases);
}

// clang-format off
const std::vector<AreaCase> kCircleCasesT13{
    {"complete", kCircleT13, kCircle, {}, {}, {}},
    {"nothing in the area", kCircleT13, {}, {}, {}, {kRadius13, kLongitude13, kLatitude13}},
    {"no radius", kCircleT13, kCircle, {"Rradius"}, {}, {kRadius13}},
    {"centre longitude without its letter", kCircleT13, kCircle, {"RCEW"}, {}, {kLongitude13}},
    {"centre latitude numbers without their letter", kCircleT13, kCircle, {"RCNS"}, {}, {kLatitude13}},
    {"centre longitude empty", kCircleT13, kCircle, kCentreLongitude, {}, {kLongitude13}},
    {"centre latitude empty", kCircleT13, kCircle, kCentreLatitude, {}, {kLatitude13}},
    {"a zone left", kCircleT13, kCircle, {}, {{"Rzone5", "F"}}, {kZonesLeft13}},
    {"a zone left without a power type", kCircleT13, kCircle, {"pwrtype"}, {{"Rzone5", "F"}},
     {"   Type of power 8", kZonesLeft13}},
    {"everything in its order", kCircleT13, {}, {"pwrtype"}, {{"Rzone5", "F"}},
     {"   Type of power 8", kZonesLeft13, kRadius13, kLongitude13, kLatitude13}},
};

// Under zone in T13, the ERROR lines again precede the missing-zone line. A radius alone with the
// power type blanked puts the power line first.
const std::vector<AreaCase> kZoneCasesT13{
    {"complete", kZone, kZone1, {}, {}, {}},
    {"no zone", kZone, {}, {}, {}, {kZones13}},
    {"a radius left", kZone, kZone1, {}, {{"Rradius", "50"}}, {kRadiusLeft13}},
    {"centre longitude seconds left", kZone, kZone1, {}, {{"RCsec", "5"}}, {kLongitudeLeft13}},
    {"centre latitude letter left", kZone, kZone1, {}, {{"RCNS", "N"}}, {kLatitudeLeft13}},
    {"a radius alone makes the section", kZone, {}, {"pwrtype"}, {{"Rradius", "50"}},
     {"   Type of power 8", kRadiusLeft13, kZones13}},
    {"everything in its order", kZone, {}, {}, kCircle, {kRadiusLeft13, kLongitudeLeft13, kLatitudeLeft13, kZones13}},
};
// clang-format on

TEST(AntennaAreaT13, CircleFindings) {
    // Under circle in T13, the power line precedes the zone ERROR line, and a centre coordinate
    // emptied of all four boxes gives its line.
    expectFindings(NoticeType::T13, kCircleCasesT13);
}

TEST(AntennaAreaT13, ZoneFindings) {
    expectFindings(NoticeType::T13, kZoneCasesT13);
}

// Every zone box is a zone, whichever its position in the grid.
TEST(AntennaAreaT12T13, AnyZoneBoxIsAZone) {
    for (NoticeType type : {NoticeType::T12, NoticeType::T13}) {
        std::vector<AreaCase> cases;
        for (int zone = 1; zone <= 24; ++zone) {
            const std::string box = "Rzone" + std::to_string(zone);
            cases.push_back({"zone given", kZone, {}, {}, {{box, "F"}}, {}});
            // The same box left beside a full circle must give that type's zone ERROR line.
            cases.push_back({"zone left",
                             type == NoticeType::T12 ? kCircleT12 : kCircleT13,
                             kCircle,
                             {},
                             {{box, "F"}},
                             {type == NoticeType::T12 ? kZonesLeft12 : kZonesLeft13}});
        }
        // Each type's 48 cases are checked against a notice of that type.
        expectFindings(type, cases);
    }
}

} // namespace
} // namespace vek::test::antenna
