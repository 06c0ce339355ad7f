/*
 * Picks the form spec for a notice type; a value outside the four listed cases gets T11's.
 */
#include "forms/specs.hpp"

namespace vek::forms {

const FormSpec& formSpec(NoticeType type) {
    switch (type) {
    case NoticeType::T11: return specT11();
    case NoticeType::T12: return specT12();
    case NoticeType::T13: return specT13();
    case NoticeType::T14: return specT14();
    }
    return specT11();
}

} // namespace vek::forms
