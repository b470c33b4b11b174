#include <cmath>
#include <limits>

#include <boost/math/distributions/weibull.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include "doublelib/boost_policy.h"
#include "doublelib/row_forms.h"
#include "doublelib/table_entries.h"
#include "doublelib/typed_entry.h"

namespace doublelib {

namespace {

using Weibull = boost::math::weibull_distribution<double, BoostPolicy>;

RawRow row(const model::Weibull<double>& p, double x) {
  if (x < 0.0) return kBelowSupport;
  const Weibull d(p.w, p.beta);
  const BoostPolicy policy;
  // With y = (x/ß)^w, u = ß·t^(1/w) turns the moments into lower incomplete gammas:
  // H = ß·γ(1 + 1/w, y) and J = ß²·γ(1 + 2/w, y).
  // y is held below the largest double: far out, H and J are then their limits.
  const double y = std::fmin(std::pow(x / p.beta, p.w), std::numeric_limits<double>::max());
  RawRow row = densityAndTails(d, x);
  row.H = p.beta * boost::math::tgamma_lower(1.0 + 1.0 / p.w, y, policy);
  row.J = p.beta * p.beta * boost::math::tgamma_lower(1.0 + 2.0 / p.w, y, policy);
  return row;
}

// E[X] = ß·Γ(1 + 1/w) and E[X²] = ß²·Γ(1 + 2/w), with their logarithms for the small shapes
// where they lie beyond the doubles (w = 0.001: E[X] = Γ(1001) = 4.02E+2567).
RawMoments moments(const model::Weibull<double>& p) {
  const BoostPolicy policy;
  const double logScale = std::log(p.beta);
  return {.mean = p.beta * boost::math::tgamma(1.0 + 1.0 / p.w, policy),
          .meanSquare = p.beta * p.beta * boost::math::tgamma(1.0 + 2.0 / p.w, policy),
          .logMean = logScale + boost::math::lgamma(1.0 + 1.0 / p.w, policy),
          .logMeanSquare = 2.0 * logScale + boost::math::lgamma(1.0 + 2.0 / p.w, policy)};
}

}  // namespace

const TableEntry& tableEntry(model::Weibull<double>) {
  static const TableEntry kEntry = typedEntry<model::Weibull, row, moments>(TableKind::FourFunctions);
  return kEntry;
}

}  // namespace doublelib
