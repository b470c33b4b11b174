#pragma once

#include "numlib/counted.h"

namespace numlib {

// WilsonHilfertyAbove100 gives the Wilson–Hilferty value itself for Nu > 100 (the
// calculator's tables, its gamma rate and Poisson mean); AlwaysSearched always refines it by
// the search (the plotter's ranges).
enum class ChiSquareVariant { WilsonHilfertyAbove100, AlwaysSearched };

// Chi-square fractile: x with gammaCdf(x, Nu/2, 0.5) = A, from the Wilson–Hilferty value
// x0 refined by the step-halving search (start x0/2, first step x0/2, tolerance 1E−5).
// Where x0 is not positive, or so small that the walk from x0/2 could not reach the
// fractile in a sensible number of steps, the search starts from half of
// 2·(A·Γ(Nu/2 + 1))^(2/Nu), a value that never lies above the fractile, with the
// tolerance 1E−5 or 2^−20 of that start where smaller (such fractiles lie near 0). NaN for a NaN
// argument, Nu ≤ 0 or infinite, and A outside (0, 1).
float chiSquareQuantile(float Nu, float A, ChiSquareVariant variant);

Counted<float> chiSquareQuantileCounted(float Nu, float A, ChiSquareVariant variant);

}  // namespace numlib
