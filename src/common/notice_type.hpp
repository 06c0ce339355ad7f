#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vek::common {

enum class NoticeType { T11, T12, T13, T14 };

inline constexpr NoticeType kNoticeTypes[] = {NoticeType::T11, NoticeType::T12, NoticeType::T13,
                                              NoticeType::T14};

// One value per notice type, given in the order T11, T12, T13, T14 and read by
// type: the one way a table that differs by form is looked up.
template <typename T> struct PerType {
    std::array<T, 4> values;

    constexpr const T& operator[](NoticeType type) const {
        return values[static_cast<std::size_t>(type)];
    }
    constexpr T& operator[](NoticeType type) { return values[static_cast<std::size_t>(type)]; }
};

// "T11" ... "T14": the value of t_notice_type and the prefix of the default file name.
std::string_view typeText(NoticeType type);
// The window of each type: Form1, Form2, Form4, Form5.
std::string_view windowName(NoticeType type);
// The type of a type text, compared exactly; false for any other text.
bool noticeTypeOf(std::string_view text, NoticeType& type);

} // namespace vek::common
