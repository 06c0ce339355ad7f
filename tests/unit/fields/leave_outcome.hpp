// One field typed into and left on a freshly opened form, and what the operator
// met: the beeps and boxes, where the focus ended and what the box shows.
#pragma once

#include "notice_rules_fixture.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace vek::test {

inline const common::NoticeType kBothForms[] = {common::NoticeType::T11, common::NoticeType::T12};
inline const common::NoticeType kAllForms[] = {common::NoticeType::T11, common::NoticeType::T12,
                                               common::NoticeType::T13, common::NoticeType::T14};

// The English box of a message on each form: T11's error box, the others' plain one.
inline std::string boxOf(common::NoticeType type, const std::string& text) {
    return (type == common::NoticeType::T11 ? "exclamation|Error|" : "none|(app)|") + text;
}

// The field that every leave below goes to: every form has it and it has no
// rule of its own, so only the field under test is heard.
inline const std::string kElsewhere = "TxtRemarks";

struct Outcome {
    std::vector<std::string> seen;
    std::string focus;
    std::string text;
    bool operator==(const Outcome&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    out << "{seen:";
    for (const std::string& line : o.seen)
        out << " [" << line << "]";
    return out << ", focus: " << o.focus << ", text: \"" << o.text << "\"}";
}

// The field kept the text it shows and let the operator go.
inline Outcome accepted(const std::string& shown) {
    return {{}, kElsewhere, shown};
}

// The field refused with a beep and one box, kept the focus and shows `shown`.
inline Outcome refused(const std::string& field, const std::string& box, const std::string& shown) {
    return {refusal(box), field, shown};
}

// Opens a form of the type in the language, chooses an intent when one is given
// (the recorded-assignment fields admit the operator only then), types into the
// field and leaves it for kElsewhere.
inline Outcome leave(common::NoticeType type, const std::string& language, const std::string& field,
                     const std::string& typed, const std::string& intent = "") {
    NoticeRulesFixture f;
    f.open(type, language);
    if (!intent.empty()) f.click(intent);
    f.focus(field);
    f.type(typed);
    f.seen();
    f.focus(kElsewhere);
    Outcome outcome{f.seen(), f.focused(), f.text(field)};
    return outcome;
}

inline std::string trace(common::NoticeType type, const std::string& language,
                         const std::string& field, const std::string& typed) {
    return std::string(common::typeText(type)) + " " + language + " " + field + " \"" + typed +
           "\"";
}

// One field typed into and left, as the tables of field rules give it.
struct FieldCase {
    std::string field;
    std::string typed;
    std::string shown;     // the text the box then shows
    std::string message;   // "" when accepted; a message, or a whole box ICON|TITLE|TEXT
    bool errorBox = false; // the message in an error box on every form
};

// The box a refused case shows on a form: the form's own box (boxOf), unless
// the case says error box or gives the whole box.
inline std::string boxOf(common::NoticeType type, const FieldCase& c) {
    if (c.message.find('|') != std::string::npos) return c.message;
    return c.errorBox ? "exclamation|Error|" + c.message : boxOf(type, c.message);
}

// The one runner of the tables: each case on each form, in the language, after
// choosing the intent when one is given; accepted, or refused with a beep and
// its box and the focus back on the field.
inline void checkFields(const std::vector<common::NoticeType>& forms,
                        const std::vector<FieldCase>& cases, const std::string& language = "E",
                        const std::string& intent = "") {
    for (common::NoticeType type : forms) {
        for (const FieldCase& c : cases) {
            SCOPED_TRACE(trace(type, language, c.field, c.typed));
            const Outcome expected =
                c.message.empty() ? accepted(c.shown) : refused(c.field, boxOf(type, c), c.shown);
            EXPECT_EQ(leave(type, language, c.field, c.typed, intent), expected);
        }
    }
}

} // namespace vek::test
