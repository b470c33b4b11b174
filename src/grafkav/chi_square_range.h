#pragma once

#include "grafkav/density_entry.h"

namespace grafkav {

// The gamma and chi-square entries end their range at the Wilson-Hilferty values of the
// 0.10 quantile (divided by 100) and of the 0.995 quantile. For small shapes those values
// are no quantiles at all (for 0.001 degrees of freedom the right end is 6105, where the
// 0.995 quantile is 5E-05): the curve would show nothing of the distribution. Given the
// distribution function at the right end, this keeps the range where that end's
// probability is within 0.0005 of 0.995, so that the curve covers the mass it names;
// otherwise both ends become the quantiles found by the search, x = scale·(chi-square
// quantile of nu degrees of freedom): scale 1 for the chi-square, 1/(2λ) for the gamma. The
// legend names the true 0.995 quantile either way (legend_fractiles.h).
void keepRangeNearItsFractiles(Graph& g, double probabilityAtU, float nu, double scale);

// The probability of the legend's item, the range's right end as the Wilson-Hilferty value
// stands for it.
inline constexpr float kRightEndProbability = 0.995f;

}  // namespace grafkav
