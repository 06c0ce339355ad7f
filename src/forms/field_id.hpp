// The name of a control as the rules, checks and writers give it, numbered
// once for the whole run. A form finds the control of a number once per
// opening and keeps it, so that tables of names (FieldIds made at start-up)
// read their boxes without looking a name up at every access.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vek::forms {

class FieldId {
public:
    // Implicit, so that tables and callers keep writing names.
    FieldId(std::string_view name);
    FieldId(const char* name) : FieldId(std::string_view(name)) {}
    FieldId(const std::string& name) : FieldId(std::string_view(name)) {}

    const std::string& name() const;
    std::size_t number() const { return number_; }
    // How many names have been numbered so far.
    static std::size_t count();

private:
    std::size_t number_;
};

// stem1 ... stemN, as the forms number the rows and zones of a group.
std::vector<FieldId> numberedFields(std::string_view stem, int count);

} // namespace vek::forms
