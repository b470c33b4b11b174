#include <cmath>

#include <boost/math/special_functions/gamma.hpp>

#include "doublelib/boost_policy.h"
#include "doublelib/gamma_functions.h"
#include "doublelib/incomplete_integrals.h"
#include "doublelib/row_forms.h"
#include "doublelib/table_entries.h"
#include "doublelib/typed_entry.h"

namespace doublelib {

namespace {

// The variable is λ/G for G gamma-distributed with shape r and rate 1.

// E[X^k] = λ^k·Γ(r − k)/Γ(r) for r > k (k = 1, 2); none otherwise.
double fullMoment(double r, double lambda, int k) {
  if (r <= k) return std::nan("");
  return std::pow(lambda, k) / (k == 1 ? r - 1.0 : (r - 1.0) * (r - 2.0));
}

// c = λ/x as the rounded quotient and its rounding error.
GammaPoint quotient(double lambda, double x) {
  const double c = lambda / x;
  const double e = std::fma(-c, x, lambda) / x;
  return {.y = c, .e = std::isfinite(e) ? e : 0.0};
}

// E[X^k; X ≤ x] = λ^k·E[G^(−k); G ≥ c] = λ^k·Γ(r − k, c)/Γ(r) with c = λ/x: E[X^k] times a
// regularized upper incomplete gamma for r > k, Γ(a, c) with a ≤ 0 below that.
double incompleteMoment(double r, double lambda, int k, const GammaPoint& c) {
  const double a = r - k;
  if (a > 0.0) return fullMoment(r, lambda, k) * gammaUpper(a, c);
  return std::pow(lambda, k) * upperGammaIntegral(a, c.y) / boost::math::tgamma(r, BoostPolicy());
}

// X ≤ x when G ≥ c: F = Q(r, c), G = P(r, c), and the density is that of G at c times c/x.
RawRow row(const model::InvertedGamma<double>& p, double x) {
  if (x <= 0.0) return kBelowSupport;
  const GammaPoint c = quotient(p.lambda, x);
  const GammaValues values = gammaValues(p.r, c);
  return {.density = values.density * (c.y / x),
          .F = values.Q,
          .G = values.P,
          .H = incompleteMoment(p.r, p.lambda, 1, c),
          .J = incompleteMoment(p.r, p.lambda, 2, c)};
}

RawMoments moments(const model::InvertedGamma<double>& p) {
  return {.mean = fullMoment(p.r, p.lambda, 1), .meanSquare = fullMoment(p.r, p.lambda, 2)};
}

}  // namespace

const TableEntry& tableEntry(model::InvertedGamma<double>) {
  static const TableEntry kEntry = typedEntry<model::InvertedGamma, row, moments>(TableKind::FourFunctions);
  return kEntry;
}

}  // namespace doublelib
