#include "dialogue/significant_text.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <limits>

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

// L·log10(e) = E + f with 0 ≤ f < 1 gives the digits of 10^f and the exponent E. The
// logarithm is taken to be off by up to 4·2^−52 of itself.
std::string logarithmText(double L, int significant) {
  const double relativeError = std::fabs(L) * 4.0 * std::numeric_limits<double>::epsilon();
  // Beyond this not even the leading digit is known.
  if (!(relativeError < 0.01)) return {};
  const double decimal = L / std::log(10.0);
  const double exponent = std::floor(decimal);
  int digits = std::clamp(significant, 1, 15);
  while (digits > 1 && relativeError * 10.0 > 0.5 * std::pow(10.0, 1 - digits)) --digits;
  const double scale = std::pow(10.0, digits - 1);
  double mantissa = std::round(std::pow(10.0, decimal - exponent) * scale);
  long long e = static_cast<long long>(exponent);
  if (mantissa >= 10.0 * scale) {
    mantissa /= 10.0;
    ++e;
  }
  char text[64];
  const long long whole = static_cast<long long>(mantissa);
  const long long leading = whole / static_cast<long long>(scale);
  const long long rest = whole % static_cast<long long>(scale);
  if (digits > 1) {
    std::snprintf(text, sizeof text, "%lld.%0*lldE%c%02lld", leading, digits - 1, rest, e < 0 ? '-' : '+',
                  e < 0 ? -e : e);
  } else {
    std::snprintf(text, sizeof text, "%lldE%c%02lld", leading, e < 0 ? '-' : '+', e < 0 ? -e : e);
  }
  return text;
}

}  // namespace dialogue
