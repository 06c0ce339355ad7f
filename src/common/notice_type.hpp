#pragma once

#include <string>
#include <string_view>

namespace vek::common {

enum class NoticeType { T11, T12, T13, T14 };

inline constexpr NoticeType kNoticeTypes[] = {NoticeType::T11, NoticeType::T12, NoticeType::T13,
                                              NoticeType::T14};

// "T11" ... "T14": the value of t_notice_type and the prefix of the default file name.
std::string_view typeText(NoticeType type);
// The window of each type: Form1, Form2, Form4, Form5.
std::string_view windowName(NoticeType type);
// The type of a type text, compared exactly; false for any other text.
bool noticeTypeOf(std::string_view text, NoticeType& type);

} // namespace vek::common
