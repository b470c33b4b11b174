#include "dialogue/wide_quantity.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <numbers>

#include "dialogue/decimal_digits.h"
#include "dialogue/decimal_layout.h"
#include "dialogue/free_format.h"
#include "numlib/single_precision_limits.h"

namespace dialogue {

namespace {

// Beyond this decimal exponent the double logarithm cannot fix 7 digits of the mantissa.
constexpr double kLargestExponent = 1e8;
constexpr const char* kOutOfRange = " fuera de rango ";

}  // namespace

// Below the smallest normal float (and beyond the largest) the free format of 7 digits is
// the E form of the value's own digits.
std::string freeFormatQuantity(double v) { return freeFormatDigits(numlib::singleOrWide(v), 7); }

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
  const long long exponent = static_cast<long long>(power) + digits.exponent;
  return (negative ? "-" : " ") + exponentLayout(digits.digits, exponent, 'E') + " ";
}

std::string belowSingleText() { return " menor que" + freeFormat(FLT_MIN) + "(fuera de rango) "; }

std::string withoutBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  const auto last = text.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

}  // namespace dialogue
