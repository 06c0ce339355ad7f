// T12's receiving points under MULTIPOINT: six rows of one coordinate each,
// every box tested on its own in a plain box. The latitude seconds of the first
// point are tested as they are typed, and not when left.
#include "fields/rows.hpp"
#include "fields/rule_book.hpp"

#include <string>

namespace vek::fields {

void addReceivingPointRules(RuleBook& book, common::NoticeType type) {
    if (type != common::NoticeType::T12) return;
    for (int n = 1; n <= 6; ++n) {
        const std::string r = std::to_string(n);
        for (Rule& rule : coordinateRows({"RDeg" + r, "RMin" + r, "Rsec" + r, "REW" + r,
                                          "RLdeg" + r, "RLMin" + r, "RLsec" + r, "RNS" + r})) {
            if (rule.field == "RLsec1") rule.event = Event::Change;
            book.push_back(std::move(rule));
        }
    }
}

} // namespace vek::fields
