// Tables of antenna-section fields typed into and left on a freshly opened form
// of any type.
#pragma once

#include "leave_outcome.hpp"

#include <string>
#include <vector>

namespace vek::test {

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
                c.message.empty() ? accepted(c.shown) : refused(c.field, box, c.shown);
            EXPECT_EQ(leave(type, "E", c.field, c.typed), expected);
        }
    }
}

} // namespace vek::test
