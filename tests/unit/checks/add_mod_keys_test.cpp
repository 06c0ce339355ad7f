// The mandatory keys of an added or modified notice, for each notice type: a
// complete notice passes, each key taken away alone gives exactly its line, and
// a notice lacking everything lists the lines in their fixed order.
#include "check_fixture.hpp"

#include <gtest/gtest.h>

namespace vek::test {
namespace {

// An empty text in a column means the case expects no line for that notice type, so the notice
// must come out complete there.
const Line kComplete{"", "", "", ""};
// Each Line holds one text per notice type, picked by column(type). The fourth type has no
// provision line, so a notice without a provision passes there, and kAllLines leaves that line out
// of its fourth list.
const Line kProvision{"   One of the Provisions must be selected",
                      "   One of the Provisions must be selected",
                      "   One of the Provisions must be selected", ""};
// The first column writes two spaces before the box number and spells the box differently.
// Expectations are compared as exact text, so each column's spelling must match the check's
// output.
const Line kFrequency{"   Assigned Frequency  1a", "   Assigned Frequency 1.a",
                      "   Assigned Frequency 1.a", "   Assigned Frequency 1.a"};
const Line kClass{"   Class of Station  6a", "   Class of Station 6a", "   Class of Station 6a",
                  "   Class of Station 6a"};
// In the third column, bandwidth and emission share the text "7a", so there the two findings give
// identical lines.
const Line kBandwidth{"   Designation of emission  7a(1)", "   Designation of emission 7a(1)",
                      "   Designation of emission 7a", "   Designation of emission 7a(1)"};
const Line kEmission{"   Designation of emission  7a(2)", "   Designation of emission 7a(2)",
                     "   Designation of emission 7a", "   Designation of emission 7a(2)"};
// Only the first column asks for a carrier frequency. Per the cases, it is asked while the
// emission is J3E (as the filled notice has it), R3E, H3E or C3F in capitals. A3E, lower case j3e,
// or a blanked emission ask nothing.
const Line kCarrier{"   Reference (carrier) frequency  1b", "", "", ""};
// kNoBox marks a column whose notice type has no such box; the parameterised test skips the case
// for that type instead of expecting a line.
const Line kArea{"   Geographic area  4b", "   Geographic area 4b", "   Geographic area 5b",
                 kNoBox};
const Line kSite{"   Transmitting station  4a", "   Transmitting station 4a",
                 "   Receiving station 5a", kNoBox};
// The fourth column never gives a coordinate line, so blanking degrees, minutes, seconds and
// letter there still leaves the notice complete.
const Line kLongitude{"   Coordinates (longitude)  4c", "   Coordinates (longitude) 4c",
                      "   Coordinates (longitude) 5c", ""};
const Line kLatitude{"   Coordinates (latitude)  4c", "   Coordinates (latitude) 4c",
                     "   Coordinates (latitude) 5c", ""};
// The service line needs both natSrv1 and natSrv2 blank; either one alone satisfies the key.
const Line kService{"   Nature of service  6b", "   Nature of service 6b",
                    "   Nature of service 6b", "   Nature of service 6b"};
const Line kAddress{"   Address code  12b", "   Address code 12b", "   Address code 12b",
                    "   Address code 12b"};
// Either end of the hours alone missing, ophhFr or ophhTo, gives this same line.
const Line kHours{"   Hours of operation  10b", "   Hours of operation 10b",
                  "   Hours of operation 10b", "   Hours of operation 10b"};
// Any one of day, month or year blank gives the date line, as the three separate cases show.
const Line kDate{"   Date of bringing in use  2c", "   Date of bringing in use 2c",
                 "   Date of bringing in use 2c", "   Date of bringing in use 2c"};

// clang-format off
const std::vector<KeyCase> kCases{
    {{}, {}, kComplete},
    {{}, {}, kProvision, ""},
    {{}, {}, {"", "", "", kNoBox}, "Prov2"},
    {{}, {}, {kNoBox, "", kNoBox, kNoBox}, "prov4"},
    {{"freq"}, {}, kFrequency},
    {{}, {{"freq", " "}}, kComplete},              // blanks are text
    {{"stnCls"}, {}, kClass},
    {{"bdwdth"}, {}, kBandwidth},
    {{"emi"}, {}, kEmission},
    {{"emi", "freqCarr"}, {}, kEmission},          // no emission: no carrier asked
    {{"freqCarr"}, {}, kCarrier},                  // J3E
    {{"freqCarr"}, {{"emi", "R3E"}}, kCarrier},
    {{"freqCarr"}, {{"emi", "H3E"}}, kCarrier},
    {{"freqCarr"}, {{"emi", "C3F"}}, kCarrier},
    {{"freqCarr"}, {{"emi", "A3E"}}, kComplete},
    {{"freqCarr"}, {{"emi", "j3e"}}, kComplete},   // capitals only
    {{"ctry"}, {}, kArea},
    {{"siteName"}, {}, kSite},
    {{"deg", "min", "sec", "EW1"}, {}, kLongitude},
    {{"deg", "min", "sec"}, {}, kComplete},        // the letter alone gives it
    {{"min", "sec", "EW1"}, {}, kComplete},
    {{"Ldeg", "LMin", "Lsec", "NS1"}, {}, kLatitude},
    {{"Ldeg", "LMin", "Lsec"}, {}, kComplete},
    {{"natSrv1", "natSrv2"}, {}, kService},
    {{"natSrv1"}, {}, kComplete},
    {{"natSrv2"}, {}, kComplete},
    {{"addr_cde"}, {}, kAddress},
    {{"ophhFr"}, {}, kHours},
    {{"ophhTo"}, {}, kHours},
    {{"dUseDD"}, {}, kDate},
    {{"dUseMM"}, {}, kDate},
    {{"dUseYY"}, {}, kDate},
};
// clang-format on

class AddModKeysCheck : public ::testing::TestWithParam<NoticeType> {};

// Runs every key case for one notice type and checks that the whole-form check and the add/mod
// check report the same single line.
TEST_P(AddModKeysCheck, EachKeyTakenAwayAloneGivesItsLine) {
    const NoticeType type = GetParam();
    for (const KeyCase& c : kCases) {
        // column(type) selects this notice type's text from the case's Line.
        const char* line = c.line[column(type)];
        if (line == kNoBox) continue;
        // Adding and modifying are held to the same mandatory keys, so each case runs under both
        // intents with one expectation.
        for (const char* intent : {"Int_Add", "Int_Mod"}) {
            SCOPED_TRACE(std::string(intent) + ", " + describe(c));
            // A fresh fixture per case and intent keeps blanks and values of one run out of the
            // next.
            CheckFixture f;
            f.open(type);
            // The case's blanks and values are applied after the complete fill, so the notice
            // differs from a complete one only by the case's own keys.
            f.fillComplete(c.provision);
            for (const auto& name : c.blank)
                f.blank(name);
            f.set(c.set);
            f.choose(intent);
            // An empty text means nothing is expected. Otherwise the single line goes through
            // missing(); for example, blanking "freq" in the first column expects missing({"
            // Assigned Frequency  1a"}).
            const std::string expected = *line == '\0' ? "" : missing({line});
            // missingKeys is compared after wrapping by judged, while missingAddModKeys is
            // compared with the bare text, so both must carry the same line.
            EXPECT_EQ(checks::missingKeys(*f.form), judged(expected));
            EXPECT_EQ(checks::missingAddModKeys(*f.form), expected);
        }
    }
}

// Every line of the type, in order: nothing typed but an identifier.
const PerType<std::vector<std::string>> kAllLines{{
    {kProvision[0], kFrequency[0], kClass[0], kBandwidth[0], kEmission[0], kArea[0], kSite[0],
     kLongitude[0], kLatitude[0], kService[0], kAddress[0], kHours[0], kDate[0]},
    {kProvision[1], kFrequency[1], kClass[1], kBandwidth[1], kEmission[1], kArea[1], kSite[1],
     kLongitude[1], kLatitude[1], kService[1], kAddress[1], kHours[1], kDate[1]},
    {kProvision[2], kFrequency[2], kClass[2], kBandwidth[2], kEmission[2], kArea[2], kSite[2],
     kLongitude[2], kLatitude[2], kService[2], kAddress[2], kHours[2], kDate[2]},
    {kFrequency[3], kClass[3], kBandwidth[3], kEmission[3], kService[3], kAddress[3], kHours[3],
     kDate[3]},
}};

// With nothing but the identifier and power type filled, every add/mod line of the type must
// appear, in kAllLines' fixed order.
TEST_P(AddModKeysCheck, ANoticeLackingEverythingListsEveryLineInOrder) {
    const NoticeType type = GetParam();
    CheckFixture f;
    f.open(type);
    f.blank("stnCls"); // T11 holds FX at load
    // The identifier and power type are filled so the whole-form result holds only add/mod lines,
    // matching kAllLines, which contains neither of their lines.
    f.set({{"admRefID", "ADM-1"}, {"pwrtype", "X"}});
    f.choose("Int_Add");
    EXPECT_EQ(checks::missingKeys(*f.form), judged(missing(kAllLines[column(type)])));
}

// Each parameterised test runs once per type in kAllTypes and is named by typeName.
INSTANTIATE_TEST_SUITE_P(Types, AddModKeysCheck, kAllTypes, typeName);

// Only emission H3E is given; that emission asks for a carrier, and the station class kept from
// load hides the class line.
TEST(AddModKeysCheckT11, TheCarrierLineTakesItsPlaceBetweenBandwidthAndArea) {
    CheckFixture f;
    f.open(NoticeType::T11);
    f.set({{"admRefID", "ADM-1"}, {"emi", "H3E"}, {"pwrtype", "X"}});
    f.choose("Int_Mod");
    // The expected list omits the class and emission lines and places the carrier line right after
    // bandwidth, before the area.
    EXPECT_EQ(checks::missingKeys(*f.form),
              judged(missing({kProvision[0], kFrequency[0], kBandwidth[0], kCarrier[0], kArea[0],
                              kSite[0], kLongitude[0], kLatitude[0], kService[0], kAddress[0],
                              kHours[0], kDate[0]})));
}

TEST(AddModKeysCheckT11, TheLinesAreEnglishInEveryLanguage) {
    for (const char* language : {"E", "F", "S"}) {
        SCOPED_TRACE(language);
        CheckFixture f;
        // The notice is opened in E, F and S in turn, yet the expected lines stay kAllLines[0],
        // the column these T11 tests read.
        f.open(NoticeType::T11, language);
        f.blank("stnCls");
        f.set({{"admRefID", "ADM-1"}, {"pwrtype", "X"}});
        f.choose("Int_Add");
        EXPECT_EQ(checks::missingKeys(*f.form), judged(missing(kAllLines[0])));
    }
}

} // namespace
} // namespace vek::test
