// The sixth receiving row of T11: what Enter and leaving add to each list box's
// list, the tests and their language-following messages, Backspace on a picked
// entry, and the site and country boxes under MULTIPOINT.
#include "notice_rules_fixture.hpp"
#include "ui/text.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace vek::test {
namespace {

using common::NoticeType;

const std::string kElsewhere = "stateID";

struct ListOutcome {
    std::vector<std::string> seen;
    std::vector<std::string> items;
    std::string text;
    std::string focus;
    bool operator==(const ListOutcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ListOutcome& o) {
    out << "{seen:";
    for (const std::string& line : o.seen)
        out << " [" << line << "]";
    out << ", items:";
    for (const std::string& item : o.items)
        out << " [" << item << "]";
    return out << ", text: \"" << o.text << "\", focus: " << o.focus << "}";
}

class SixthRow : public NoticeRulesFixture, public ::testing::Test {
protected:
    void key(int code) { window().operatorKey(static_cast<char32_t>(code)); }
    void pick(int index) { window().operatorPick(index); }
    ui::ComboBox& list(const std::string& name) { return form->combo(name); }
    ListOutcome outcome(const std::string& box) {
        std::vector<std::string> s = seen();
        return {s, list(box).items(), text(box), focused()};
    }
    // Types into a freshly focused box and presses Enter.
    ListOutcome typeAndEnter(const std::string& box, const std::string& typed) {
        focus(box);
        type(typed);
        seen();
        key(13);
        return outcome(box);
    }
    // Types into a freshly focused box and leaves it for a box without a rule.
    ListOutcome typeAndLeave(const std::string& box, const std::string& typed) {
        focus(box);
        type(typed);
        seen();
        focus(kElsewhere);
        return outcome(box);
    }
};

struct Case {
    std::string box;
    std::string typed;
    std::string message; // "" when added
    std::string added;   // the entry, when added
};

const std::vector<Case> kCases{
    {"Rsite6", "Hill Top", "", "Hill Top"},
    {"Rsite6", std::string(30, 's'), "", std::string(30, 's')},
    {"Rsite6", std::string(31, 's'), "Max 30 characters", ""},
    {"Rctry6", "fra", "", "FRA"},
    {"Rctry6", "F1", "Value must have only characters", ""},
    {"Rctry6", "ABCD", "Max 3 characters", ""},
    {"RDeg6", "045", "", "045"},
    {"RDeg6", "180", "", "180"},
    {"RDeg6", "45", "The longitude degrees must be entered as DDD", ""},
    {"RDeg6", "181", "Value must be between [0,180]", ""},
    {"RDeg6", "-45", "Value must be between [0,180]", ""},
    {"RDeg6", "4a5", "Value must be numerical", ""},
    // Three characters, but no 16-bit whole number to test.
    {"RDeg6", "9e9", "Value must be numerical", ""},
    {"RMin6", "07", "", "07"},
    {"RMin6", "7", "The longitude minutes must be entered as MM", ""},
    {"RMin6", "60", "Value must be between [0,59]", ""},
    {"Rsec6", "59", "", "59"},
    {"Rsec6", "5", "The longitude seconds must be entered as SS", ""},
    {"REW6", "w", "", "W"},
    {"REW6", "x", "Value can only be E or W", ""},
    {"RLdeg6", "90", "", "90"},
    {"RLdeg6", "5", "The latitude degrees must be entered as DD", ""},
    {"RLdeg6", "91", "Value must be between [0,90]", ""},
    {"RLMin6", "7", "The latitude minutes must be entered as MM", ""},
    {"RLsec6", "7", "The latitude seconds must be entered as SS", ""},
    {"RLsec6", "00", "", "00"},
    {"RNS6", "s", "", "S"},
    {"RNS6", "q", "Value can only be N or S", ""},
    {"noisTmp6", "290", "", "290"},
    {"noisTmp6", "12345", "Max 4 digits", ""},
    {"noisTmp6", "ab", "Value must be numerical", ""},
};

TEST_F(SixthRow, EnterAddsWhatPassesTheBoxTests) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.box + " \"" + c.typed + "\"");
        open(NoticeType::T11);
        const ListOutcome expected =
            c.message.empty()
                ? ListOutcome{{}, {c.added}, "", c.box}
                // Refused as typed: the text stays, upper-case boxes included.
                : ListOutcome{refusal("exclamation|Error|" + c.message), {}, c.typed, c.box};
        EXPECT_EQ(typeAndEnter(c.box, c.typed), expected);
    }
}

