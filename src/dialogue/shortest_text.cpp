/*
 * Finds the fewest digits that read back as the same double and lays them out in fixed or exponent
 * form, or counts their decimals. Zero, infinities and NaN have no digits here, so they print as
 * "0".
 */
#include "dialogue/shortest_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "dialogue/decimal_layout.h"

namespace dialogue {

namespace {

constexpr int kSmallestFixedExponent = -4;  // 1E-05 is 0.00001
constexpr int kLargestFixedExponent = 15;   // below 1E+15

}  // namespace

DecimalDigits shortestDigits(double v) {
  DecimalDigits out;
  if (v == 0.0 || !std::isfinite(v)) return out;
  char buffer[64];
  // Without a precision argument, to_chars writes the shortest text that round-trips.
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v), std::chars_format::scientific);
  const std::string text(buffer, r.ptr);
  const std::size_t e = text.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') out.digits += text[i];
  }
  while (!out.digits.empty() && out.digits.back() == '0') out.digits.pop_back();
  // The point is taken to stand before the first digit, hence the + 1: 125 is "1.25e+02", giving
  // "125" and exponent 3.
  out.exponent = std::atoi(text.c_str() + e + 1) + 1;
  return out;
}

std::string shortestText(double v) {
  const DecimalDigits d = shortestDigits(v);
  if (d.digits.empty()) return "0";
  const std::string sign = v < 0 ? "-" : "";
  if (d.exponent >= kSmallestFixedExponent && d.exponent <= kLargestFixedExponent) {
    return sign + fixedLayout(d.digits, d.exponent, true);
  }
  return sign + exponentLayout(d.digits, d.exponent, 'E');
}

int shortestDecimals(double v) {
  const DecimalDigits d = shortestDigits(v);
  // 0.05 has one digit and exponent -1, so 2 decimals; 1200 gives 2 - 4, cut to 0.
  const int decimals = static_cast<int>(d.digits.size()) - d.exponent;
  return decimals > 0 ? decimals : 0;
}

}  // namespace dialogue
