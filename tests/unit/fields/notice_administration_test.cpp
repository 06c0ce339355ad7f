// The administration symbols of the four forms (T14: the zone in place of the
// country): upper-cased, no digit, the box by form and language, and the jump of
// an empty coordinated administration.
#include "leave_outcome.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vek::test {
namespace {

using common::NoticeType;

const std::string kT11English = "exclamation|Error|Value must have only characters";
const std::string kT11French = "exclamation|Erreur|Seul les caractères sont acceptés";
const std::string kT12Plain = "none|(app)|Value must have only characters";

// T14 gives its station a zone where the others give a country.
std::string countryOf(NoticeType type) {
    return type == NoticeType::T14 ? "zoneID" : "ctry";
}

std::vector<std::string> coordinated() {
    std::vector<std::string> fields;
    for (int n = 1; n <= 13; ++n)
        fields.push_back("cAdm" + std::to_string(n));
    return fields;
}

TEST(AdministrationFields, ADigitIsRefusedUpperCasedInTheBoxOfFormAndLanguage) {
    struct Case {
        NoticeType type;
        std::string language;
        std::string field;
        std::string box;
    };
    std::vector<Case> cases = {
        // The notifying administration of T11 speaks English whatever the language.
        {NoticeType::T11, "E", "nAdm", kT11English},
        {NoticeType::T11, "F", "nAdm", kT11English},
        {NoticeType::T11, "S", "nAdm", kT11English},
        {NoticeType::T11, "E", "ctry", kT11English},
        {NoticeType::T11, "F", "ctry", kT11French},
        // No Spanish text: the box says it in English under "Error".
        {NoticeType::T11, "S", "ctry", kT11English},
    };
    for (const std::string& field : coordinated()) {
        cases.push_back({NoticeType::T11, "E", field, kT11English});
        cases.push_back({NoticeType::T11, "F", field, kT11French});
        cases.push_back({NoticeType::T11, "S", field, kT11English});
        cases.push_back({NoticeType::T12, "F", field, kT12Plain});
    }
    // The other forms speak English in plain boxes whatever the language.
    for (NoticeType type : {NoticeType::T12, NoticeType::T13, NoticeType::T14})
        for (const char* language : {"E", "F", "S"})
            for (const std::string& field : {std::string("nAdm"), countryOf(type)})
                cases.push_back({type, language, field, kT12Plain});
    for (NoticeType type : {NoticeType::T13, NoticeType::T14})
        for (const std::string& field : coordinated())
            cases.push_back({type, "F", field, kT12Plain});

    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(common::typeText(c.type)) + " " + c.language + " " + c.field);
        NoticeRulesFixture f;
        f.open(c.type, c.language);
        f.focus(c.field);
        f.type("a1");
        f.seen();
        f.focus(kElsewhere);
        EXPECT_EQ(f.seen(), refusal(c.box));
        EXPECT_EQ(f.focused(), c.field);
        EXPECT_EQ(f.text(c.field), "A1");
    }
}

TEST(AdministrationFields, TextsWithoutDigitsAreAcceptedUpperCased) {
    struct Case {
        std::string typed;
        std::string shown;
    };
    const Case cases[] = {
        {"f", "F"}, {"abc", "ABC"}, {"a-b", "A-B"}, {"   ", "   "}, {"é.ü", "É.Ü"},
    };
    for (NoticeType type : kAllForms) {
        for (const std::string& field :
             {std::string("nAdm"), countryOf(type), std::string("cAdm1"), std::string("cAdm6")}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(trace(type, "E", field, c.typed));
                EXPECT_EQ(leave(type, "E", field, c.typed), accepted(c.shown));
            }
        }
    }
}

class CoordinationRow : public ::testing::TestWithParam<NoticeType> {
protected:
    void SetUp() override { f.open(GetParam()); }
    NoticeRulesFixture f;
};

TEST_P(CoordinationRow, AnEmptyAdministrationEndsTheRowWhicheverWayItIsLeft) {
    // A filled agency keeps its own jump out of the way.
    f.form->setText("opAgcy1", "1");
    for (const std::string& field : coordinated()) {
        SCOPED_TRACE(field);
        f.focus(field);
        f.tab();
        EXPECT_EQ(f.focused(), "opAgcy1");
        f.focus(field);
        f.backtab();
        EXPECT_EQ(f.focused(), "opAgcy1");
        f.focus(field);
        f.focus(kElsewhere);
        EXPECT_EQ(f.focused(), "opAgcy1");
    }
    EXPECT_TRUE(f.seen().empty());
}

TEST_P(CoordinationRow, AFilledAdministrationLetsTheTabOrderGoOn) {
    f.focus("cAdm1");
    f.type("f");
    f.tab();
    EXPECT_EQ(f.focused(), "cAdm2");
    EXPECT_EQ(f.text("cAdm1"), "F");
}

TEST_P(CoordinationRow, NotifyingAdministrationAndCountryMoveNowhereWhenEmpty) {
    f.focus(countryOf(GetParam()));
    f.tab();
    EXPECT_EQ(f.focused(), "deg");
    f.focus("nAdm");
    f.tab();
    EXPECT_EQ(f.focused(), "Int_Add");
    EXPECT_TRUE(f.seen().empty());
}

// A refusal with an empty neighbour: the neighbour's jump pulls the refused box
// out of the focus again, which refuses again, until a neighbour stays put. The
// operator ends on the refused box, and the chain is short.
TEST_P(CoordinationRow, ARefusalBeforeAnEmptyNeighbourEndsOnTheRefusedBox) {
    const std::string box = GetParam() == NoticeType::T11 ? kT11English : kT12Plain;
    f.focus("cAdm1");
    f.type("a1");
    f.seen();
    f.tab();
    // cAdm2 sends the focus to opAgcy1, whose empty text sends it to addr_cde,
    // which has no jump: three leaves of cAdm1, three refusals.
    std::vector<std::string> three;
    for (int i = 0; i < 3; ++i)
        for (const auto& line : refusal(box))
            three.push_back(line);
    EXPECT_EQ(f.seen(), three);
    EXPECT_EQ(f.focused(), "cAdm1");
    EXPECT_EQ(f.text("cAdm1"), "A1");

    // With an agency in place the chain stops there: two refusals.
    f.form->setText("opAgcy1", "12");
    f.tab();
    EXPECT_EQ(f.seen().size(), 4u);
    EXPECT_EQ(f.focused(), "cAdm1");

    // With its neighbour filled, one.
    f.form->setText("cAdm2", "B");
    f.tab();
    EXPECT_EQ(f.seen(), refusal(box));
    EXPECT_EQ(f.focused(), "cAdm1");
}

INSTANTIATE_TEST_SUITE_P(Forms, CoordinationRow, ::testing::ValuesIn(kAllForms), formName);

} // namespace
} // namespace vek::test
