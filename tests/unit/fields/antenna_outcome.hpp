// An antenna-section field typed into and left on a freshly opened form of any
// type. The leave goes to pwrMax, the box that every form has and no rule reads,
// so only the field under test is heard.
#pragma once

#include "leave_outcome.hpp"

#include <string>
#include <vector>

namespace vek::test {

inline const common::NoticeType kAllForms[] = {common::NoticeType::T11, common::NoticeType::T12,
                                               common::NoticeType::T13, common::NoticeType::T14};

inline const std::string kNoRule = "pwrMax";

// `option`, when given, is selected as the box is left, before its rule runs:
// the order of a platform that sets a clicked option first.
inline Outcome leaveAntenna(common::NoticeType type, const std::string& language,
                            const std::string& field, const std::string& typed,
                            const std::string& option = "") {
    NoticeRulesFixture f;
    f.open(type, language);
    f.focus(field);
    f.type(typed);
    f.seen();
    if (!option.empty()) f.form->option(option).setValue(true);
    f.focus(kNoRule);
    return {f.seen(), f.focused(), f.text(field)};
}

// The field let the operator go, showing `shown`.
inline Outcome kept(const std::string& shown) {
    return {{}, kNoRule, shown};
}

struct AntennaCase {
    std::string field;
    std::string typed;
    std::string shown;
    std::string message;   // "" when accepted
    bool errorBox = false; // an error box in every form
};

// Each case on each form, in English: a refusal in the form's own box unless
// the case says error box, the focus back on the field.
inline void checkAntenna(const std::vector<common::NoticeType>& forms,
                         const std::vector<AntennaCase>& cases) {
    for (common::NoticeType type : forms) {
        for (const AntennaCase& c : cases) {
            SCOPED_TRACE(trace(type, "E", c.field, c.typed));
            const std::string box =
                c.errorBox ? "exclamation|Error|" + c.message : boxOf(type, c.message);
            const Outcome expected =
                c.message.empty() ? kept(c.shown) : refused(c.field, box, c.shown);
            EXPECT_EQ(leaveAntenna(type, "E", c.field, c.typed), expected);
        }
    }
}

} // namespace vek::test
