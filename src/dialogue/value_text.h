#pragma once

#include <string>
#include <string_view>

#include "dialogue/logarithm_text.h"
#include "dialogue/significant_text.h"

namespace dialogue {

// The text of a value held in one of the forms whose digits are known (the double-precision
// library's Value: a number, a logarithm beyond the doubles, a value below the normal doubles,
// or none), as every program prints it: a number with `significant` digits as significantText
// writes it; a value beyond the doubles from its logarithm (textFromLogarithm), or `none` where
// not even its first digit is known; one below the normal doubles as "< 2.2E-308", since a
// subnormal double holds fewer digits; `none` where there is no value. This layer sees only
// the forms, not the library.
template <class HeldValue>
std::string valueText(const HeldValue& v, int significant, std::string_view none) {
  using Form = typename HeldValue::Form;
  switch (v.form()) {
    case Form::Number: return significantText(*v, significant);
    case Form::Logarithm: return textFromLogarithm(v.logarithm(), significant).value_or(std::string(none));
    case Form::BelowNormal: return "< 2.2E-308";
    case Form::None: break;
  }
  return std::string(none);
}

}  // namespace dialogue
