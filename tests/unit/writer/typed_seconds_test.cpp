// The latitude seconds of the first receiving row are tested as they are typed,
// not when left, so a value their rule refused can still stand when the antenna
// is saved or added: it is judged again wherever it would be written.
#include "fields/rule_book.hpp"
#include "support/form_fixture.hpp"
#include "writer/save.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vek;
using common::NoticeType;

namespace {

// The save judges again only the box whose rule runs on change; any other such
// rule would let its refused values through.
TEST(TypedSeconds, TheOnlyRulesThatRunOnChangeAreTheFirstLatitudeSeconds) {
    for (NoticeType type : {NoticeType::T11, NoticeType::T12, NoticeType::T13, NoticeType::T14}) {
        std::vector<std::string> onChange;
        for (const fields::Rule& rule : fields::ruleBook(type))
            if (rule.event == fields::Event::Change) onChange.push_back(rule.field);
        const bool rows = type == NoticeType::T11 || type == NoticeType::T12;
        EXPECT_EQ(onChange, rows ? std::vector<std::string>{"RLsec1"} : std::vector<std::string>{})
            << common::typeText(type);
    }
}

class TypedSecondsAtSave : public test::FormFixture, public ::testing::Test {
protected:
    // A withdrawal with an antenna whose first row holds latitude seconds of 75.
    void typeAntenna(NoticeType type, std::initializer_list<const char*> options,
                     std::initializer_list<std::pair<const char*, const char*>> boxes) {
        host.fs = {};
        open(type, "E", {&writer_, &rules_});
        for (const auto& [name, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"nAdm", "XYZ"}, {"trgadmRefID", "OLD1"}, {"pwrtype", "X"}, {"RLdeg1", "45"}})
            form->setText(name, text);
        form->option("Int_Wdraw").setValue(true);
        form->option("Prov2").setValue(true);
        for (const char* option : options)
            form->option(option).setValue(true);
        for (const auto& [name, text] : boxes)
            form->setText(name, text);
        form->setText("RLsec1", "75");
        // The change rule refuses it as it is typed, and the operator moves on.
        focus("RNS1");
        host.take();
        // Whatever the antenna lacks is kept.
        host.answers.assign(3, ui::Answer::No);
    }
    bool refusedWithTheRulesBox() {
        const auto events = host.take();
        return std::find(events.begin(), events.end(), "box Value must be between [0,59]") !=
               events.end();
    }
    std::string file() {
        return host.fs.files.empty() ? std::string() : host.fs.files.begin()->second;
    }

    writer::NoticeWriter writer_;
    fields::FieldRules rules_;
};

TEST_F(TypedSecondsAtSave, RefusedWhereTheAreaWouldWriteThemAndNowhereElse) {
    struct Case {
        const char* what;
        NoticeType type;
        std::initializer_list<const char*> options;
        std::initializer_list<std::pair<const char*, const char*>> boxes;
        bool written; // whether the area writes the first row's latitude
    };
    const Case cases[] = {
        {"T11 station", NoticeType::T11, {}, {{"Rsite1", "VALLEY"}, {"RNS1", "N"}}, true},
        {"T11 station by its country",
         NoticeType::T11,
         {},
         {{"Rctry1", "ABC"}, {"RNS1", "N"}},
         true},
        {"T11 coordinates without a station", NoticeType::T11, {}, {{"RNS1", "N"}}, false},
        {"T11 station without hemisphere", NoticeType::T11, {}, {{"Rsite1", "VALLEY"}}, false},
        {"T11 multipoint", NoticeType::T11, {"multipt"}, {{"RNS1", "S"}}, true},
        {"T12 multipoint", NoticeType::T12, {"multipt"}, {{"RNS1", "N"}}, true},
        {"T12 zone", NoticeType::T12, {"zone"}, {{"RNS1", "N"}, {"Rzone1", "ZA"}}, false},
        {"T12 circle", NoticeType::T12, {}, {{"RNS1", "N"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        typeAntenna(c.type, c.options, c.boxes);
        click("Next");
        EXPECT_EQ(refusedWithTheRulesBox(), c.written);
        if (c.written) {
            EXPECT_EQ(focused(), "RLsec1");
            EXPECT_EQ(form->state.noticeCounter, 1);
            EXPECT_EQ(text("RLsec1"), "75");
            EXPECT_EQ(file().find("<NOTICE>"), std::string::npos);
            // Mended, the same save writes.
            form->setText("RLsec1", "7");
            click("Next");
            EXPECT_FALSE(refusedWithTheRulesBox());
        }
        EXPECT_EQ(form->state.noticeCounter, 2);
        EXPECT_EQ(file().find("4575"), std::string::npos);
    }
}

TEST_F(TypedSecondsAtSave, AddTakesNoSectionWithThemAndShowsTheFormsBox) {
    for (NoticeType type : {NoticeType::T11, NoticeType::T12}) {
        SCOPED_TRACE(common::typeText(type));
        typeAntenna(type, {"multipt"}, {{"RNS1", "N"}});
        click("ADD");
        EXPECT_TRUE(refusedWithTheRulesBox());
        EXPECT_EQ(focused(), "RLsec1");
        // T11's rules show error boxes, T12's plain ones.
        EXPECT_EQ(host.boxes.back().icon,
                  type == NoticeType::T11 ? ui::Icon::Exclamation : ui::Icon::None);
        EXPECT_EQ(text("TxtAntennaCnt"), "1");
        EXPECT_TRUE(form->state.pendingAntennaText.empty());
    }
}

} // namespace