TEST_F(SixthRow, LeavingAddsWhatPassesTheSameTests) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.box + " \"" + c.typed + "\"");
        open(NoticeType::T11);
        const bool upper = c.box == "Rctry6" || c.box == "REW6" || c.box == "RNS6";
        const std::string shown = upper ? ui::toUpper(c.typed) : c.typed;
        // An accepted value leaves the focus where the operator sent it; a
        // refused one shows upper-cased in the three letter boxes.
        const ListOutcome expected =
            c.message.empty()
                ? ListOutcome{{}, {c.added}, "", kElsewhere}
                : ListOutcome{refusal("exclamation|Error|" + c.message), {}, shown, c.box};
        EXPECT_EQ(typeAndLeave(c.box, c.typed), expected);
    }
}

TEST_F(SixthRow, MessagesFollowTheLanguage) {
    struct Lang {
        const char* code;
        const char* box;
        const char* typed;
        const char* shown;
    };
    const std::vector<Lang> cases{
        {"F", "Rctry6", "F1", "exclamation|Erreur|Seul les caractères sont acceptés"},
        {"S", "Rctry6", "F1", "exclamation|Error|El valor solo puede contener letras"},
        {"F", "RDeg6", "181", "exclamation|Erreur|La valeur doit être entre [0,180]"},
        {"S", "RDeg6", "181", "exclamation|Error|El valor debe estar entre [0,180]"},
        {"S", "RDeg6", "abc", "exclamation|Error|El valor debe ser numérico"},
        {"F", "RLdeg6", "91", "exclamation|Erreur|La valeur doit être entre [0,90]"},
        {"S", "RLMin6", "60", "exclamation|Error|El valor debe estar entre [0,59]"},
        {"F", "REW6", "x", "exclamation|Erreur|La valeur doit être E ou W"},
        {"S", "REW6", "x", "exclamation|Error|El valor solo puede ser E o W"},
        {"S", "RNS6", "x", "exclamation|Error|El valor solo puede ser N o S"},
        // English only, the title still following the language.
        {"F", "Rctry6", "ABCD", "exclamation|Erreur|Max 3 characters"},
        {"S", "Rctry6", "ABCD", "exclamation|Error|Max 3 characters"},
        {"F", "RDeg6", "45", "exclamation|Erreur|The longitude degrees must be entered as DDD"},
        {"S", "noisTmp6", "12345", "exclamation|Error|Max 4 digits"},
    };
    for (const Lang& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.box + " \"" + c.typed + "\"");
        open(NoticeType::T11, c.code);
        EXPECT_EQ(typeAndEnter(c.box, c.typed).seen, refusal(c.shown));
    }
}

TEST_F(SixthRow, EnterInAnEmptyBoxAndBackspaceWithoutAPick) {
    open(NoticeType::T11);
    focus("RDeg6");
    key(13);
    EXPECT_EQ(outcome("RDeg6"), (ListOutcome{{}, {}, "", "RDeg6"}));
    // Backspace with nothing picked empties the box, whatever the caret.
    type("04");
    key(8);
    EXPECT_EQ(outcome("RDeg6"), (ListOutcome{{}, {}, "", "RDeg6"}));
    key(8);
    EXPECT_EQ(outcome("RDeg6"), (ListOutcome{{}, {}, "", "RDeg6"}));
}

