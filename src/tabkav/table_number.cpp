#include "tabkav/table_number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "dialogue/significant_text.h"
#include "dialogue/free_format.h"
#include "dialogue/table_file.h"
#include "dialogue/value_text.h"

namespace tabkav {

namespace {

constexpr int kSignificant = 7;
// Whole values below this are shown with all their digits.
constexpr double kLargestWholeText = 1e15;

}  // namespace

std::string tableNumber(double v) { return dialogue::significantText(v, kSignificant); }

std::string tableText(const doublelib::Value& v, const std::string& none) {
  return dialogue::valueText(v, kSignificant, none);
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
