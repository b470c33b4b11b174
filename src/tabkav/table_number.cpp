#include "tabkav/table_number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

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
