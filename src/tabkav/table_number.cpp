/*
 * Formats table numbers through the dialogue's text helpers.
 */
#include "tabkav/table_number.h"

#include "dialogue/significant_text.h"
#include "dialogue/value_text.h"

namespace tabkav {

namespace {

// Shared by both functions, so that plain numbers and Value texts keep the same precision.
constexpr int kSignificant = 7;

}  // namespace

std::string tableNumber(double v) { return dialogue::significantText(v, kSignificant); }

std::string tableText(const doublelib::Value& v, const std::string& none) {
  return dialogue::valueText(v, kSignificant, none);
}

}  // namespace tabkav
