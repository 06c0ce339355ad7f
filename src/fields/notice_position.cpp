// The station's position: longitude degrees, minutes, seconds and E/W, latitude
// degrees, minutes, seconds and N/S, and in T14 the radius of the area it
// centres. Numbers are tested on their whole-number reading and stay as typed;
// hemisphere letters are upper-cased.
#include "common/numbers.hpp"
#include "common/value_checks.hpp"
#include "fields/rows.hpp"
#include "fields/rule_book.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vek::fields {

namespace {

// T11's longitude degrees follow the language.
const Message kDegNumerical{"Value must be numerical", "La valeur doit être numerique", ""};
const Message kDegLength = inEnglish("The longitude degrees must be entered as DDD");
const Message kDegRange{"Value must be between [0,180]", "La valeur doit être entre [0,180]", ""};

} // namespace

void addPositionRules(RuleBook& book, common::NoticeType type) {
    using common::NoticeType;

    std::vector<Rule> position =
        coordinateRows({"deg", "min", "sec", "EW1", "Ldeg", "LMin", "Lsec", "NS1"});
    if (type == NoticeType::T11) {
        // T11 wants the degrees written with three characters, 005 for 5.
        Rule& degrees = position.front();
        degrees = numberRow("deg", kDegNumerical, common::isValidLongDegrees, kDegRange);
        degrees.tests.insert(degrees.tests.begin() + 2, lengthIs(3, kDegLength));
        degrees.style = Style::LanguageError;
    }
    book.insert(book.end(), position.begin(), position.end());

    // The radius of T14's receiving area is a decimal that nothing here reads: a
    // number of any size or sign will do.
    if (type == NoticeType::T14) book.push_back(row("radius", false, {numeric(kNumerical)}));
}

} // namespace vek::fields
