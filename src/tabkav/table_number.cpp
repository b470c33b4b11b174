#include "tabkav/table_number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "dialogue/significant_text.h"
#include "dialogue/free_format.h"
#include "dialogue/table_file.h"

namespace tabkav {

namespace {

constexpr int kSignificant = 7;
// Whole values below this are shown with all their digits.
constexpr double kLargestWholeText = 1e15;

}  // namespace

std::string tableNumber(double v) { return dialogue::significantText(v, kSignificant); }

namespace {

// e^L in exponent form. L·log10(e) = E + f with 0 ≤ f < 1 gives the digits of 10^f and the
// exponent E. The logarithm carries a few roundings of itself (4·2^−52 allowed), which move
// the value by as much relatively: the digits shown are those that stay true.
std::string fromLogarithm(double L, const std::string& none) {
  const double decimal = L / std::log(10.0);
  // Beyond this not even the leading digit is known.
  if (!(std::fabs(L) * 4.0 * std::numeric_limits<double>::epsilon() < 0.01)) return none;
  const double exponent = std::floor(decimal);
  const double relativeError = std::fabs(L) * 4.0 * std::numeric_limits<double>::epsilon();
  int digits = kSignificant;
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

}  // namespace

std::string tableText(const doublelib::Value& v, const std::string& none) {
  switch (v.form()) {
    case doublelib::Value::Form::Number: return tableNumber(*v);
    case doublelib::Value::Form::Logarithm: return fromLogarithm(v.logarithm(), none);
    case doublelib::Value::Form::BelowNormal: return "< 2.2E-308";
    case doublelib::Value::Form::None: break;
  }
  return none;
}

std::string variableText(double v, bool whole) {
  if (v == 0.0) return "0";  // -0 too
  if (whole && std::fabs(v) < kLargestWholeText) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", v);
    return text;
  }
  return dialogue::csvNumber(dialogue::freeFormatText(static_cast<float>(v)));
}

}  // namespace tabkav
