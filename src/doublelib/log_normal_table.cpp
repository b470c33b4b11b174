#include <array>
#include <cmath>

#include <boost/math/distributions/lognormal.hpp>
#include <boost/math/distributions/normal.hpp>

#include "doublelib/boost_policy.h"
#include "doublelib/parameter_rules.h"
#include "doublelib/row_forms.h"
#include "doublelib/table_entries.h"

namespace doublelib {

namespace {

using LogNormal = boost::math::lognormal_distribution<double, BoostPolicy>;
using Normal = boost::math::normal_distribution<double, BoostPolicy>;

double mu(const ParameterValues& p) { return p[0]; }
double sigma(const ParameterValues& p) { return p[1]; }

// e^a·P for a probability P, also where e^a alone would overflow but the product does not.
double exponentialTimes(double a, double P) {
  if (a < 700.0 || P == 0.0) return std::exp(a) * P;
  return std::exp(a + std::log(P));
}

// The logarithms of E[X] and E[X²].
double logMean(const ParameterValues& p) { return mu(p) + sigma(p) * sigma(p) / 2.0; }
double logMeanSquare(const ParameterValues& p) { return 2.0 * (mu(p) + sigma(p) * sigma(p)); }

RawRow row(const ParameterValues& p, double x) {
  if (x <= 0.0) return kBelowSupport;
  const LogNormal d(mu(p), sigma(p));
  const Normal standard;
  // With w = (ln x − µ*)/σ*: H = E[X]·Φ(w − σ*) and J = E[X²]·Φ(w − 2σ*).
  const double w = (std::log(x) - mu(p)) / sigma(p);
  RawRow row = densityAndTails(d, x);
  row.H = exponentialTimes(logMean(p), cdf(standard, w - sigma(p)));
  row.J = exponentialTimes(logMeanSquare(p), cdf(standard, w - 2.0 * sigma(p)));
  return row;
}

RawMoments moments(const ParameterValues& p) {
  return {.mean = std::exp(logMean(p)), .meanSquare = std::exp(logMeanSquare(p))};
}

// The fractile dialogue takes any σ*; only σ* > 0 makes a distribution (Boost refuses the
// rest).
constexpr std::array<ParameterRule, 2> kParameters = {{
    {.symbol = "µ*", .accepts = anyValue},
    {.symbol = "σ*", .accepts = positive},
}};

}  // namespace

const TableEntry& logNormalTable() {
  static const TableEntry kEntry{
      .code = 8, .kind = TableKind::FourFunctions, .parameters = kParameters, .row = row, .moments = moments};
  return kEntry;
}

}  // namespace doublelib
