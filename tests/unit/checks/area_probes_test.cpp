// The area probes: what each counts as entered, on every form, and how far the
// T11 probes visit the sixth row's lists.
#include "antenna_fixture.hpp"

#include <gtest/gtest.h>

#include <array>

namespace vek::test::antenna {
namespace {

// The answers of pointNotEmpty, multiNotEmpty, circleNotEmpty, zoneNotEmpty.
using Answers = std::array<bool, 4>;
constexpr Answers kNone{false, false, false, false};
constexpr Answers kPoint{true, false, false, false};
constexpr Answers kMulti{false, true, false, false};
constexpr Answers kStationAndPoint{true, true, false, false};
constexpr Answers kCircleOnly{false, false, true, false};
constexpr Answers kZoneOnly{false, false, false, true};

struct ProbeCase {
    NoticeType type;
    Texts set;
    Answers answers;
    Texts entries = {}; // T11 sixth-row list entries, in order
};

// clang-format off
const std::vector<ProbeCase> kProbeCases{
    // Nothing on any form; the probes of groups a form lacks answer false.
    {NoticeType::T11, {}, kNone},
    {NoticeType::T12, {}, kNone},
    {NoticeType::T13, {}, kNone},
    {NoticeType::T14, {}, kNone},
    {NoticeType::T14, {{"pwrtype", "X"}, {"gainMax", "1"}}, kNone},
    // T11 rows 1 to 5: site and country count for a station only; a coordinate
    // counts for both once its letter is there.
    {NoticeType::T11, {{"Rsite1", "X"}}, kPoint},
    {NoticeType::T11, {{"Rctry3", " "}}, kPoint},
    {NoticeType::T11, {{"REW2", "E"}}, kStationAndPoint},
    {NoticeType::T11, {{"RNS4", "s"}}, kStationAndPoint},
    {NoticeType::T11, {{"REW5", "n"}}, kStationAndPoint},   // any of the four letters
    {NoticeType::T11, {{"REW5", "X"}, {"RDeg5", "45"}}, kNone},
    {NoticeType::T11, {{"RDeg2", "45"}, {"RMin2", "1"}, {"Rsec2", "1"}, {"RLdeg4", "1"}}, kNone},
    {NoticeType::T11, {{"noisTmp1", "300"}, {"antDir", "ND"}, {"pwrtype", "X"}}, kNone},
    // T11 sixth row, from its lists only.
    {NoticeType::T11, {{"Rsite6", "X"}, {"REW6", "E"}}, kNone},
    {NoticeType::T11, {}, kPoint, {{"Rsite6", "X"}}},
    {NoticeType::T11, {}, kPoint, {{"Rctry6", "F"}}},
    {NoticeType::T11, {}, kNone, {{"RDeg6", "045"}, {"RLdeg6", "10"}}},
    {NoticeType::T11, {}, kStationAndPoint, {{"REW6", "E"}}},
    // One index past the lists that bound the visit is read, not two: the site
    // and country lists for stations, the degree lists for points.
    {NoticeType::T11, {}, kNone, {{"RNS6", ""}, {"RNS6", "N"}}},
    {NoticeType::T11, {}, kPoint, {{"Rsite6", ""}, {"RNS6", ""}, {"RNS6", "N"}}},
    {NoticeType::T11, {}, kNone, {{"Rsite6", ""}, {"RNS6", ""}, {"RNS6", ""}, {"RNS6", "N"}}},
    {NoticeType::T11, {}, kMulti, {{"RDeg6", "045"}, {"RNS6", ""}, {"RNS6", "N"}}},
    {NoticeType::T11, {}, kNone, {{"RLdeg6", "10"}, {"RNS6", ""}, {"RNS6", ""}, {"RNS6", "N"}}},
    // T12 points 1 to 6; degrees alone are no point.
    {NoticeType::T12, {{"REW1", "E"}}, kMulti},
    {NoticeType::T12, {{"RNS3", "S"}}, kMulti},
    {NoticeType::T12, {{"REW6", "w"}}, kMulti},
    {NoticeType::T12, {{"RDeg6", "45"}, {"RLsec5", "1"}}, kNone},
    // Circles count through any box as typed, zones through any zone box.
    {NoticeType::T12, {{"Rradius", " "}}, kCircleOnly},
    {NoticeType::T12, {{"RCsec", "1"}}, kCircleOnly},
    {NoticeType::T12, {{"RCLMin", "1"}}, kCircleOnly},
    {NoticeType::T12, {{"Rzone1", "F"}}, kZoneOnly},
    {NoticeType::T12, {{"Rzone15", " "}}, kZoneOnly},
    {NoticeType::T13, {{"RCEW", "X"}}, kCircleOnly},
    {NoticeType::T13, {{"RCLdeg", "1"}}, kCircleOnly},
    {NoticeType::T13, {{"Rzone24", "F"}}, kZoneOnly},
    {NoticeType::T13, {{"pwrtype", "X"}, {"pwr_eiv", "1"}}, kNone},
};
// clang-format on

TEST(AreaProbes, WhatEachProbeCountsOnEachForm) {
    for (std::size_t i = 0; i < kProbeCases.size(); ++i) {
        const ProbeCase& c = kProbeCases[i];
        SCOPED_TRACE(std::string(common::typeText(c.type)) + ", case " + std::to_string(i));
        AntennaFixture f;
        f.open({c.type, ""});
        f.set(c.set);
        f.addEntries(c.entries);
        const Answers answers{checks::pointNotEmpty(*f.form), checks::multiNotEmpty(*f.form),
                              checks::circleNotEmpty(*f.form), checks::zoneNotEmpty(*f.form)};
        EXPECT_EQ(answers, c.answers);
    }
}

TEST(AreaProbes, EveryBoxOfEachGroupCounts) {
    for (NoticeType type : {NoticeType::T12, NoticeType::T13}) {
        for (const auto& [box, text] : kCircle) {
            SCOPED_TRACE(std::string(common::typeText(type)) + " " + box);
            AntennaFixture f;
            f.open({type, ""});
            f.set({{box, "1"}});
            EXPECT_TRUE(checks::circleNotEmpty(*f.form));
            EXPECT_FALSE(checks::zoneNotEmpty(*f.form));
        }
        for (int zone = 1; zone <= 24; ++zone) {
            SCOPED_TRACE(std::string(common::typeText(type)) + " zone " + std::to_string(zone));
            AntennaFixture f;
            f.open({type, ""});
            f.set({{"Rzone" + std::to_string(zone), "F"}});
            EXPECT_TRUE(checks::zoneNotEmpty(*f.form));
            EXPECT_FALSE(checks::circleNotEmpty(*f.form));
        }
    }
    for (NoticeType type : {NoticeType::T11, NoticeType::T12}) {
        const int points = type == NoticeType::T11 ? 5 : 6;
        for (int n = 1; n <= points; ++n) {
            for (const auto& boxes : {longitudeBoxes(n), latitudeBoxes(n)}) {
                SCOPED_TRACE(std::string(common::typeText(type)) + " " + boxes.back());
                AntennaFixture f;
                f.open({type, ""});
                f.set({{boxes.back(), boxes.back().substr(0, 3) == "REW" ? "W" : "S"}});
                EXPECT_TRUE(checks::multiNotEmpty(*f.form));
            }
        }
    }
}

} // namespace
} // namespace vek::test::antenna
