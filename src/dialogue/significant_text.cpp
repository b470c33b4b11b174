/*
 * Rounds the exact decimal digits of a double, pads them to the requested count and lays them out
 * in fixed or exponent form.
 */
#include "dialogue/significant_text.h"

#include <algorithm>

#include "dialogue/decimal_digits.h"
#include "dialogue/decimal_layout.h"

namespace dialogue {

namespace {

// The smallest decimal exponent (digits before the point) shown in fixed form: 1E-03.
constexpr int kSmallestFixedExponent = -2;

}  // namespace

std::string significantText(double v, int significant) {
  significant = std::clamp(significant, 1, 17);
  const DecimalDigits r = roundToSignificant(exactDecimal(v), significant);
  if (r.digits.empty()) return "0";
  std::string digits = r.digits;
  // The subtraction is unsigned, so the digits may not outnumber `significant`; "5" with 7 becomes
  // "5000000".
  digits.append(static_cast<std::size_t>(significant) - digits.size(), '0');
  const std::string sign = v < 0 ? "-" : "";
  // The exponent is taken after rounding, so 9999999.9 with 7 digits has exponent 8 and takes the
  // exponent form.
  if (r.exponent >= kSmallestFixedExponent && r.exponent <= significant) {
    return sign + fixedLayout(digits, r.exponent, true);
  }
  return sign + exponentLayout(digits, r.exponent, 'E');
}

}  // namespace dialogue
