#include "invkav/answer_text.h"

#include <algorithm>
#include <cfloat>
#include <utility>

#include "dialogue/free_format.h"
#include "dialogue/true_digits.h"
#include "dialogue/wide_quantity.h"
#include "numlib/single_precision_limits.h"

namespace invkav {

namespace {

int trueDigitsOf(float value, const solvers::FloatRoot& root) {
  return dialogue::trueSignificantDigits(value, root.low, root.high);
}

}  // namespace

ShownAnswer shownAnswer(const solvers::FloatRoot& root) {
  constexpr int kAll = 7;
  if (root.belowAgrees && trueDigitsOf(root.below, root) == kAll) return {root.below, dialogue::freeFormat(root.below)};
  if (root.aboveAgrees && trueDigitsOf(root.above, root) == kAll) return {root.above, dialogue::freeFormat(root.above)};
  const float value = root.answer();
  return {value, dialogue::freeFormatDigits(value, std::max(1, trueDigitsOf(value, root)))};
}

std::string fractileText(const std::optional<solvers::FloatRoot>& root, float quantile, float tolerance) {
  // A positive root below the smallest normal float: a single holds no digits of it.
  if (root && root->low >= 0 && root->high > 0 && root->high < FLT_MIN) return dialogue::belowSingleText();
  if (root) return shownAnswer(*root).text;
  const int digits = dialogue::trueSignificantDigits(quantile, quantile, static_cast<double>(quantile) + tolerance);
  return dialogue::freeFormatDigits(quantile, std::max(1, digits));
}

ShownQuantity shownQuotient(const solvers::FloatRoot& root, double divisor) {
  constexpr int kAll = 7;
  const double low = root.low / divisor, high = root.high / divisor;
  // The quotient as the lines hold it, and how many of its digits are true.
  auto quotient = [&](float u) {
    const double value = numlib::singleOrWide(u / divisor);
    const int digits = numlib::heldBySingle(value)
                           ? dialogue::trueSignificantDigits(static_cast<float>(value), low, high)
                           : dialogue::trueSignificantDigits(value, low, high);
    return std::pair{value, digits};
  };
  auto text = [](double value, int digits) {
    return numlib::heldBySingle(value) ? dialogue::freeFormatDigits(static_cast<float>(value), std::max(1, digits))
                                       : dialogue::freeFormatDigits(value, std::max(1, digits));
  };
  for (const auto& [agrees, u] : {std::pair{root.belowAgrees, root.below}, std::pair{root.aboveAgrees, root.above}}) {
    const auto [value, digits] = quotient(u);
    if (agrees && digits == kAll) return {value, text(value, digits)};
  }
  const auto [value, digits] = quotient(root.answer());
  return {value, text(value, digits)};
}

}  // namespace invkav
