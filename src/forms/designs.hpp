#pragma once

#include "forms/form_design.hpp"

namespace vek::forms {

// The design of each notice form, declared once.
const FormDesign& formDesign(NoticeType type);

const FormDesign& designT11();
const FormDesign& designT12();
const FormDesign& designT13();
const FormDesign& designT14();

} // namespace vek::forms
