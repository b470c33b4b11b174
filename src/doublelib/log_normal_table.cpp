#include <array>
#include <cmath>

#include <boost/math/distributions/lognormal.hpp>
#include <boost/math/distributions/normal.hpp>

#include "doublelib/boost_policy.h"
#include "doublelib/parameter_rules.h"
#include "doublelib/row_forms.h"
#include "doublelib/table_entries.h"
#include "numlib/normal_log_cdf.h"

namespace doublelib {

namespace {

using LogNormal = boost::math::lognormal_distribution<double, BoostPolicy>;
using Normal = boost::math::normal_distribution<double, BoostPolicy>;

double mu(const ParameterValues& p) { return p[0]; }
double sigma(const ParameterValues& p) { return p[1]; }

// e^a·Φ(z) and its logarithm, also where e^a alone would overflow or Φ(z) underflow while
// the product does not (σ* = 20: J = e^800·Φ(−40)): from a = 700 on in logarithms.
struct Product {
  double value, logarithm;
};

Product exponentialTimesPhi(double a, double z) {
  if (a < 700.0) {
    const Normal standard;
    return {.value = std::exp(a) * cdf(standard, z), .logarithm = kNoLogarithm};
  }
  const double logarithm = a + numlib::logNormalCdf(z);
  return {.value = std::exp(logarithm), .logarithm = logarithm};
}

// The logarithms of E[X] and E[X²].
double logMean(const ParameterValues& p) { return mu(p) + sigma(p) * sigma(p) / 2.0; }
double logMeanSquare(const ParameterValues& p) { return 2.0 * (mu(p) + sigma(p) * sigma(p)); }

RawRow row(const ParameterValues& p, double x) {
  if (x <= 0.0) return kBelowSupport;
  const LogNormal d(mu(p), sigma(p));
  // With w = (ln x − µ*)/σ*: H = E[X]·Φ(w − σ*) and J = E[X²]·Φ(w − 2σ*).
  const double w = (std::log(x) - mu(p)) / sigma(p);
  RawRow row = densityAndTails(d, x);
  const Product H = exponentialTimesPhi(logMean(p), w - sigma(p));
  const Product J = exponentialTimesPhi(logMeanSquare(p), w - 2.0 * sigma(p));
  row.H = H.value;
  row.J = J.value;
  row.logH = H.logarithm;
  row.logJ = J.logarithm;
  return row;
}

// E[X] = e^(µ* + σ*²/2) and E[X²] = e^(2µ* + 2σ*²), from their logarithms beyond the doubles.
RawMoments moments(const ParameterValues& p) {
  return {.mean = std::exp(logMean(p)),
          .meanSquare = std::exp(logMeanSquare(p)),
          .logMean = logMean(p),
          .logMeanSquare = logMeanSquare(p)};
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
