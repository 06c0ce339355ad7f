// Every control name that a table of the core uses (the form's clearing lists
// and groups, the caption table, the field rules, the checks' and the writer's
// key tables) names a control of that form's design, of a kind the table can
// use: a misspelt name fails here instead of when its path first runs.
#include "checks/notice_checks.hpp"
#include "common/captions.hpp"
#include "fields/rule_book.hpp"
#include "forms/designs.hpp"
#include "forms/name_uses.hpp"
#include "writer/names_used.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vek;
using forms::NameUse;
using forms::NameUses;
using forms::Use;

namespace {

NameUses captionNames(common::NoticeType type) {
    NameUses uses;
    for (const common::CaptionRow& row : common::captionTable(type)) {
        if (row.sets == common::Sets::Title) continue;
        const Use use = row.sets == common::Sets::Tooltip ? Use::Text : Use::Any;
        uses.push_back({row.target, use, "caption row " + std::to_string(row.no), row.element});
    }
    return uses;
}

class ControlNames : public testing::TestWithParam<common::NoticeType> {};

TEST_P(ControlNames, EveryTableNamesControlsOfTheDesign) {
    const common::NoticeType type = GetParam();
    const forms::FormDesign& design = forms::formDesign(type);
    const std::vector<std::pair<const char*, NameUses>> tables = {
        {"design lists", forms::namesUsed(design)}, {"captions", captionNames(type)},
        {"field rules", fields::namesUsed(type)},   {"checks", checks::namesUsed(type)},
        {"writer", writer::namesUsed(type)},
    };
    for (const auto& [layer, uses] : tables) {
        SCOPED_TRACE(layer);
        EXPECT_FALSE(uses.empty());
        for (const std::string& fault : forms::unresolvedNames(design, uses))
            ADD_FAILURE() << fault;
    }
}

std::string typeName(const testing::TestParamInfo<common::NoticeType>& param) {
    return std::string(common::typeText(param.param));
}

INSTANTIATE_TEST_SUITE_P(Forms, ControlNames, testing::ValuesIn(common::kNoticeTypes), typeName);

TEST(ControlNameResolution, ReportsWhatTheWindowWouldNotFind) {
    const forms::FormDesign& design = forms::designT12();
    const NameUses uses = {
        {"freq", Use::Text, "good"},
        {"FREQ", Use::Text, "good"},   // names match without regard to case
        {"trgEmi", Use::Text, "good"}, // the design spells it TrgEmi
        {"Label6", Use::Any, "good", 2},
        {"Prov1", Use::Option, "good"},
        {"frequ", Use::Text, "misspelt"},
        {"Prov1", Use::Text, "kind"},
        {"freq", Use::List, "kind"},
        {"Label6", Use::Any, "element", 9},
    };
    const std::vector<std::string> expected = {
        "misspelt: frequ is no control of Form2",
        "kind: Prov1 is a control of another kind",
        "kind: freq is a control of another kind",
        "element: Label6(9) is no control of Form2",
    };
    EXPECT_EQ(forms::unresolvedNames(design, uses), expected);
}

} // namespace
