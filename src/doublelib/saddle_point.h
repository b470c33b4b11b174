#pragma once

#include <cmath>

#include <boost/math/constants/constants.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <boost/math/special_functions/log1p.hpp>

#include "doublelib/boost_policy.h"

namespace doublelib {

// The two parts of Loader's saddle-point form of the Poisson and binomial densities, which
// keep their relative digits for counts and means of any size, where ln Γ written plainly
// loses about |ln Γ|·2^−52 (1E−5 of the value near 1E11) and Boost's hypergeometric density
// factorises its counts (1.4 ms a value at a population of 1E5).

// ln Γ(v + 1) − ((v + ½)·ln v − v + ½·ln 2π) for v > 0: Stirling's series from v = 15 on
// (four terms, good to 2E−14 there), the plain difference below.
inline double stirlingError(double v) {
  if (v < 15.0) {
    return boost::math::lgamma(v + 1.0, BoostPolicy()) - (v + 0.5) * std::log(v) + v -
           0.5 * std::log(2.0 * boost::math::constants::pi<double>());
  }
  const double w = 1.0 / (v * v);
  return (1.0 / 12.0 - w * (1.0 / 360.0 - w * (1.0 / 1260.0 - w / 1680.0))) / v;
}

// x·ln(x/M) + M − x for x ≥ 0 and M > 0, as M·((1 + σ)·ln(1 + σ) − σ) with σ = (x − M)/M,
// where (1 + σ)·ln(1 + σ) − σ = log1pmx(σ) + σ·log1p(σ) has no cancelling terms.
inline double deviance(double x, double M) {
  const BoostPolicy policy;
  const double sigma = (x - M) / M;
  return M * (boost::math::log1pmx(sigma, policy) + sigma * boost::math::log1p(sigma, policy));
}

// ln of the Poisson weight e^(−λ)·λ^u/Γ(u + 1) at a real u > 0: −deviance(u, λ) − ½·ln(2πu)
// − stirlingError(u).
inline double logPoissonWeight(double u, double lambda) {
  if (u == 0.0) return -lambda;
  return -deviance(u, lambda) - 0.5 * std::log(2.0 * boost::math::constants::pi<double>() * u) - stirlingError(u);
}

// ln of the binomial density C(m, x)·p^x·q^(m−x) at a whole 0 ≤ x ≤ m, with q = 1 − p given
// as itself.
inline double logBinomialDensity(double x, double m, double p, double q) {
  if (x == 0.0) return m * std::log(q);
  if (x == m) return m * std::log(p);
  const double rest = m - x;
  return stirlingError(m) - stirlingError(x) - stirlingError(rest) - deviance(x, m * p) - deviance(rest, m * q) +
         0.5 * std::log(m / (2.0 * boost::math::constants::pi<double>() * x * rest));
}

}  // namespace doublelib