TEST_F(SixthRow, BackspaceRemovesThePickedEntryFromItsListOnly) {
    open(NoticeType::T11);
    for (const char* value : {"010", "020", "030"})
        typeAndEnter("RDeg6", value);
    for (const char* value : {"10", "20", "30"})
        typeAndEnter("RLdeg6", value);
    focus("RDeg6");
    pick(1);
    EXPECT_EQ(text("RDeg6"), "020");
    key(8);
    EXPECT_EQ(outcome("RDeg6"), (ListOutcome{{}, {"010", "030"}, "", "RDeg6"}));
    EXPECT_EQ(list("RLdeg6").items(), (std::vector<std::string>{"10", "20", "30"}));
    // Nothing was added on the way out either.
    focus(kElsewhere);
    EXPECT_EQ(list("RDeg6").items(), (std::vector<std::string>{"010", "030"}));
}

TEST_F(SixthRow, EveryValueEnteredIsAddedOnce) {
    open(NoticeType::T11);
    // Enter then Tab: Enter has already emptied the box.
    focus("Rctry6");
    type("abc");
    key(13);
    tab();
    EXPECT_EQ(list("Rctry6").items(), (std::vector<std::string>{"ABC"}));
    EXPECT_EQ(focused(), "RDeg6");

    // A value typed again is another station's, and is added again.
    typeAndEnter("Rctry6", "abc");
    EXPECT_EQ(list("Rctry6").items(), (std::vector<std::string>{"ABC", "ABC"}));

    // An entry picked and left as it was is added once more: the clerk's way
    // of giving the next station the same country.
    focus("Rctry6");
    pick(0);
    focus(kElsewhere);
    EXPECT_EQ(outcome("Rctry6"), (ListOutcome{{}, {"ABC", "ABC", "ABC"}, "", kElsewhere}));

    // Picked and Enter: the same.
    focus("Rctry6");
    pick(1);
    key(13);
    EXPECT_EQ(outcome("Rctry6"), (ListOutcome{{}, {"ABC", "ABC", "ABC", "ABC"}, "", "Rctry6"}));

    // A picked entry that the operator changes is a new value.
    focus("Rctry6");
    pick(1);
    type("xyz");
    focus(kElsewhere);
    EXPECT_EQ(list("Rctry6").items(),
              (std::vector<std::string>{"ABC", "ABC", "ABC", "ABC", "XYZ"}));
}

TEST_F(SixthRow, ListsGrowIndependently) {
    open(NoticeType::T11);
    for (const char* site : {"ONE", "TWO", "THREE"})
        typeAndEnter("Rsite6", site);
    for (const char* country : {"AAA", "BBB"})
        typeAndEnter("Rctry6", country);
    EXPECT_TRUE(seen().empty());
    EXPECT_EQ(list("Rsite6").count(), 3);
    EXPECT_EQ(list("Rctry6").count(), 2);
}

TEST_F(SixthRow, SiteAndCountryStayBlankUnderMultipoint) {
    for (const char* box : {"Rsite6", "Rctry6"}) {
        for (const char* language : {"E", "F"}) {
            SCOPED_TRACE(std::string(box) + " " + language);
            open(NoticeType::T11, language);
            typeAndEnter(box, "ABC");
            // The option alone, as the operator's click leaves it when the box
            // is left afterwards.
            form->option("multipt").setValue(true);
            const std::string title = std::string(language) == "F" ? "Erreur" : "Error";
            EXPECT_EQ(typeAndLeave(box, "def"),
                      (ListOutcome{refusal("exclamation|" + title +
                                           "|5a and 5b should be blank with option Multipoint"),
                                   {"ABC"},
                                   "",
                                   "RDeg6"}));
            // An empty box passes.
            focus(box);
            type("");
            seen();
            focus(kElsewhere);
            EXPECT_TRUE(seen().empty());
        }
    }
    // The other boxes collect points as before.
    open(NoticeType::T11);
    form->option("multipt").setValue(true);
    EXPECT_EQ(typeAndLeave("RDeg6", "010").items, (std::vector<std::string>{"010"}));
}

} // namespace
} // namespace vek::test
