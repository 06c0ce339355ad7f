// T11's receiving stations, rows 1 to 5: site, country and coordinates, one
// value per box (the sixth row collects lists). Under MULTIPOINT a row is a
// point only, so its site and country must stay blank. The latitude seconds of
// row 1 are tested as they are typed, and not when left.
#include "fields/rows.hpp"
#include "fields/rule_book.hpp"

#include <string>

namespace vek::fields {

void addReceivingRowRules(RuleBook& book, common::NoticeType type) {
    if (type != common::NoticeType::T11) return;
    for (int n = 1; n <= 5; ++n) {
        const std::string r = std::to_string(n);
        const std::string degrees = "RDeg" + r;
        // The multipoint message is a plain box, unlike T11's other refusals.
        book.push_back(row("Rsite" + r, false, {blankUnderMultipoint(degrees, Style::Plain)}));
        book.push_back(
            row("Rctry" + r, true,
                {blankUnderMultipoint(degrees, Style::Plain), noDigit(kOnlyCharacters)}));
        for (Rule& rule : coordinateRows({degrees, "RMin" + r, "Rsec" + r, "REW" + r, "RLdeg" + r,
                                          "RLMin" + r, "RLsec" + r, "RNS" + r})) {
            if (n == 1 && rule.field == "RLsec1") rule.event = Event::Change;
            book.push_back(std::move(rule));
        }
    }
}

} // namespace vek::fields
