/*
 * Maps each notice type to its type text and its window name, and maps a type text back to its
 * type by trying each entry of kNoticeTypes.
 */
#include "common/notice_type.hpp"

namespace vek::common {

std::string_view typeText(NoticeType type) {
    switch (type) {
    case NoticeType::T11:
        return "T11";
    case NoticeType::T12:
        return "T12";
    case NoticeType::T13:
        return "T13";
    case NoticeType::T14:
        return "T14";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

std::string_view windowName(NoticeType type) {
    switch (type) {
    case NoticeType::T11:
        return "Form1";
    case NoticeType::T12:
        return "Form2";
    case NoticeType::T13:
        return "Form4";
    case NoticeType::T14:
        return "Form5";
    }
    return "";
}

bool noticeTypeOf(std::string_view text, NoticeType& type) {
    for (NoticeType t : kNoticeTypes) {
        if (typeText(t) == text) {
            type = t;
            // The type is written only on a match; when the result is false, it keeps what it
            // held.
            return true;
        }
    }
    return false;
}

} // namespace vek::common
