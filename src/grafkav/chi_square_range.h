#pragma once

#include "grafkav/density_entry.h"

namespace grafkav {

// The gamma and chi-square entries end their range at the Wilson-Hilferty values of the
// 0.10 quantile (divided by 100) and of the 0.995 quantile, and name the latter X(.995) in
// the legend. For small shapes those values are no quantiles at all (for 0.001 degrees of
// freedom the right end is 6105, where the 0.995 quantile is 5E-05). Given the
// distribution function at the right end, this keeps the range where the legend's .995 is
// what the function gives there to the three decimals it shows; otherwise both ends become
// the quantiles found by the search, x = scale·(chi-square quantile of nu degrees of
// freedom): scale 1 for the chi-square, 1/(2λ) for the gamma.
void keepRangeTrueToItsLegend(Graph& g, double probabilityAtU, float nu, double scale);

// The probability the legend names for the right end.
inline constexpr float kRightEndProbability = 0.995f;

}  // namespace grafkav
