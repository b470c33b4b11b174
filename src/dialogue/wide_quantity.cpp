#include "dialogue/wide_quantity.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <numbers>

#include "dialogue/decimal_digits.h"
#include "dialogue/free_format.h"
#include "numlib/single_precision_limits.h"

namespace dialogue {

namespace {

// Beyond this decimal exponent the double logarithm cannot fix 7 digits of the mantissa.
constexpr double kLargestExponent = 1e8;
constexpr const char* kOutOfRange = " fuera de rango ";

// " d.dddddd" + "E" + sign + at least two exponent digits + " ", from 7 significant
// digits 0.d1d2... × 10^exponent.
std::string exponentForm(const DecimalDigits& digits, long long exponent, bool negative) {
  std::string text = negative ? "-" : " ";
  text += digits.digits[0];
  if (digits.digits.size() > 1) {
    text += '.';
    text.append(digits.digits, 1);
  }
  const long long power = exponent - 1;
  text += power < 0 ? "E-" : "E+";
  std::string powerDigits = std::to_string(power < 0 ? -power : power);
  if (powerDigits.size() < 2) powerDigits.insert(0, 1, '0');
  text += powerDigits;
  text += ' ';
  return text;
}

}  // namespace

std::string freeFormatQuantity(double v) {
  if (!numlib::fitsSingle(v)) return freeFormatWide(v);
  if (numlib::heldBySingle(v)) return freeFormat(static_cast<float>(v));
  const DecimalDigits digits = roundToSignificant(exactDecimal(v), 7);
  return exponentForm(digits, digits.exponent, v < 0);
}

bool printableFromLog(double lnMagnitude) {
  return lnMagnitude == -std::numeric_limits<double>::infinity() ||
         std::fabs(lnMagnitude / std::numbers::ln10) < kLargestExponent;
}

std::string freeFormatFromLog(double lnMagnitude, bool negative) {
  if (!printableFromLog(lnMagnitude)) return kOutOfRange;
  if (lnMagnitude == -std::numeric_limits<double>::infinity()) return " 0 ";
  if (lnMagnitude < std::log(DBL_MAX) && lnMagnitude > std::log(DBL_MIN)) {
    const double magnitude = std::exp(lnMagnitude);
    return freeFormatQuantity(negative ? -magnitude : magnitude);
  }
  const double exponent10 = lnMagnitude / std::numbers::ln10;

  const double power = std::floor(exponent10);
  const double mantissa = std::exp((exponent10 - power) * std::numbers::ln10);
  const DecimalDigits digits = roundToSignificant(exactDecimal(mantissa), 7);
  // A mantissa from 1 to 10 has the exponent 1 (2 when it rounds up to 10).
  return exponentForm(digits, static_cast<long long>(power) + digits.exponent, negative);
}

std::string belowSingleText() { return " menor que" + freeFormat(FLT_MIN) + "(fuera de rango) "; }

std::string withoutBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  const auto last = text.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

}  // namespace dialogue
