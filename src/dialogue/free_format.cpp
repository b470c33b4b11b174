#include "dialogue/free_format.h"

#include <cmath>

#include "dialogue/decimal_digits.h"
#include "dialogue/decimal_layout.h"
#include "numlib/single_precision_limits.h"

namespace dialogue {

namespace {

// The signed text without the surrounding blanks: "-3", ".5", "1.234568E+07", with `digits`
// significant digits at most, in fixed notation when that needs at most `significant`
// digits before and after the point.
std::string freeFormatBody(double v, int digits, int significant, char exponentLetter) {
  if (!std::isfinite(v)) return "***";
  const DecimalDigits r = roundToSignificant(exactDecimal(v), digits);
  if (r.digits.empty()) return "0";  // -0 included: no sign

  const int count = static_cast<int>(r.digits.size());
  const int e = r.exponent;  // digits before the point when positive
  const int afterPoint = count > e ? count - e : 0;

  const std::string sign = v < 0 ? "-" : "";
  if (e <= significant && afterPoint <= significant) return sign + fixedLayout(r.digits, e, false);
  return sign + exponentLayout(r.digits, e, exponentLetter);
}

std::string withBlanks(double v, const std::string& body) {
  if (!std::isfinite(v)) return " " + body + " ";
  return (v < 0 && body != "0" ? "" : " ") + body + " ";
}

}  // namespace

std::string freeFormat(float v) { return withBlanks(v, freeFormatBody(v, 7, 7, 'E')); }

std::string freeFormatDouble(double v) { return withBlanks(v, freeFormatBody(v, 16, 16, 'D')); }

std::string freeFormatWide(double v) {
  if (numlib::fitsSingle(v)) return freeFormat(static_cast<float>(v));
  return freeFormatDigits(v, 7);
}

std::string freeFormatText(float v) { return freeFormatBody(v, 7, 7, 'E'); }

std::string freeFormatDigits(float v, int digits) { return freeFormatDigits(static_cast<double>(v), digits); }

std::string freeFormatDigits(double v, int digits) { return withBlanks(v, freeFormatBody(v, digits, 7, 'E')); }

}  // namespace dialogue
