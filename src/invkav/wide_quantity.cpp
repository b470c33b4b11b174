#include "invkav/wide_quantity.h"

#include <cfloat>
#include <cmath>
#include <numbers>

#include "shell/decimal_digits.h"
#include "shell/free_format.h"

namespace invkav {

namespace {

// Half way between the largest float and 2^128: below it a double rounds to a finite float.
constexpr double kSingleOverflow = 0x1.ffffffp127;
// Beyond this decimal exponent the double logarithm cannot fix 7 digits of the mantissa.
constexpr double kLargestExponent = 1e8;

}  // namespace

bool fitsSingle(double v) { return std::isfinite(v) && std::fabs(v) < kSingleOverflow; }

double singleOrWide(double v) { return fitsSingle(v) ? static_cast<double>(static_cast<float>(v)) : v; }

std::string freeFormatFromLog(double lnMagnitude, bool negative) {
  if (std::isnan(lnMagnitude)) return " fuera de rango ";
  if (lnMagnitude < std::log(DBL_MAX)) {
    const double magnitude = std::exp(lnMagnitude);
    return shell::freeFormatWide(negative ? -magnitude : magnitude);
  }
  const double exponent10 = lnMagnitude / std::numbers::ln10;
  if (!(exponent10 < kLargestExponent)) return " fuera de rango ";

  double power = std::floor(exponent10);
  const double mantissa = std::exp((exponent10 - power) * std::numbers::ln10);
  shell::DecimalDigits digits = shell::roundToSignificant(shell::exactDecimal(mantissa), 7);
  // A mantissa of 1 to 10 has exponent 1; one that rounds up to 10 has exponent 2.
  power += digits.exponent - 1;

  std::string text = negative ? "-" : " ";
  text += digits.digits[0];
  if (digits.digits.size() > 1) {
    text += '.';
    text.append(digits.digits, 1);
  }
  text += "E+";
  text += std::to_string(static_cast<long long>(power));
  text += ' ';
  return text;
}

std::string withoutBlanks(const std::string& text) {
  // A text of blanks only gives npos here and returns empty before substr could be called with it.
  const auto first = text.find_first_not_of(' ');
  const auto last = text.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

}  // namespace invkav
