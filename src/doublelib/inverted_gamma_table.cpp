#include <array>
#include <cmath>

#include <boost/math/distributions/inverse_gamma.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include "doublelib/boost_policy.h"
#include "doublelib/incomplete_integrals.h"
#include "doublelib/parameter_rules.h"
#include "doublelib/row_forms.h"
#include "doublelib/table_entries.h"

namespace doublelib {

namespace {

using InverseGamma = boost::math::inverse_gamma_distribution<double, BoostPolicy>;

// The variable is λ/G for G gamma-distributed with shape r and rate 1.
double shape(const ParameterValues& p) { return p[0]; }
double scale(const ParameterValues& p) { return p[1]; }

// E[X^k] = λ^k·Γ(r − k)/Γ(r) for r > k (k = 1, 2); none otherwise.
double fullMoment(double r, double lambda, int k) {
  if (r <= k) return std::nan("");
  return std::pow(lambda, k) / (k == 1 ? r - 1.0 : (r - 1.0) * (r - 2.0));
}

// E[X^k; X ≤ x] = λ^k·E[G^(−k); G ≥ c] = λ^k·Γ(r − k, c)/Γ(r) with c = λ/x: E[X^k] times a
// regularized upper incomplete gamma for r > k, Γ(a, c) with a ≤ 0 below that.
double incompleteMoment(double r, double lambda, int k, double c) {
  const double a = r - k;
  if (a > 0.0) return fullMoment(r, lambda, k) * boost::math::gamma_q(a, c, BoostPolicy());
  return std::pow(lambda, k) * upperGammaIntegral(a, c) / boost::math::tgamma(r, BoostPolicy());
}

RawRow row(const ParameterValues& p, double x) {
  if (x <= 0.0) return kBelowSupport;
  const InverseGamma d(shape(p), scale(p));
  const double c = scale(p) / x;
  RawRow row = densityAndTails(d, x);
  row.H = incompleteMoment(shape(p), scale(p), 1, c);
  row.J = incompleteMoment(shape(p), scale(p), 2, c);
  return row;
}

RawMoments moments(const ParameterValues& p) {
  return {.mean = fullMoment(shape(p), scale(p), 1), .meanSquare = fullMoment(shape(p), scale(p), 2)};
}

// A shape or a λ of 0 or below makes no distribution (Boost refuses it).
constexpr std::array<ParameterRule, 2> kParameters = {{
    {.symbol = "r", .accepts = positive},
    {.symbol = "lambda", .accepts = positive},
}};

}  // namespace

const TableEntry& invertedGammaTable() {
  static const TableEntry kEntry{
      .code = 15, .kind = TableKind::FourFunctions, .parameters = kParameters, .row = row, .moments = moments};
  return kEntry;
}

}  // namespace doublelib
