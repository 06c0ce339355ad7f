// The recorded-assignment fields of every notice form admit the operator only
// under a modification, suppression or withdrawal.
#include "notice_rules_fixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vek::test {
namespace {

using common::NoticeType;

const std::string kGuard = "none|(app)|Only allowed for Mod/Sup/Wdraw notices";

// In tab order; T11 has a class of operation, T14 a zone.
// T12 spells its emission box TrgEmi; names are found without regard to case.
std::vector<std::string> guarded(NoticeType type) {
    std::vector<std::string> fields{"trgadmRefID", "trgFreq",   "Unit",
                                    "trgStnCls",   "trgBdwdth", "trgEmi"};
    if (type == NoticeType::T11) fields.push_back("trgOpCls");
    fields.insert(fields.end(), {"trgOphhFr", "trgOphhTo"});
    if (type == NoticeType::T14) fields.push_back("trgZoneID");
    fields.insert(fields.end(),
                  {"trgDeg", "trgMin", "trgsec", "EW", "trgLdeg", "trgLMin", "trgLsec", "NS"});
    return fields;
}

class EntryGuard : public ::testing::TestWithParam<NoticeType> {
protected:
    void open(const std::string& language = "E") { f.open(GetParam(), language); }
    NoticeRulesFixture f;
};

TEST_P(EntryGuard, WithoutAnIntentEveryFieldSendsTheOperatorToTheFrequency) {
    for (const char* language : {"E", "F"}) {
        NoticeRulesFixture fresh;
        fresh.open(GetParam(), language);
        for (const std::string& field : guarded(GetParam())) {
            SCOPED_TRACE(std::string(language) + " " + field);
            fresh.click(field);
            EXPECT_EQ(fresh.seen(), refusal(kGuard));
            EXPECT_EQ(fresh.focused(), "freq");
            EXPECT_EQ(fresh.text(field), "");
        }
    }
}

TEST_P(EntryGuard, AddHidesTheGroupAndAnotherIntentOpensIt) {
    open();
    f.click("Int_Add");
    for (const std::string& field : guarded(GetParam())) {
        SCOPED_TRACE(field);
        f.click(field);
        EXPECT_NE(f.window().focused(), &f.control(field));
    }
    EXPECT_TRUE(f.seen().empty());
    for (const char* intent : {"Int_Mod", "Int_Sup", "Int_Wdraw"}) {
        f.click(intent);
        for (const std::string& field : guarded(GetParam())) {
            SCOPED_TRACE(std::string(intent) + " " + field);
            f.click(field);
            EXPECT_EQ(f.window().focused(), &f.control(field));
        }
    }
    EXPECT_TRUE(f.seen().empty());
}

TEST_P(EntryGuard, TheChosenIntentOutlivesReset) {
    open();
    f.click("Int_Sup");
    f.click("New");
    f.click("trgFreq");
    EXPECT_EQ(f.focused(), "trgFreq");
    EXPECT_TRUE(f.seen().empty());
}

INSTANTIATE_TEST_SUITE_P(Forms, EntryGuard,
                         ::testing::Values(NoticeType::T11, NoticeType::T12, NoticeType::T13,
                                           NoticeType::T14),
                         formName);

// T11's reference moves the focus on itself (see the reference fields); the
// other forms' references have no rule, so Tab meets the guard.
class GuardAfterReference : public EntryGuard {};

TEST_P(GuardAfterReference, TabFromTheReferenceMeetsTheGuardOnce) {
    open();
    f.focus("admRefID");
    f.seen();
    f.tab();
    EXPECT_EQ(f.seen(), refusal(kGuard));
    EXPECT_EQ(f.focused(), "freq");
    // Going on from the frequency never leads back into the group.
    f.tab();
    EXPECT_EQ(f.focused(), "Units1");
    EXPECT_TRUE(f.seen().empty());
}

INSTANTIATE_TEST_SUITE_P(Forms, GuardAfterReference,
                         ::testing::Values(NoticeType::T12, NoticeType::T13, NoticeType::T14),
                         formName);

} // namespace
} // namespace vek::test
