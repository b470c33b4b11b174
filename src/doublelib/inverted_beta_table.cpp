#include <cmath>

#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include "doublelib/boost_policy.h"
#include "doublelib/incomplete_integrals.h"
#include "doublelib/row_forms.h"
#include "doublelib/table_entries.h"
#include "doublelib/typed_entry.h"

namespace doublelib {

namespace {

using FisherF = boost::math::fisher_f_distribution<double, BoostPolicy>;

// The variable is τ·(a/b)·F for F Fisher-distributed with 2a and 2b degrees of freedom, that
// is τ·V for V beta-prime with shapes a and b.

double logBeta(double p, double q) {
  const BoostPolicy policy;
  return boost::math::lgamma(p, policy) + boost::math::lgamma(q, policy) - boost::math::lgamma(p + q, policy);
}

// E[X^k] = τ^k·B(a + k, b − k)/B(a, b): τ·a/(b − 1) for k = 1 and b > 1,
// τ²·a(a + 1)/((b − 1)(b − 2)) for k = 2 and b > 2; none otherwise.
double fullMoment(const model::InvertedBeta<double>& p, int k) {
  if (p.b <= k) return std::nan("");
  const double rising = k == 1 ? p.a : p.a * (p.a + 1.0);
  const double falling = k == 1 ? p.b - 1.0 : (p.b - 1.0) * (p.b - 2.0);
  return std::pow(p.tau, k) * rising / falling;
}

// E[X^k; X ≤ x] = τ^k·∫ from 0 to x/τ of v^(a+k−1)·(1 + v)^(−a−b) dv / B(a, b): for b > k
// E[X^k] times the regularized incomplete beta I_w(a + k, b − k), with w = x/(x + τ); by
// quadrature below that.
double incompleteMoment(const model::InvertedBeta<double>& p, int k, double x) {
  if (p.b > k) {
    const double w = x / (x + p.tau);
    const double wc = p.tau / (x + p.tau);
    return fullMoment(p, k) * regularizedBeta(p.a + k, p.b - k, w, wc);
  }
  return std::pow(p.tau, k) * betaPrimeIntegral(p.a + k, p.b - k, x / p.tau, logBeta(p.a, p.b));
}

RawRow row(const model::InvertedBeta<double>& p, double x) {
  if (x < 0.0) return kBelowSupport;
  const FisherF d(2.0 * p.a, 2.0 * p.b);
  const double unit = p.tau * p.a / p.b;  // X = unit·F
  // At 0 the density is 0 for a > 1, b/τ for a = 1 and unbounded below (Boost's F density
  // at 0 with 2a degrees of freedom: 0, 1 or an infinity, which is "no value").
  if (x == 0.0) return {.density = pdf(d, 0.0) / unit, .F = 0.0, .G = 1.0, .H = 0.0, .J = 0.0};
  const double y = x / unit;
  return {.density = pdf(d, y) / unit,
          .F = cdf(d, y),
          .G = cdf(complement(d, y)),
          .H = incompleteMoment(p, 1, x),
          .J = incompleteMoment(p, 2, x)};
}

RawMoments moments(const model::InvertedBeta<double>& p) { return {.mean = fullMoment(p, 1), .meanSquare = fullMoment(p, 2)}; }

}  // namespace

const TableEntry& tableEntry(model::InvertedBeta<double>) {
  static const TableEntry kEntry = typedEntry<model::InvertedBeta, row, moments>(TableKind::FourFunctions);
  return kEntry;
}

}  // namespace doublelib
