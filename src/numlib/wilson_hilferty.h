#pragma once

namespace numlib {

// The Wilson–Hilferty approximations of a chi-square and a gamma fractile at the standard
// normal fractile z, as ratios of the fractile to the mean: c³, with c rounded to single
// precision. For Nu degrees of freedom c = |1 + (z/3)·√(2/Nu) − (2/9)/Nu|, and the fractile
// is Nu·c³; for the shape r, c = |1 + (z/3)/√r − (1/9)/r|, and the fractile of the rate λ
// is c³·r/λ. z/3, 2/9 and 1/9 are single precision. The absolute value keeps c³ positive
// where the approximation fails (small shapes, far tails), so that a range built on it
// still has two ends; the chi-square search (chiSquareQuantile) gives the fractile itself.
double chiSquareWilsonHilfertyOverMean(float Nu, float z);
double gammaWilsonHilfertyOverMean(float r, float z);

}  // namespace numlib
