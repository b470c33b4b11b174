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

// All the digits the free format shows of a float.
constexpr int kAll = 7;

// The float the lines show of a root, and how many of its digits `digitsOf` finds true: the
// float below the root where all of them are and its check line shows A, else the float
// above where that holds for it, else the search's answer.
template <class DigitsOf>
std::pair<float, int> shownFloat(const solvers::FloatRoot& root, DigitsOf digitsOf) {
  for (const auto& [agrees, u] : {std::pair{root.belowAgrees, root.below}, std::pair{root.aboveAgrees, root.above}}) {
    if (!agrees) continue;
    const int digits = digitsOf(u);
    if (digits == kAll) return {u, digits};
  }
  const float u = root.answer();
  return {u, digitsOf(u)};
}

}  // namespace

ShownAnswer shownAnswer(const solvers::FloatRoot& root) {
  const auto [value, digits] =
      shownFloat(root, [&root](float u) { return dialogue::trueSignificantDigits(u, root.low, root.high); });
  return {value, dialogue::freeFormatDigits(value, std::max(1, digits))};
}

std::string fractileText(const std::optional<solvers::FloatRoot>& root, float quantile, float tolerance) {
  // A positive root below the smallest normal float: a single holds no digits of it.
  if (root && root->low >= 0 && root->high > 0 && root->high < FLT_MIN) return dialogue::belowSingleText();
  if (root) return shownAnswer(*root).text;
  const int digits = dialogue::trueSignificantDigits(quantile, quantile, static_cast<double>(quantile) + tolerance);
  return dialogue::freeFormatDigits(quantile, std::max(1, digits));
}

ShownQuantity shownQuotient(const solvers::FloatRoot& root, double divisor) {
  const double low = root.low / divisor, high = root.high / divisor;
  // The quotient as the lines hold it: a float where one holds its digits, else the double.
  auto quotient = [divisor](float u) { return numlib::singleOrWide(u / divisor); };
  const auto [shown, digits] =
      shownFloat(root, [&](float u) { return dialogue::trueSignificantDigits(quotient(u), low, high); });
  const double value = quotient(shown);
  return {value, dialogue::freeFormatDigits(value, std::max(1, digits))};
}

}  // namespace invkav
