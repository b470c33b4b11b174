#pragma once

namespace numlib {

// The gamma distribution function and the chi-square fractile where the variable lies
// below the smallest normal single-precision number, 2^−126, which the single-precision
// arguments of gammaCdf and the single-precision result of chiSquareQuantile cannot hold.
// There the power series P(r, u) = u^r·e^(−u)/Γ(r + 1)·(1 + u/(r + 1) + ...) is its leading
// term u^r/Γ(r + 1) to double precision: the rest changes it by a factor 1 + O(u). Values go
// by their logarithms, since they may lie below the double range as well (a shape of 1E−7
// gives fractiles near 10^−3010300); ln Γ(r + 1) is taken in double precision.

// ln x for the chi-square fractile x with gammaCdf(x, Nu/2, 0.5) = A, where x lies below
// 2^−126: ln x = ln 2 + (ln A + ln Γ(Nu/2 + 1))/(Nu/2). The leading term is never below the
// fractile's own P, so x itself is below 2^−126 wherever this value is. NaN where x is not
// below 2^−126 (chiSquareQuantile holds it), for a NaN argument, for Nu not above 0 or
// infinite, and for A outside (0, 1).
double chiSquareLogFractileBelowSingle(float Nu, float A);

// P(r, u) = gammaCdf at L·x = u, for u = e^lnU below 2^−126: exp(r·lnU − ln Γ(r + 1)), at
// most 1. NaN where u is not below 2^−126, for a NaN argument and for r not above 0 or
// infinite.
double gammaCdfBelowSingle(double lnU, float r);

}  // namespace numlib
