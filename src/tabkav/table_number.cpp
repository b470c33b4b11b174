#include "tabkav/table_number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "dialogue/decimal_digits.h"
#include "dialogue/free_format.h"
#include "dialogue/table_file.h"

namespace tabkav {

namespace {

constexpr int kSignificant = 7;
// The decimal exponents (digits before the point) shown in fixed form: 1E-03 to 9999999.
constexpr int kSmallestFixedExponent = -2;
constexpr int kLargestFixedExponent = 7;
// Whole values below this are shown with all their digits.
constexpr double kLargestWholeText = 1e15;

}  // namespace

std::string tableNumber(double v) {
  const dialogue::DecimalDigits r = dialogue::roundToSignificant(dialogue::exactDecimal(v), kSignificant);
  if (r.digits.empty()) return "0";
  std::string digits = r.digits;
  digits.append(static_cast<std::size_t>(kSignificant) - digits.size(), '0');
  std::string out = v < 0 ? "-" : "";
  const int e = r.exponent;
  if (e >= kSmallestFixedExponent && e <= kLargestFixedExponent) {
    if (e <= 0) {
      out += "0.";
      out.append(static_cast<std::size_t>(-e), '0');
      out += digits;
    } else {
      out.append(digits, 0, static_cast<std::size_t>(e));
      if (e < kSignificant) out += "." + digits.substr(static_cast<std::size_t>(e));
    }
    return out;
  }
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "E%c%02d", e - 1 < 0 ? '-' : '+', std::abs(e - 1));
  return out + digits.substr(0, 1) + "." + digits.substr(1) + exponent;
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
