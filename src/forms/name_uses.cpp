/*
 * Checks that every name in a design's clearing and grouping tables belongs to a control of that
 * design, of a kind the table can use. namesUsed gathers the names with the use each table needs;
 * unresolvedNames looks each one up and returns one message per name that fails, or an empty list
 * when all resolve.
 */
#include "forms/name_uses.hpp"

#include "ui/text.hpp"

namespace vek::forms {

namespace {

// An exact name wins; only when no control has it exactly does a case-insensitive match count. A
// use with a negative element accepts any element, so it matches the first control of that name.
const ControlDesign* find(const FormDesign& design, const NameUse& use) {
    auto matches = [&use](const ControlDesign& control) {
        return use.element < 0 || control.element == use.element;
    };
    for (const ControlDesign& control : design.controls)
        if (control.name == use.name && matches(control)) return &control;
    for (const ControlDesign& control : design.controls)
        if (ui::equalsIgnoreCase(control.name, use.name) && matches(control)) return &control;
    return nullptr;
}

// Text uses accept both text boxes and combo boxes, since both carry text; list uses need a combo
// box.
bool fits(ui::Kind kind, Use use) {
    switch (use) {
    case Use::Any:
        return true;
    case Use::Text:
        return kind == ui::Kind::TextBox || kind == ui::Kind::ComboBox;
    case Use::List:
        return kind == ui::Kind::ComboBox;
    case Use::Option:
        return kind == ui::Kind::OptionButton;
    }
    return false;
}

} // namespace

NameUses namesUsed(const FormDesign& design) {
    NameUses uses;
    addNames(uses, "noticeClear", Use::Text, design.noticeClear);
    addNames(uses, "antennaClear", Use::Text, design.antennaClear);
    addNames(uses, "antennaLists", Use::List, design.antennaLists);
    addNames(uses, "recordedGroup", Use::Any, design.recordedGroup);
    addNames(uses, "stationColumns", Use::Any, design.stationColumns);
    addNames(uses, "zoneGroup", Use::Any, design.zoneGroup);
    addNames(uses, "pointGroup", Use::Any, design.pointGroup);
    addNames(uses, "circleGroup", Use::Any, design.circleGroup);
    return uses;
}

std::vector<std::string> unresolvedNames(const FormDesign& design, const NameUses& uses) {
    std::vector<std::string> faults;
    for (const NameUse& use : uses) {
        std::string where = use.table + ": " + use.name;
        if (use.element >= 0) where += "(" + std::to_string(use.element) + ")";
        const ControlDesign* control = find(design, use);
        if (control == nullptr)
            faults.push_back(where + " is no control of " + std::string(windowName(design.type)));
        else if (!fits(control->kind, use.use))
            faults.push_back(where + " is a control of another kind");
    }
    return faults;
}

} // namespace vek::forms
