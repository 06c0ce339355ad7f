// The circle of T12's receiving area and of T13's transmitting area: its
// centre, tested box by box as any coordinate, and its radius, a number of any
// size or sign. A partly filled circle is the save's concern, not these rules'.
#include "fields/rows.hpp"
#include "fields/rule_book.hpp"

namespace vek::fields {

void addCircleRules(RuleBook& book, common::NoticeType type) {
    if (type != common::NoticeType::T12 && type != common::NoticeType::T13) return;
    // The centre's latitude degrees are a latitude, 0 to 90: a circle centred
    // at 95 degrees lies nowhere.
    for (Rule& rule :
         coordinateRows({"RCDeg", "RCMin", "RCsec", "RCEW", "RCLdeg", "RCLMin", "RCLsec", "RCNS"}))
        book.push_back(std::move(rule));
    book.push_back(row("Rradius", false, {numeric(kNumerical)}));
}

} // namespace vek::fields
