#include "doublelib/incomplete_integrals.h"

#include <cmath>

#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/expint.hpp>

#include "doublelib/boost_policy.h"
#include "doublelib/quadrature.h"

namespace doublelib {

double upperGammaIntegral(double a, double c) {
  if (std::floor(a) == a) {
    // Γ(1 − n, c) = c^(1−n)·E_n(c).
    const int n = static_cast<int>(1.0 - a);
    return std::pow(c, a) * boost::math::expint(n, c, BoostPolicy());
  }
  // With t = c + v: e^(−c)·∫ from 0 to ∞ of (c + v)^(a−1)·e^(−v) dv.
  return std::exp(-c) * integrateFromZeroToInfinity([&](double v) { return std::pow(c + v, a - 1.0) * std::exp(-v); });
}

double regularizedBeta(double p, double q, double w, double wc) {
  const BoostPolicy policy;
  if (w <= wc) return boost::math::ibeta(p, q, w, policy);
  return boost::math::ibetac(q, p, wc, policy);
}

double betaPrimeIntegral(double p, double q, double y, double logBeta) {
  // With v = y·e^(−u): ∫ from 0 to ∞ of exp(p·(ln y − u) − (p + q)·ln(1 + y·e^(−u)) − logBeta) du.
  const double logY = std::log(y);
  return integrateFromZeroToInfinity(
      [&](double u) { return std::exp(p * (logY - u) - (p + q) * std::log1p(y * std::exp(-u)) - logBeta); });
}

}  // namespace doublelib
