#include <array>
#include <cmath>

#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include "doublelib/boost_policy.h"
#include "doublelib/incomplete_integrals.h"
#include "doublelib/parameter_rules.h"
#include "doublelib/row_forms.h"
#include "doublelib/table_entries.h"

namespace doublelib {

namespace {

using FisherF = boost::math::fisher_f_distribution<double, BoostPolicy>;

// The variable is τ·(a/b)·F for F Fisher-distributed with 2a and 2b degrees of freedom, that
// is τ·V for V beta-prime with shapes a and b.
double a(const ParameterValues& p) { return p[0]; }
double b(const ParameterValues& p) { return p[1]; }
double tau(const ParameterValues& p) { return p[2]; }

double logBeta(double p, double q) {
  const BoostPolicy policy;
  return boost::math::lgamma(p, policy) + boost::math::lgamma(q, policy) - boost::math::lgamma(p + q, policy);
}

// E[X^k] = τ^k·B(a + k, b − k)/B(a, b): τ·a/(b − 1) for k = 1 and b > 1,
// τ²·a(a + 1)/((b − 1)(b − 2)) for k = 2 and b > 2; none otherwise.
double fullMoment(const ParameterValues& p, int k) {
  if (b(p) <= k) return std::nan("");
  const double rising = k == 1 ? a(p) : a(p) * (a(p) + 1.0);
  const double falling = k == 1 ? b(p) - 1.0 : (b(p) - 1.0) * (b(p) - 2.0);
  return std::pow(tau(p), k) * rising / falling;
}

// E[X^k; X ≤ x] = τ^k·∫ from 0 to x/τ of v^(a+k−1)·(1 + v)^(−a−b) dv / B(a, b): for b > k
// E[X^k] times the regularized incomplete beta I_w(a + k, b − k), with w = x/(x + τ); by
// quadrature below that.
double incompleteMoment(const ParameterValues& p, int k, double x) {
  if (b(p) > k) {
    const double w = x / (x + tau(p));
    const double wc = tau(p) / (x + tau(p));
    return fullMoment(p, k) * regularizedBeta(a(p) + k, b(p) - k, w, wc);
  }
  return std::pow(tau(p), k) * betaPrimeIntegral(a(p) + k, b(p) - k, x / tau(p), logBeta(a(p), b(p)));
}

RawRow row(const ParameterValues& p, double x) {
  if (x < 0.0) return kBelowSupport;
  const FisherF d(2.0 * a(p), 2.0 * b(p));
  const double unit = tau(p) * a(p) / b(p);  // X = unit·F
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

RawMoments moments(const ParameterValues& p) { return {.mean = fullMoment(p, 1), .meanSquare = fullMoment(p, 2)}; }

// The incomplete beta functions behind F, G, H and J keep their digits for shapes up to 1e10.
// (As for the beta table, a row takes four of them, which cost 0.3 ms each at 1e10: up to 1e9
// a row stays below a millisecond.)
constexpr double kLargestShape = 1e9;

constexpr std::array<ParameterRule, 3> kParameters = {{
    {.symbol = "a", .accepts = positive, .largest = kLargestShape},
    {.symbol = "b", .accepts = positive, .largest = kLargestShape},
    {.symbol = "τ", .accepts = positive},
}};

}  // namespace

const TableEntry& invertedBetaTable() {
  static const TableEntry kEntry{
      .code = 16, .kind = TableKind::FourFunctions, .parameters = kParameters, .row = row, .moments = moments};
  return kEntry;
}

}  // namespace doublelib
