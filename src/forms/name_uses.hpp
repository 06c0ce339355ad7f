// The control names that the tables of the core use, so that each can be
// resolved against its form's design before any path that reads it runs: a
// misspelt name then fails the tests instead of throwing in the operator's hands.
// Each layer lists the names of its tables (namesUsed in fields, checks and
// writer); the form's own lists are listed here.
#pragma once

#include "forms/field_id.hpp"
#include "forms/form_design.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace vek::forms {

// What a table does with the control it names, and so the kinds it may be.
enum class Use {
    Any,    // shown, hidden or given the focus
    Text,   // a text box or a combo box whose text is read or written
    List,   // a combo box whose entries are read or cleared
    Option, // an option button read
};

struct NameUse {
    std::string name;
    Use use = Use::Text;
    std::string table; // the table that holds the name, for the report
    int element = -1;  // an element of a group, where the table names one
};

using NameUses = std::vector<NameUse>;

// Appends a name, or every name of a list; empty and null names are no names.
inline void addName(NameUses& uses, std::string_view table, Use use, std::string_view name) {
    if (!name.empty()) uses.push_back({std::string(name), use, std::string(table)});
}
inline void addName(NameUses& uses, std::string_view table, Use use, const char* name) {
    if (name != nullptr) addName(uses, table, use, std::string_view(name));
}
inline void addName(NameUses& uses, std::string_view table, Use use, const std::string& name) {
    addName(uses, table, use, std::string_view(name));
}
inline void addName(NameUses& uses, std::string_view table, Use use, const FieldId& name) {
    addName(uses, table, use, std::string_view(name.name()));
}
template <class Names>
void addNames(NameUses& uses, std::string_view table, Use use, const Names& names) {
    for (const auto& name : names)
        addName(uses, table, use, name);
}

// The design's own lists: what the two clearings empty and the groups the intent
// and the geometry show and hide.
NameUses namesUsed(const FormDesign& design);

// One line for each use that names no control of the design, or one of a kind it
// cannot be used as. Names match as a window finds them: without regard to case,
// the first control of a group.
std::vector<std::string> unresolvedNames(const FormDesign& design, const NameUses& uses);

} // namespace vek::forms
