/*
 * Maps each notice type to its form's design; a value outside the four cases gets T11's design.
 */
#include "forms/designs.hpp"

namespace vek::forms {

const FormDesign& formDesign(NoticeType type) {
    switch (type) {
    case NoticeType::T11:
        return designT11();
    case NoticeType::T12:
        return designT12();
    case NoticeType::T13:
        return designT13();
    case NoticeType::T14:
        return designT14();
    }
    return designT11();
}

} // namespace vek::forms
