#pragma once

#include "forms/form_spec.hpp"

namespace vek::forms {

// The design of each notice form, declared once.
const FormSpec& formSpec(NoticeType type);

const FormSpec& specT11();
const FormSpec& specT12();
const FormSpec& specT13();
const FormSpec& specT14();

} // namespace vek::forms
