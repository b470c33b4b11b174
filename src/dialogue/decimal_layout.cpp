/*
 * Places the point and the filling zeros around a digit string, with no rounding and no sign.
 * fixedLayout chooses by where the point falls; exponentLayout puts it after the first digit and
 * leaves the power to exponentSuffix.
 */
#include "dialogue/decimal_layout.h"

namespace dialogue {

std::string fixedLayout(const std::string& digits, int exponent, bool zeroBeforePoint) {
  const int count = static_cast<int>(digits.size());
  std::string out;
  // "5" with exponent -1 gets one zero: ".05".
  if (exponent <= 0) {
    out = zeroBeforePoint ? "0." : ".";
    out.append(static_cast<std::size_t>(-exponent), '0');
    out += digits;
  } else if (exponent < count) {
    // "125" with exponent 2 splits into "12.5".
    out.append(digits, 0, static_cast<std::size_t>(exponent));
    out += '.';
    out.append(digits, static_cast<std::size_t>(exponent));
  } else {
    out = digits;
    // "12" with exponent 4 becomes "1200".
    out.append(static_cast<std::size_t>(exponent - count), '0');
  }
  return out;
}

std::string exponentSuffix(long long power, char letter) {
  std::string out(1, letter);
  out += power < 0 ? '-' : '+';
  std::string powerDigits = std::to_string(power < 0 ? -power : power);
  if (powerDigits.size() < 2) powerDigits.insert(0, 1, '0');
  return out + powerDigits;
}

std::string exponentLayout(const std::string& digits, long long exponent, char letter) {
  std::string out(1, digits[0]);
  if (digits.size() > 1) {
    out += '.';
    out.append(digits, 1);
  }
  // Moving the point behind the first digit lowers the power by one: "15" with exponent 8 is
  // "1.5E+07".
  return out + exponentSuffix(exponent - 1, letter);
}

}  // namespace dialogue
