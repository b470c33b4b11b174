#pragma once

#include <cmath>
#include <limits>
#include <optional>

namespace doublelib {

// A value of a function table, in one of the forms in which its digits are known:
//   - a number: a double that holds the value to its full precision (0 included);
//   - a logarithm: a positive value beyond the largest double (a moment such as
//     Γ(1001) = 4.02E+2567), held as its natural logarithm;
//   - below the normal doubles: a value that is not 0 but lies below 2.2E−308, where a
//     double holds fewer digits than the table shows (the subnormal double is kept as its
//     nearest value);
//   - none: the value does not exist or cannot be computed.
// It reads like std::optional<double>: true when there is a value, * gives the nearest
// double (an infinity for a logarithm beyond the range).
class Value {
 public:
  enum class Form { None, Number, Logarithm, BelowNormal };

  constexpr Value() = default;
  constexpr Value(std::nullopt_t) {}
  constexpr Value(double v) : form_(Form::Number), number_(v) {}

  // The positive value e^logarithm.
  static Value fromLogarithm(double logarithm) {
    Value v;
    v.form_ = Form::Logarithm;
    v.number_ = logarithm;
    return v;
  }
  // A value not 0 but below the smallest normal double; `nearest` is the double computed.
  static Value belowNormal(double nearest) {
    Value v;
    v.form_ = Form::BelowNormal;
    v.number_ = nearest;
    return v;
  }

  constexpr Form form() const { return form_; }
  constexpr bool has_value() const { return form_ != Form::None; }
  constexpr explicit operator bool() const { return has_value(); }

  // The nearest double. Only for a value (has_value()).
  double operator*() const { return form_ == Form::Logarithm ? std::exp(number_) : number_; }
  // The natural logarithm of a value in logarithm form.
  constexpr double logarithm() const { return number_; }

 private:
  Form form_ = Form::None;
  double number_ = 0.0;
};

// A logarithm beyond this in size holds fewer than two true digits of its value (its own
// rounding, a few 2^−52 of it, reaches 1E−3 of the value): no value rather than a wrong one.
inline constexpr double kLargestLogarithm = 1e12;

// The positive value e^logarithm in the form that holds its digits: a number inside the
// normal doubles, its logarithm beyond the largest double, below the normal doubles under the
// smallest; none for a logarithm that is not finite or beyond kLargestLogarithm in size.
inline Value valueFromLogarithm(double logarithm) {
  if (!std::isfinite(logarithm) || std::fabs(logarithm) > kLargestLogarithm) return std::nullopt;
  if (logarithm > std::log(std::numeric_limits<double>::max())) return Value::fromLogarithm(logarithm);
  const double v = std::exp(logarithm);
  if (v < std::numeric_limits<double>::min()) return Value::belowNormal(v);
  return v;
}

}  // namespace doublelib
