/*
 * Writes e^L in exponent form from L alone, so the value itself may lie far outside the range of a
 * double.
 */
#include "dialogue/logarithm_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "dialogue/decimal_layout.h"

namespace dialogue {

std::optional<std::string> textFromLogarithm(double L, int significant) {
  // L·log10(e) = E + f with 0 ≤ f < 1 gives the digits of 10^f and the exponent E.
  const double decimal = L / std::log(10.0);
  // An absolute error in L becomes a relative error of e^L and grows with L: for L = 1000 it is
  // about 8.9E-13, which leaves at most 11 digits below.
  const double relativeError = std::fabs(L) * 4.0 * std::numeric_limits<double>::epsilon();
  // A NaN or infinite L fails this test as well.
  if (!(relativeError < 0.01)) return std::nullopt;
  const double exponent = std::floor(decimal);
  // The digits a double can show at all.
  int digits = std::clamp(significant, 1, 17);
  while (digits > 1 && relativeError * 10.0 > 0.5 * std::pow(10.0, 1 - digits)) --digits;
  const double scale = std::pow(10.0, digits - 1);
  double mantissa = std::round(std::pow(10.0, decimal - exponent) * scale);
  long long e = static_cast<long long>(exponent);
  // Rounding can reach the next power of ten: 9.9996 with 4 digits gives 10000, which becomes 1000
  // and one more in the exponent.
  if (mantissa >= 10.0 * scale) {
    mantissa /= 10.0;
    ++e;
  }
  const long long whole = static_cast<long long>(mantissa);
  const long long leading = whole / static_cast<long long>(scale);
  std::string text = std::to_string(leading);
  if (digits > 1) {
    std::string rest = std::to_string(whole % static_cast<long long>(scale));
    // Puts back the zeros to_string drops: 1050 splits into 1 and 50 and is written 1.050.
    rest.insert(0, static_cast<std::size_t>(digits - 1) - rest.size(), '0');
    text += "." + rest;
  }
  return text + exponentSuffix(e, 'E');
}

}  // namespace dialogue
