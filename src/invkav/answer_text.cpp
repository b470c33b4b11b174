#include "invkav/answer_text.h"

#include <algorithm>
#include <cfloat>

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

std::string quantityText(double value, double low, double high) {
  if (numlib::heldBySingle(value)) {
    const float held = static_cast<float>(value);
    return dialogue::freeFormatDigits(held, std::max(1, dialogue::trueSignificantDigits(held, low, high)));
  }
  return dialogue::freeFormatDigits(value, std::max(1, dialogue::trueSignificantDigits(value, low, high)));
}

}  // namespace invkav
