#pragma once

#include <functional>

namespace solvers {

// The check line "es decir F(...) = #.####" contradicts A where the function at the answer
// differs from A by more than two units of the line's last decimal.
inline constexpr double kCheckLineContradiction = 0.0002;

// What a formula's single-precision answer becomes once its check line is weighed.
struct SingleAnswer {
  // The answer to show: the formula's own, or a neighbouring float whose check line agrees
  // with A where the formula's does not.
  float value = 0;
  // No float gives A: the root lies between `value` and `above`.
  bool betweenFloats = false;
  float above = 0;
};

// The answer of a closed form for a parameter, `value` rounded to single precision, with
// `F` the function of the check line at a parameter value. Where the check line agrees
// with A the value is kept to its last bit. Otherwise a neighbouring float whose check line
// agrees is taken, the nearer to A; where none does, the pair of floats at which A − F
// changes sign is given instead: the value and a neighbour, or, F being monotone in the
// parameter, a pair further on towards the neighbour closer to A. That walk looks at no
// more than 64 floats and, should it find neither, keeps the formula's value.
SingleAnswer singleAnswer(float value, const std::function<double(float)>& F, float A);

}  // namespace solvers
