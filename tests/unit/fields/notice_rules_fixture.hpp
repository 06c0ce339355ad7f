// A notice form with its field rules, and what the operator saw of them: the
// beeps and boxes in order, each box as icon, title and text.
#pragma once

#include "fields/rule_book.hpp"
#include "support/form_fixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vek::test {

class NoticeRulesFixture : public FormFixture {
public:
    fields::FieldRules rules;

    forms::NoticeForm& open(common::NoticeType type, const std::string& language = "E") {
        return FormFixture::open(type, language, {&rules});
    }

    // Since the last call: "beep" and "box ICON|TITLE|TEXT" lines in order; a box
    // without a title of its own shows "(app)" as its title.
    std::vector<std::string> seen() {
        std::vector<std::string> lines;
        std::size_t next = 0;
        for (const std::string& event : host.take()) {
            if (event == "beep") {
                lines.push_back(event);
            } else if (event.rfind("box ", 0) == 0 && next < host.boxes.size()) {
                lines.push_back("box " + describe(host.boxes[next++]));
            }
        }
        host.boxes.clear();
        return lines;
    }

    static std::string describe(const ui::MessageBoxRequest& box) {
        std::string icon = box.icon == ui::Icon::Exclamation ? "exclamation"
                           : box.icon == ui::Icon::None      ? "none"
                                                             : "other";
        return icon + "|" + box.title.value_or("(app)") + "|" + box.text;
    }

    // The text alignment that holds a box's refusal mark.
    ui::Align alignment(const std::string& name) { return form->box(name).alignment(); }
};

// The beep and box of one refusal.
inline std::vector<std::string> refusal(const std::string& box) {
    return {"beep", "box " + box};
}

// Names the cases of a test run on each form: T11, T12.
inline std::string formName(const ::testing::TestParamInfo<common::NoticeType>& param) {
    return std::string(common::typeText(param.param));
}

} // namespace vek::test
