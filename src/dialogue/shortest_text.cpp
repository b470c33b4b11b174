#include "dialogue/shortest_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace dialogue {

namespace {

constexpr int kSmallestFixedExponent = -4;  // 1E-05 is 0.00001
constexpr int kLargestFixedExponent = 15;   // below 1E+15

}  // namespace

DecimalDigits shortestDigits(double v) {
  DecimalDigits out;
  if (v == 0.0 || !std::isfinite(v)) return out;
  char buffer[64];
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v), std::chars_format::scientific);
  const std::string text(buffer, r.ptr);
  const std::size_t e = text.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') out.digits += text[i];
  }
  while (!out.digits.empty() && out.digits.back() == '0') out.digits.pop_back();
  out.exponent = std::atoi(text.c_str() + e + 1) + 1;
  return out;
}

std::string shortestText(double v) {
  const DecimalDigits d = shortestDigits(v);
  if (d.digits.empty()) return "0";
  std::string out = v < 0 ? "-" : "";
  const int count = static_cast<int>(d.digits.size());
  const int e = d.exponent;
  if (e >= kSmallestFixedExponent && e <= kLargestFixedExponent) {
    if (e <= 0) {
      out += "0.";
      out.append(static_cast<std::size_t>(-e), '0');
      out += d.digits;
    } else if (e < count) {
      out.append(d.digits, 0, static_cast<std::size_t>(e));
      out += '.';
      out.append(d.digits, static_cast<std::size_t>(e));
    } else {
      out += d.digits;
      out.append(static_cast<std::size_t>(e - count), '0');
    }
    return out;
  }
  out += d.digits[0];
  if (count > 1) out += "." + d.digits.substr(1);
  const int power = e - 1;
  std::string powerDigits = std::to_string(std::abs(power));
  if (powerDigits.size() < 2) powerDigits.insert(0, 1, '0');
  return out + "E" + (power < 0 ? "-" : "+") + powerDigits;
}

int shortestDecimals(double v) {
  const DecimalDigits d = shortestDigits(v);
  const int decimals = static_cast<int>(d.digits.size()) - d.exponent;
  return decimals > 0 ? decimals : 0;
}

}  // namespace dialogue
