/*
 * Numbers each control name the first time a FieldId is made from it, in one table shared by the
 * whole run, so equal names always share a number and name() reads the name back by index.
 */
#include "forms/field_id.hpp"

#include <deque>
#include <functional>
#include <unordered_map>

namespace vek::forms {

namespace {

// Transparent hash, so the map can be searched with a string_view without building a string first.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
        return std::hash<std::string_view>{}(name);
    }
};

// The names in order of their numbers; a deque keeps every name where it is.
struct Names {
    std::deque<std::string> byNumber;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> numbers;
};

Names& names() {
    static Names all;
    return all;
}

} // namespace

FieldId::FieldId(std::string_view name) {
    Names& all = names();
    if (auto it = all.numbers.find(name); it != all.numbers.end()) {
        number_ = it->second;
        return;
    }
    // A new name takes the current count as its number: the first name gets 0, the next 1.
    number_ = all.byNumber.size();
    all.byNumber.emplace_back(name);
    all.numbers.emplace(std::string(name), number_);
}

const std::string& FieldId::name() const {
    return names().byNumber[number_];
}

std::size_t FieldId::count() {
    return names().byNumber.size();
}

std::vector<FieldId> numberedFields(std::string_view stem, int count) {
    std::vector<FieldId> fields;
    for (int i = 1; i <= count; ++i)
        fields.emplace_back(std::string(stem) + std::to_string(i));
    return fields;
}

} // namespace vek::forms
