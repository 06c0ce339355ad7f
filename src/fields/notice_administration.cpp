// The administration symbols of the notice section: the notifying administration,
// the thirteen coordinated administrations and the country (T14: the zone). One
// shape for all: upper-cased, empty accepted, refused when a digit occurs.
#include "fields/rows.hpp"
#include "fields/rule_book.hpp"

#include <string>

namespace vek::fields {

namespace {

const Message kSymbolDigits{"Value must have only characters", "Seul les caractères sont acceptés",
                            ""};

Rule symbolRow(std::string field, std::string emptyJump, Message message,
               std::optional<Style> style) {
    Rule rule = row(std::move(field), true, {noDigit(std::move(message))});
    rule.emptyJump = std::move(emptyJump);
    rule.style = style;
    return rule;
}

} // namespace

void addAdministrationRules(RuleBook& book, common::NoticeType type) {
    using common::NoticeType;
    const bool t11 = type == NoticeType::T11;

    // T11's coordination row and country follow the language; its notifying
    // administration and every box of the other forms speak English in the
    // form's own box.
    const Message english = inEnglish(kSymbolDigits.english);
    const Message coordinated = t11 ? kSymbolDigits : english;
    const std::optional<Style> coordinatedStyle =
        t11 ? std::optional<Style>(Style::LanguageError) : std::nullopt;

    book.push_back(symbolRow("nAdm", "", english, std::nullopt));
    // T14 gives the station's zone where the others give its country.
    if (type == NoticeType::T14)
        book.push_back(symbolRow("zoneID", "", english, std::nullopt));
    else
        book.push_back(symbolRow("ctry", "", coordinated, coordinatedStyle));
    // An empty coordinated administration ends the row: one Tab passes the rest.
    for (int n = 1; n <= 13; ++n)
        book.push_back(
            symbolRow("cAdm" + std::to_string(n), "opAgcy1", coordinated, coordinatedStyle));
}

} // namespace vek::fields
