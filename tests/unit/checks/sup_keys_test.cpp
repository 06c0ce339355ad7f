// The mandatory keys of a suppressed or withdrawn notice, for each notice type:
// each characteristic may come from the notice's box or from its recorded twin,
// and a reference to the recorded assignment makes the characteristics needless.
#include "check_fixture.hpp"

#include <gtest/gtest.h>

namespace vek::test {
namespace {

// Each Line holds one text per notice-type column, and the T11 tests use column 0. An empty text
// means nothing is missing for that type, so kComplete expects a complete notice in every column.
const Line kComplete{"", "", "", ""};
// The fourth column is empty, so that type never asks for a provision. kAllLines[3] leaves the
// provision out for the same reason.
const Line kProvision{"   One of the Provisions must be selected",
                      "   One of the Provisions must be selected",
                      "   One of the Provisions must be selected", ""};
// The texts are compared exactly. The columns differ in spacing, in "1a" against "1.a" and in
// trailing blanks, so a text must be copied blank for blank from its own column.
const Line kFrequency{"   Assigned Frequency  1a or 0-1a", "   Assigned Frequency 1.a or 0-1a",
                      "   Assigned Frequency 1.a or 0-1a", "   Assigned Frequency 1.a or 0-1a"};
const Line kClass{"   Class of Station  6a or 0-6a", "   Class of Station 6a or 0-6a ",
                  "   Class of Station 6a or 0-6a ", "   Class of Station 6a or 0-6a "};
const Line kBandwidth{
    "   Designation of emission  7a(1) or 0-7a(1)", "   Designation of emission 7a(1) or 0-7a(1)",
    "   Designation of emission 7a or 0-7a", "   Designation of emission 7a(1) or 0-7a(1)"};
const Line kEmission{
    "   Designation of emission  7a(2) or 0-7a(2)", "   Designation of emission 7a(2) or 0-7a(2) ",
    "   Designation of emission 7a", "   Designation of emission 7a(2) or 0-7a(2) "};
// The fourth column is empty for both coordinate lines, so that type asks for neither longitude
// nor latitude.
const Line kLongitude{"   Coordinates (longitude)  4c or 0-4c",
                      "   Coordinates (longitude) 4c or 0-4c",
                      "   Coordinates (longitude) 5c or 0-5c", ""};
const Line kLatitude{"   Coordinates (latitude)  4c or 0-4c",
                     "   Coordinates (latitude) 4c or 0-4c", "   Coordinates (latitude) 5c or 0-5c",
                     ""};
const Line kHours{"   Hours of operation  10b or 0-10b", "   Hours of operation 10b or 0-10b",
                  "   Hours of operation 10b or 0-10b", "   Hours of operation 10b or 0-10b"};

// Blanking deg, min and sec alone still leaves the notice complete. The longitude line therefore
// appears only once EW1 is blank too, and any one filled box, such as EW or trgDeg, clears it
// again.
const std::vector<std::string> kLongitudeBoxes{"deg", "min", "sec", "EW1"};
const std::vector<std::string> kLatitudeBoxes{"Ldeg", "LMin", "Lsec", "NS1"};

// clang-format off
const std::vector<KeyCase> kCases{
    {{}, {}, kComplete},
    {{}, {}, kProvision, ""},
    {{}, {}, {"", "", "", kNoBox}, "Prov2"},
    {{}, {}, {kNoBox, "", kNoBox, kNoBox}, "prov4"},
    {{"freq"}, {}, kFrequency},
    {{"freq"}, {{"trgFreq", "145.5"}, {"Unit", "M"}}, kComplete},
    {{"stnCls"}, {}, kClass},
    {{"stnCls"}, {{"trgStnCls", "FX"}}, kComplete},
    {{"stnCls"}, {{"trgStnCls", " "}}, kComplete},        // blanks are text
    {{"bdwdth"}, {}, kBandwidth},
    {{"bdwdth"}, {{"trgBdwdth", "12K5"}}, kComplete},
    {{"emi"}, {}, kEmission},
    {{"emi"}, {{"trgEmi", "J3E"}}, kComplete},
    {kLongitudeBoxes, {}, kLongitude},
    {kLongitudeBoxes, {{"EW", "W"}}, kComplete},           // one box of eight is enough
    {kLongitudeBoxes, {{"trgDeg", "12"}}, kComplete},
    {{"deg", "min", "sec"}, {}, kComplete},
    {kLatitudeBoxes, {}, kLatitude},
    {kLatitudeBoxes, {{"NS", "S"}}, kComplete},
    {kLatitudeBoxes, {{"trgLsec", "05"}}, kComplete},
    {{"ophhFr"}, {}, kHours},
    {{"ophhTo"}, {}, kHours},
    {{"ophhFr", "ophhTo"}, {{"trgOphhFr", "0000"}, {"trgOphhTo", "2400"}}, kComplete},
    {{"ophhTo"}, {{"trgOphhTo", "2400"}}, kHours},         // the pairs do not mix
    {{"ophhFr"}, {{"trgOphhFr", "0000"}}, kHours},
    // What an addition needs and a suppression does not.
    {{"freqCarr", "natSrv1", "natSrv2", "addr_cde", "dUseDD", "dUseMM", "dUseYY"}, {}, kComplete},
    {{"ctry", "siteName"}, {}, {"", "", "", kNoBox}},
};
// clang-format on

class SupKeysCheck : public ::testing::TestWithParam<NoticeType> {};

// For each case and both intents, the test starts from a complete form with the case's provision
// and blanks pwrtype and the case's boxes. It then fills the twin values and chooses the intent.
// Both the general check and the suppression-only check must then name the case's line for this
// type.
TEST_P(SupKeysCheck, EachKeyTakenAwayAloneGivesItsLine) {
    const NoticeType type = GetParam();
    for (const KeyCase& c : kCases) {
        const char* line = c.line[column(type)];
        // A column marked kNoBox is skipped for this type. For example, the "Prov2" row runs only
        // in the first three columns.
        if (line == kNoBox) continue;
        for (const char* intent : {"Int_Sup", "Int_Wdraw"}) {
            SCOPED_TRACE(std::string(intent) + ", " + describe(c));
            CheckFixture f;
            f.open(type);
            f.fillComplete(c.provision);
            f.blank("pwrtype"); // no antenna line for these intents
            for (const auto& name : c.blank)
                f.blank(name);
            f.set(c.set);
            f.choose(intent);
            // An empty text means the notice is complete, so the expectation is the empty string
            // and no one-line missing list is built.
            const std::string expected = *line == '\0' ? "" : missing({line});
            // The general check is expected to report the suppression result through judged, while
            // missingSupKeys gives the raw missing text.
            EXPECT_EQ(checks::missingKeys(*f.form), judged(expected));
            EXPECT_EQ(checks::missingSupKeys(*f.form), expected);
        }
    }
}

// Every line of the type, in order.
const PerType<std::vector<std::string>> kAllLines{{
    {kProvision[0], kFrequency[0], kClass[0], kBandwidth[0], kEmission[0], kLongitude[0],
     kLatitude[0], kHours[0]},
    {kProvision[1], kFrequency[1], kClass[1], kBandwidth[1], kEmission[1], kLongitude[1],
     kLatitude[1], kHours[1]},
    {kProvision[2], kFrequency[2], kClass[2], kBandwidth[2], kEmission[2], kLongitude[2],
     kLatitude[2], kHours[2]},
    {kFrequency[3], kClass[3], kBandwidth[3], kEmission[3], kHours[3]},
}};

// The notice names the recorded assignment by these texts, gives no
// characteristic and has the provision given.
struct GateCase {
    // The references are pairs of box name and text. The trace reads front(), so every case needs
    // at least one pair.
    Texts references;
    // The provision is an option name to switch on. An empty name leaves every provision
    // unselected.
    std::string provision;
    // The expected missing lines for each notice-type column. An empty list means nothing is
    // missing.
    PerType<std::vector<std::string>> lines;
};

using Lines = PerType<std::vector<std::string>>;

const std::vector<std::string> kNone;
// Columns 0 to 2 of kProvision hold the same text, so the column 0 text serves all three.
const std::vector<std::string> kProvisionOnly{kProvision[0]};

// Drops the first entry, which is the provision line in kAllLines[0] to [2]. The list must not be
// empty, and it is not used on kAllLines[3], whose first line is the frequency.
std::vector<std::string> withoutProvision(const std::vector<std::string>& lines) {
    return {lines.begin() + 1, lines.end()};
}

// A trgadmRefID, even a blank one, clears every characteristic line in every column. An admRefID
// does so only in the third column, which the comment below treats as T13. In the other columns
// the full list stays, less the provision when one is given.
const std::vector<GateCase> kGateCases{
    {{{"trgadmRefID", "REF-1"}}, "Prov1", Lines{{kNone, kNone, kNone, kNone}}},
    {{{"trgadmRefID", " "}}, "Prov1", Lines{{kNone, kNone, kNone, kNone}}},
    // The provision is asked whatever the reference.
    {{{"trgadmRefID", "REF-1"}},
     "",
     Lines{{kProvisionOnly, kProvisionOnly, kProvisionOnly, kNone}}},
    // Only T13 takes the notice's own identifier for a reference.
    {{{"admRefID", "ADM-1"}},
     "Prov1",
     Lines{{withoutProvision(kAllLines[0]), withoutProvision(kAllLines[1]), kNone, kAllLines[3]}}},
    {{{"admRefID", "ADM-1"}},
     "",
     Lines{{kAllLines[0], kAllLines[1], kProvisionOnly, kAllLines[3]}}},
};

// The form is opened fresh rather than filled, so every characteristic starts empty. Only the
// reference and the provision decide which lines remain, and only the general check is compared.
TEST_P(SupKeysCheck, AReferenceToTheRecordedAssignmentStandsForItsCharacteristics) {
    const NoticeType type = GetParam();
    for (const GateCase& c : kGateCases) {
        for (const char* intent : {"Int_Sup", "Int_Wdraw"}) {
            SCOPED_TRACE(std::string(intent) + ", provision \"" + c.provision + "\", " +
                         c.references.front().first + "=\"" + c.references.front().second + "\"");
            CheckFixture f;
            f.open(type);
            f.blank("stnCls"); // T11 holds FX at load
            // Switches the named option on directly, before the references are set and the intent
            // is chosen.
            if (!c.provision.empty()) f.form->option(c.provision).setValue(true);
            f.set(c.references);
            f.choose(intent);
            EXPECT_EQ(checks::missingKeys(*f.form), judged(missing(c.lines[column(type)])));
        }
    }
}

// Runs both parameterized tests once for each member of kAllTypes, named by typeName.
INSTANTIATE_TEST_SUITE_P(Types, SupKeysCheck, kAllTypes, typeName);

// Without blanking stnCls, the T11 list is kAllLines[0] less kClass[0], because the class of
// station is already filled when the form opens.
TEST(SupKeysCheckT11, AFreshFormKeepsItsClassOfStation) {
    CheckFixture f;
    f.open(NoticeType::T11);
    f.set({{"admRefID", "ADM-1"}});
    f.choose("Int_Sup");
    EXPECT_EQ(checks::missingKeys(*f.form),
              judged(missing({kProvision[0], kFrequency[0], kBandwidth[0], kEmission[0],
                              kLongitude[0], kLatitude[0], kHours[0]})));
}

// Opening the form in French or in Spanish still yields the English lines of kAllLines[0],
// unchanged and in the same order.
TEST(SupKeysCheckT11, TheLinesAreEnglishInEveryLanguage) {
    for (const char* language : {"F", "S"}) {
        SCOPED_TRACE(language);
        CheckFixture f;
        f.open(NoticeType::T11, language);
        f.blank("stnCls");
        f.set({{"admRefID", "ADM-1"}});
        f.choose("Int_Wdraw");
        EXPECT_EQ(checks::missingKeys(*f.form), judged(missing(kAllLines[0])));
    }
}

} // namespace
} // namespace vek::test
