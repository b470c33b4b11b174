#include "dialogue/significant_text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "dialogue/decimal_digits.h"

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
  digits.append(static_cast<std::size_t>(significant) - digits.size(), '0');
  std::string out = v < 0 ? "-" : "";
  const int e = r.exponent;
  if (e >= kSmallestFixedExponent && e <= significant) {
    if (e <= 0) {
      out += "0.";
      out.append(static_cast<std::size_t>(-e), '0');
      out += digits;
    } else {
      out.append(digits, 0, static_cast<std::size_t>(e));
      if (e < significant) out += "." + digits.substr(static_cast<std::size_t>(e));
    }
    return out;
  }
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "E%c%02d", e - 1 < 0 ? '-' : '+', std::abs(e - 1));
  const std::string fraction = digits.size() > 1 ? "." + digits.substr(1) : "";
  return out + digits.substr(0, 1) + fraction + exponent;
}

}  // namespace dialogue
