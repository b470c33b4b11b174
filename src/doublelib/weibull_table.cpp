#include <array>
#include <cmath>
#include <limits>

#include <boost/math/distributions/weibull.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include "doublelib/boost_policy.h"
#include "doublelib/parameter_rules.h"
#include "doublelib/row_forms.h"
#include "doublelib/table_entries.h"

namespace doublelib {

namespace {

using Weibull = boost::math::weibull_distribution<double, BoostPolicy>;

double shape(const ParameterValues& p) { return p[0]; }
double scale(const ParameterValues& p) { return p[1]; }

RawRow row(const ParameterValues& p, double x) {
  if (x < 0.0) return kBelowSupport;
  const Weibull d(shape(p), scale(p));
  const BoostPolicy policy;
  // With y = (x/ß)^w, u = ß·t^(1/w) turns the moments into lower incomplete gammas:
  // H = ß·γ(1 + 1/w, y) and J = ß²·γ(1 + 2/w, y).
  // y is held below the largest double: far out, H and J are then their limits.
  const double y = std::fmin(std::pow(x / scale(p), shape(p)), std::numeric_limits<double>::max());
  RawRow row = densityAndTails(d, x);
  row.H = scale(p) * boost::math::tgamma_lower(1.0 + 1.0 / shape(p), y, policy);
  row.J = scale(p) * scale(p) * boost::math::tgamma_lower(1.0 + 2.0 / shape(p), y, policy);
  return row;
}

// E[X] = ß·Γ(1 + 1/w) and E[X²] = ß²·Γ(1 + 2/w), with their logarithms for the small shapes
// where they lie beyond the doubles (w = 0.001: E[X] = Γ(1001) = 4.02E+2567).
RawMoments moments(const ParameterValues& p) {
  const BoostPolicy policy;
  const double logScale = std::log(scale(p));
  return {.mean = scale(p) * boost::math::tgamma(1.0 + 1.0 / shape(p), policy),
          .meanSquare = scale(p) * scale(p) * boost::math::tgamma(1.0 + 2.0 / shape(p), policy),
          .logMean = logScale + boost::math::lgamma(1.0 + 1.0 / shape(p), policy),
          .logMeanSquare = 2.0 * logScale + boost::math::lgamma(1.0 + 2.0 / shape(p), policy)};
}

constexpr std::array<ParameterRule, 2> kParameters = {{
    {.symbol = "w", .accepts = positive},
    {.symbol = "ß", .accepts = positive},
}};

}  // namespace

const TableEntry& weibullTable() {
  static const TableEntry kEntry{
      .code = 10, .kind = TableKind::FourFunctions, .parameters = kParameters, .row = row, .moments = moments};
  return kEntry;
}

}  // namespace doublelib
