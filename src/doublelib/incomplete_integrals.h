#pragma once

namespace doublelib {

// Γ(a, c) = ∫ from c to ∞ of t^(a−1)·e^(−t) dt for a ≤ 0 and c > 0, where Boost's incomplete
// gamma functions take no value: c^a·E_n(c) with n = 1 − a for a whole a, quadrature
// otherwise.
double upperGammaIntegral(double a, double c);

// I_w(p, q), with the argument given both as w and as its complement wc = 1 − w, each formed
// without a subtraction: Boost works from the smaller of the two.
double regularizedBeta(double p, double q, double w, double wc);

// ∫ from 0 to y of v^(p−1)·(1 + v)^(−p−q) dv, divided by e^logBeta, for p > 0, y > 0 and
// any q: the incomplete moments of a beta-prime variable where the incomplete beta they
// reduce to would need q ≤ 0. By quadrature over s = ln v.
double betaPrimeIntegral(double p, double q, double y, double logBeta);

}  // namespace doublelib
