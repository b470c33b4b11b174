#include <cmath>

#include <boost/math/constants/constants.hpp>
#include <boost/math/distributions/extreme_value.hpp>
#include <boost/math/special_functions/expint.hpp>

#include "doublelib/boost_policy.h"
#include "doublelib/quadrature.h"
#include "doublelib/row_forms.h"
#include "doublelib/table_entries.h"
#include "doublelib/typed_entry.h"

namespace doublelib {

namespace {

using ExtremeValue = boost::math::extreme_value_distribution<double, BoostPolicy>;

// Both Gumbel variables are X = Θ + B·ln T with T exponential of mean 1: B = ß for the
// minimum, B = −ß for the maximum. The incomplete moments are integrals of (Θ + B·ln s)^k·e^(−s)
// over the head (0, t) or the tail (t, ∞) of T.
struct Gumbel {
  double Theta, B;
};

double power(double v, int k) { return k == 1 ? v : v * v; }

// ∫ over (0, ∞): ln s·e^(−s) integrates to −γ and ln² s·e^(−s) to γ² + π²/6.
double fullMoment(const Gumbel& g, int k) {
  const double mean = g.Theta - g.B * boost::math::constants::euler<double>();
  if (k == 1) return mean;
  return mean * mean + g.B * g.B * boost::math::constants::pi_sqr<double>() / 6.0;
}

// ∫ over (0, t), as t·∫ over (0, 1) of the integrand at s = t·w.
double headMoment(const Gumbel& g, int k, double t) {
  const double logT = std::log(t);
  return t * integrateOverUnitInterval(
                 [&](double w) { return power(g.Theta + g.B * (logT + std::log(w)), k) * std::exp(-t * w); });
}

// ∫ over (t, ∞), as e^(−t)·∫ over (0, ∞) of the integrand at s = t + v; for k = 1 it is
// Θ·e^(−t) + B·(ln t·e^(−t) + E1(t)).
double tailMoment(const Gumbel& g, int k, double t) {
  const double tail = std::exp(-t);
  if (k == 1) return g.Theta * tail + g.B * (std::log(t) * tail + boost::math::expint(1, t, BoostPolicy()));
  return tail * integrateFromZeroToInfinity(
                    [&](double v) { return power(g.Theta + g.B * std::log(t + v), k) * std::exp(-v); });
}

// The head or the tail integral at t, taken directly on the side that holds less than about
// two thirds of the distribution and as the full moment less the other side otherwise, so
// that a far tail is never the small difference of two large numbers.
double partialMoment(const Gumbel& g, int k, double t, bool head) {
  if (t == 0.0) return head ? 0.0 : fullMoment(g, k);
  if (std::exp(-t) == 0.0) return head ? fullMoment(g, k) : 0.0;
  if (head) return t <= 1.0 ? headMoment(g, k, t) : fullMoment(g, k) - tailMoment(g, k, t);
  return t >= 1.0 ? tailMoment(g, k, t) : fullMoment(g, k) - headMoment(g, k, t);
}

// Boost's extreme value distribution is the Gumbel maximum; the minimum is its mirror image:
// X ≤ x for the minimum of mode Θ is −X ≥ −x for the maximum of mode −Θ.
RawRow minimumRow(const model::GumbelMinimum<double>& p, double x) {
  const ExtremeValue mirror(-p.theta, p.beta);
  const Gumbel g{.Theta = p.theta, .B = p.beta};
  const double t = std::exp((x - p.theta) / p.beta);  // X ≤ x when T ≤ t
  return {.density = pdf(mirror, -x),
          .F = cdf(complement(mirror, -x)),
          .G = cdf(mirror, -x),
          .H = partialMoment(g, 1, t, true),
          .J = partialMoment(g, 2, t, true)};
}

RawRow maximumRow(const model::GumbelMaximum<double>& p, double x) {
  const ExtremeValue d(p.theta, p.beta);
  const Gumbel g{.Theta = p.theta, .B = -p.beta};
  const double t = std::exp(-(x - p.theta) / p.beta);  // X ≤ x when T ≥ t
  RawRow row = densityAndTails(d, x);
  row.H = partialMoment(g, 1, t, false);
  row.J = partialMoment(g, 2, t, false);
  return row;
}

RawMoments momentsOf(const Gumbel& g) { return {.mean = fullMoment(g, 1), .meanSquare = fullMoment(g, 2)}; }
RawMoments minimumMoments(const model::GumbelMinimum<double>& p) { return momentsOf({.Theta = p.theta, .B = p.beta}); }
RawMoments maximumMoments(const model::GumbelMaximum<double>& p) { return momentsOf({.Theta = p.theta, .B = -p.beta}); }

}  // namespace

const TableEntry& tableEntry(model::GumbelMinimum<double>) {
  static const TableEntry kEntry = typedEntry<model::GumbelMinimum, minimumRow, minimumMoments>(TableKind::FourFunctions);
  return kEntry;
}

const TableEntry& tableEntry(model::GumbelMaximum<double>) {
  static const TableEntry kEntry = typedEntry<model::GumbelMaximum, maximumRow, maximumMoments>(TableKind::FourFunctions);
  return kEntry;
}

}  // namespace doublelib
