// What the notice checks share: how a mandatory key is described as data, the
// few boxes each form differs in, and the builder of a missing-keys text.
#pragma once

#include "common/line_end.hpp"
#include "forms/name_uses.hpp"
#include "forms/notice_form.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vek::checks {

using common::kCrLf;

// One way of giving a key: the boxes that give it when every one is filled.
using Way = std::vector<forms::FieldId>;

// A mandatory key of the notice section. The key is present when every box of
// at least one of its ways is filled (a box holding blanks is filled). A rule
// with a condition is tested only while the condition holds.
struct KeyRule {
    std::vector<Way> ways;
    // The finding line of each notice type, in the order T11, T12, T13, T14,
    // without its line end; empty where the type has no such rule.
    common::PerType<std::string_view> lines;
    bool (*condition)(forms::NoticeForm&) = nullptr;
};

// Where the four forms differ beyond their rule texts.
struct FormKeys {
    // The provision options of which one must be set; none: no provision rule.
    std::vector<forms::FieldId> provisions;
    // The references of the recorded assignment: while any holds text, a
    // suppressed or withdrawn notice needs no characteristics.
    std::vector<forms::FieldId> references;
    // The antenna boxes that decide whether the antenna on screen is empty.
    std::vector<forms::FieldId> antennaKeys;
};

const FormKeys& formKeys(common::NoticeType type);

inline constexpr std::string_view kProvisionLine = "   One of the Provisions must be selected";

bool isFilled(forms::NoticeForm& form, forms::FieldId box);
bool allEmpty(forms::NoticeForm& form, const std::vector<forms::FieldId>& boxes);

// Collects finding lines under the heading; gives "" when nothing was found,
// never the heading alone.
class Findings {
public:
    void add(std::string_view line);
    // The provision rule of the form, where it has one.
    void addProvision(forms::NoticeForm& form);
    // Each rule of the table that the form has and that fails, in table order.
    void addRules(forms::NoticeForm& form, const std::vector<KeyRule>& rules);
    std::string text() const;

private:
    std::string lines_;
};

// The control names of the tables, by the file that holds them, for namesUsed.
// A key rule names its boxes on the forms that have its finding line.
void addNames(forms::NameUses& uses, std::string_view table, const std::vector<KeyRule>& rules,
              common::NoticeType type);
void addNoticeCheckNames(forms::NameUses& uses);
void addAddModNames(forms::NameUses& uses, common::NoticeType type);
void addSupNames(forms::NameUses& uses, common::NoticeType type);
void addAntennaCheckNames(forms::NameUses& uses, common::NoticeType type);
void addAreaProbeNames(forms::NameUses& uses, common::NoticeType type);

} // namespace vek::checks
