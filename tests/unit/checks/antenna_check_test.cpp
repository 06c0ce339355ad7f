// The antenna check as ADD sees it, for every form: an empty section, each
// geometry complete, the antenna rules alone and in their order, the geometry
// taken when no option is chosen, and English lines in every language.
#include "antenna_fixture.hpp"

#include <gtest/gtest.h>

namespace vek::test::antenna {
namespace {

using checks::AreaGeometry;

// Every option of every form, and none.
const std::vector<Choice> kAllChoices{
    {NoticeType::T11, ""},        {NoticeType::T11, "Rpoint"},  {NoticeType::T11, "multipt"},
    {NoticeType::T12, ""},        {NoticeType::T12, "Rcircle"}, {NoticeType::T12, "zone"},
    {NoticeType::T12, "multipt"}, {NoticeType::T13, ""},        {NoticeType::T13, "Tcircle"},
    {NoticeType::T13, "zone"},    {NoticeType::T14, ""},
};

TEST(AntennaCheck, TheGeometryIsTheChosenOptionOrTheFormsOwnWhileNoneIsChosen) {
    const std::vector<std::pair<Choice, AreaGeometry>> cases{
        {{NoticeType::T11, ""}, AreaGeometry::Point},
        {{NoticeType::T11, "Rpoint"}, AreaGeometry::Point},
        {{NoticeType::T11, "multipt"}, AreaGeometry::Multipoint},
        {{NoticeType::T12, ""}, AreaGeometry::Circle},
        {{NoticeType::T12, "Rcircle"}, AreaGeometry::Circle},
        {{NoticeType::T12, "zone"}, AreaGeometry::Zone},
        {{NoticeType::T12, "multipt"}, AreaGeometry::Multipoint},
        {{NoticeType::T13, ""}, AreaGeometry::Circle}, // the circle is written too
        {{NoticeType::T13, "Tcircle"}, AreaGeometry::Circle},
        {{NoticeType::T13, "zone"}, AreaGeometry::Zone},
        {{NoticeType::T14, ""}, AreaGeometry::None},
    };
    for (const auto& [choice, geometry] : cases) {
        SCOPED_TRACE(describe(choice));
        AntennaFixture f;
        f.open(choice);
        EXPECT_EQ(checks::areaGeometry(*f.form), geometry);
    }
}

TEST(AntennaCheck, NothingTypedIsEmptyWhateverTheOption) {
    for (const Choice& choice : kAllChoices) {
        SCOPED_TRACE(describe(choice));
        AntennaFixture f;
        f.open(choice);
        EXPECT_EQ(f.check(), kNothingEntered);
        EXPECT_TRUE(f.host.take().empty());
        EXPECT_TRUE(f.host.boxes.empty());
    }
}

// Boxes that neither the antenna keys nor the area probes read: ADD passes over
// a section holding only these. Degrees without their hemisphere letter are no
// coordinate, and T11 reads its sixth row from the lists, never the edit lines.
const PerType<Texts> kUnreadBoxes{{
    {{"gainMax", "20"},
     {"beamwdth", "10"},
     {"rot", "R"},
     {"noisTmp1", "300"},
     {"pwr_eiv", "1"},
     {"RDeg2", "45"},
     {"RLMin3", "10"},
     {"Rsite6", "PARIS"},
     {"REW6", "E"}},
    {{"gainMax", "20"},
     {"beamwdth", "10"},
     {"rot", "R"},
     {"pwr_eiv", "1"},
     {"RDeg2", "45"},
     {"RLsec6", "10"}},
    {{"pwr_eiv", "1"}},
    {{"gainMax", "20"}, {"pwr_eiv", "1"}},
}};

TEST(AntennaCheck, BoxesTheCheckDoesNotReadLeaveTheSectionEmpty) {
    for (const Choice& choice : kAllChoices) {
        for (const auto& text : kUnreadBoxes[column(choice.type)]) {
            SCOPED_TRACE(describe(choice) + ", " + text.first + "=\"" + text.second + "\"");
            AntennaFixture f;
            f.open(choice);
            f.set({text});
            EXPECT_EQ(f.check(), kNothingEntered);
        }
    }
    // Degree entries of the sixth row without their hemisphere letters.
    AntennaFixture f;
    f.open({NoticeType::T11, "multipt"});
    f.addEntries({{"RDeg6", "45"}, {"RLdeg6", "10"}, {"RMin6", "5"}});
    EXPECT_EQ(f.check(), kNothingEntered);
}

// Anything that counts, alone, makes a section: the antenna keys and each
// geometry's data, whichever option is chosen, blanks included.
const PerType<Texts> kCountingBoxes{{
    {{"pwrtype", " "},
     {"antDir", "ND"},
     {"pwrant", "1"},
     {"radiated", "1"},
     {"Rsite4", "X"},
     {"Rctry5", "F"},
     {"REW2", "w"},
     {"RNS3", "S"}},
    {{"pwrtype", "X"},
     {"antDir", "ND"},
     {"pwrant", "1"},
     {"radiated", "1"},
     {"REW6", "E"},
     {"RNS4", "n"},
     {"Rradius", " "},
     {"RCMin", "5"},
     {"RCNS", "N"},
     {"Rzone24", "F"}},
    {{"pwrtype", "X"}, {"pwrant", "1"}, {"radiated", "1"}, {"RCLdeg", "5"}, {"Rzone13", "F"}},
    {{"pwrtype", "X"}, {"pwrant", "1"}, {"radiated", "1"}},
}};

TEST(AntennaCheck, AnythingThatCountsAloneMakesASection) {
    for (const Choice& choice : kAllChoices) {
        for (const auto& text : kCountingBoxes[column(choice.type)]) {
            SCOPED_TRACE(describe(choice) + ", " + text.first + "=\"" + text.second + "\"");
            AntennaFixture f;
            f.open(choice);
            f.set({text});
            const checks::KeyCheck result = f.check();
            EXPECT_NE(result, kNothingEntered);
            EXPECT_NE(result, kNoIntent);
        }
    }
    for (const char* list : {"Rsite6", "Rctry6", "REW6", "RNS6"}) {
        for (const char* option : {"", "multipt"}) {
            SCOPED_TRACE(std::string(list) + " entry, option \"" + option + "\"");
            AntennaFixture f;
            f.open({NoticeType::T11, option});
            f.addEntries({{list, "E"}}); // "E" is a letter, a site and a country alike
            EXPECT_NE(f.check(), kNothingEntered);
        }
    }
}

// A complete section of each geometry; stations, points and zones may stand
// in any row.
struct Complete {
    Choice choice;
    Texts area;
    Texts entries = {};
};

const std::vector<Complete> kCompleteSections{
    {{NoticeType::T11, ""}, kStation1},
    {{NoticeType::T11, "Rpoint"}, kStation1},
    // The hemisphere letters alone make both coordinates.
    {{NoticeType::T11, "Rpoint"},
     {{"Rsite4", "NICE"}, {"Rctry4", "F"}, {"REW4", "E"}, {"RNS4", "N"}}},
    {{NoticeType::T11, "Rpoint"},
     {},
     {{"Rsite6", "NICE"}, {"Rctry6", "F"}, {"REW6", "E"}, {"RNS6", "N"}}},
    {{NoticeType::T11, "multipt"}, kPoint1},
    {{NoticeType::T11, "multipt"}, {{"REW5", "W"}, {"RNS5", "S"}}},
    {{NoticeType::T11, "multipt"}, {}, {{"REW6", "E"}, {"RNS6", "N"}}},
    {{NoticeType::T12, ""}, kCircle},
    {{NoticeType::T12, "Rcircle"}, kCircle},
    {{NoticeType::T12, "zone"}, kZone1},
    {{NoticeType::T12, "zone"}, {{"Rzone24", "F"}}},
    {{NoticeType::T12, "multipt"}, kPoint1},
    {{NoticeType::T12, "multipt"}, {{"REW6", "E"}, {"RNS6", "N"}}},
    {{NoticeType::T13, ""}, kCircle},
    {{NoticeType::T13, "Tcircle"}, kCircle},
    {{NoticeType::T13, "zone"}, kZone1},
    {{NoticeType::T13, "zone"}, {{"Rzone17", "F"}}},
    {{NoticeType::T14, ""}, {}},
    // T14 asks for the power type alone.
    {{NoticeType::T14, ""}, {{"pwrant", "1"}, {"gainMax", ""}}},
};

TEST(AntennaCheck, EachGeometryCompleteHasNothingMissingAndSaysNothing) {
    for (const Complete& c : kCompleteSections) {
        SCOPED_TRACE(describe(c.choice) + ", first area box " +
                     (c.area.empty() ? "none" : c.area.front().first));
        AntennaFixture f;
        f.open(c.choice);
        f.fill(c.area);
        f.addEntries(c.entries);
        EXPECT_EQ(f.check(), judged(""));
        EXPECT_EQ(f.check(), judged("")); // reads afresh and changes nothing
        EXPECT_TRUE(f.host.take().empty());
        EXPECT_TRUE(f.host.boxes.empty());
    }
}

// The antenna rules under each form's geometry when no option is chosen, with
// that geometry complete. T11 sets two blanks before the item.
using Line = PerType<const char*>;
const Line kPower{"   Type of power  8", "   Type of power 8", "   Type of power 8",
                  "   Type of power 8"};
const Line kDirectivity{"   Directivity of the antenna  9", "   Directivity of the antenna 9"};
const Line kBeamwidth{"   Beamwidth  9c", "   Beamwidth 9c"};
const Line kGain{"   Max gain  9g", "   Max gain 9g"};

// T14 has no area: a power to the antenna keeps its section from being empty
// when the power type is taken away.
const PerType<Texts> kDefaultArea{{kStation1, kCircle, kCircle, {{"pwrant", "1"}}}};

struct AntennaCase {
    Texts set;               // over the complete antenna
    std::vector<Line> lines; // expected in this order
    bool directivity = true; // the case needs the directivity box: T11 and T12 only
};

// clang-format off
const std::vector<AntennaCase> kAntennaCases{
    {{{"pwrtype", ""}}, {kPower}, false},
    {{{"pwrtype", " "}}, {}, false},                                 // blanks are text
    {{{"pwrtype", ""}, {"pwrant", "10"}}, {kPower}, false},
    {{{"pwrtype", ""}, {"radiated", "10"}}, {kPower}, false},
    {{{"antDir", ""}}, {kDirectivity}},
    {{{"antDir", "D"}}, {kBeamwidth, kGain}},
    {{{"antDir", "D"}, {"beamwdth", "10"}}, {kGain}},
    {{{"antDir", "D"}, {"gainMax", "20"}}, {kBeamwidth}},
    {{{"antDir", "D"}, {"beamwdth", "10"}, {"gainMax", "20"}}, {}},
    {{{"antDir", "d"}}, {}},                                         // capitals only
    {{{"antDir", "ND"}, {"rot", "R"}}, {kGain}},
    {{{"antDir", "ND"}, {"rot", "R"}, {"gainMax", "20"}}, {}},
    {{{"rot", "r"}}, {}},
    {{{"antDir", ""}, {"rot", "R"}}, {kDirectivity, kGain}},         // no beamwidth then
    {{{"antDir", ""}, {"rot", "R"}, {"gainMax", "20"}}, {kDirectivity}},
    {{{"pwrtype", ""}, {"antDir", ""}}, {kPower, kDirectivity}},
    {{{"pwrtype", ""}, {"antDir", "D"}, {"rot", "R"}}, {kPower, kBeamwidth, kGain}},
};
// clang-format on

TEST(AntennaCheck, TheAntennaRulesAloneAndInTheirOrder) {
    for (NoticeType type : common::kNoticeTypes) {
        for (std::size_t i = 0; i < kAntennaCases.size(); ++i) {
            const AntennaCase& c = kAntennaCases[i];
            if (c.directivity && (type == NoticeType::T13 || type == NoticeType::T14)) continue;
            SCOPED_TRACE(std::string(common::typeText(type)) + ", case " + std::to_string(i));
            AntennaFixture f;
            f.open({type, ""});
            f.fill(kDefaultArea[column(type)]);
            f.set(c.set);
            std::vector<std::string> lines;
            for (const Line& line : c.lines)
                lines.push_back(line[column(type)]);
            EXPECT_EQ(f.check(), judged(missing(lines)));
        }
    }
}

// The antenna lines come first, then those of the geometry; English, with
// every line ending CR LF, in every language.
TEST(AntennaCheck, AFreshFormWithOnlyThePowerKeysListsItsGeometrysKeysInEveryLanguage) {
    const PerType<std::vector<std::string>> expected{{
        {"   Receiving station(s)  5a", "   Geographic area  5b", "   Coordinates  5c"},
        {"   Nominal radius 5f", "   Centre of the circle - longitude 5e",
         "   Centre of the circle - latitude 5e"},
        {"   Nominal radius 4d", "   Centre of the circle - longitude 4c",
         "   Centre of the circle - latitude 4c"},
        {},
    }};
    for (NoticeType type : common::kNoticeTypes) {
        for (const char* language : {"E", "F", "S"}) {
            SCOPED_TRACE(std::string(common::typeText(type)) + " " + language);
            AntennaFixture f;
            f.open({type, ""}, language);
            f.fill({});
            EXPECT_EQ(f.check(), judged(missing(expected[column(type)])));
        }
    }
}

TEST(AntennaCheck, TheT11LinesAreTheSameInEveryLanguage) {
    for (const char* language : {"E", "F", "S"}) {
        SCOPED_TRACE(language);
        AntennaFixture f;
        f.open({NoticeType::T11, "multipt"}, language);
        f.set({{"rot", "R"}, {"RDeg2", "45"}, {"REW2", "E"}});
        EXPECT_EQ(f.check(), judged("The following mandatory keys are missing\r\n"
                                    "   Type of power  8\r\n"
                                    "   Directivity of the antenna  9\r\n"
                                    "   Max gain  9g\r\n"
                                    "   Coordinates (latitude)  5c (2)\r\n"));
    }
}

} // namespace
} // namespace vek::test::antenna
