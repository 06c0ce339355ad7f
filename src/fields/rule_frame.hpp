// The shape every field rule shares: upper-casing, the empty text and its focus
// jump, the tests in order, and the refusal (beep, one box, the text kept or
// emptied, the focus back or to a named field, the refusal mark).
//
// A rule is a row of data; the families of fields declare their rows once, and a
// rule that does not fit the shape gives its own handler.
#pragma once

#include "forms/notice_form.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vek::fields {

// A message in the three languages; a Spanish text left empty shows the English.
struct Message {
    std::string english;
    std::string french;
    std::string spanish;
};

// The same text whatever the language.
Message inEnglish(std::string text);

enum class Style {
    Plain,         // no icon, no title of its own, English
    Error,         // exclamation, "Error", English
    LanguageError, // exclamation, "Erreur" under French; the text follows the language
};

// What a rule sees of its field.
class RuleContext {
public:
    RuleContext(forms::NoticeForm& owner, ui::TextBox& field) : form(owner), box(field) {}
    forms::NoticeForm& form;
    ui::TextBox& box;
    const std::string& text() const { return box.text(); }
    int currentYear();
};

struct Test {
    std::function<bool(RuleContext&)> passes;
    Message message;
    std::optional<Style> style; // this test's box, where it differs from the rule's
    // This test's refusal empties the text and sends the focus to this field,
    // where the rule's own refusal would keep both.
    bool clears = false;
    std::string focus;
};

// Tests built from the shared checks.
Test numeric(Message message);
Test noDigit(Message message);
Test letters(bool (*check)(std::string_view), Message message);
// The whole-number reading, then a check; a number that cannot be read (beyond
// the 16-bit range or not finite) fails.
Test wholeNumber(bool (*check)(std::int16_t), Message message);
Test wholeYear(bool (*check)(std::int16_t, int), Message message);
// Whether the whole-number reading can hold the text's number at all; a field
// that reads a number refuses one beyond it with its numeric message.
Test readable(Message message);
Test lengthIs(std::size_t characters, Message message);
Test lengthAtMost(std::size_t characters, Message message);
Test digitsOnly(Message message);
Test custom(std::function<bool(RuleContext&)> passes, Message message);

enum class Event { Leave, Enter, KeyPress, Change };

struct Rule {
    std::string field;
    Event event = Event::Leave;
    bool upperCase = false;
    // Where the focus goes when the text is empty.
    std::string emptyJump;
    std::vector<Test> tests;
    // The rule's box; the form's default when not given.
    std::optional<Style> style;
    bool beep = true;
    bool clearOnRefusal = false;
    // Where a refusal puts the focus instead of back on the field.
    std::string refusalFocus;
    // The refusal mark: this field keeps one, or reads the one of another field.
    bool ownsMark = false;
    std::string readsMarkOf;
    // A rule that does not fit the shape; replaces every step above.
    std::function<void(RuleContext&)> handler;
    std::function<void(RuleContext&, int code)> keyHandler;
};

// The box style of a form's rules when a row gives none.
Style defaultStyle(common::NoticeType type);

// Beep (unless told not to) and one box with the message in the style.
void refuse(forms::NoticeForm& form, Style style, const Message& message, bool beep = true);

// The refusal mark kept on a field: a text box's alignment (right-aligned:
// refused), or the value kept with a combo box (0: refused).
bool markRefused(forms::NoticeForm& form, const std::string& field);
void setMark(forms::NoticeForm& form, const std::string& field, bool refused);

// The rule's tests in order on its field's text; the first that fails refuses
// (beep, its box, the text emptied where told, the focus back or to the field
// named) and ends them. True when every test passed.
bool passTests(const Rule& rule, RuleContext& context);

// Runs one rule on its field, as its event does.
void run(const Rule& rule, forms::NoticeForm& form);

} // namespace vek::fields
