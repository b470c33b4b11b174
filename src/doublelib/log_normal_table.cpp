#include <cmath>

#include <boost/math/distributions/lognormal.hpp>
#include <boost/math/distributions/normal.hpp>

#include "doublelib/boost_policy.h"
#include "doublelib/row_forms.h"
#include "doublelib/table_entries.h"
#include "doublelib/typed_entry.h"
#include "numlib/normal_log_cdf.h"

namespace doublelib {

namespace {

using LogNormal = boost::math::lognormal_distribution<double, BoostPolicy>;
using Normal = boost::math::normal_distribution<double, BoostPolicy>;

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
double logMean(const model::LogNormal<double>& p) { return p.mu + p.sigma * p.sigma / 2.0; }
double logMeanSquare(const model::LogNormal<double>& p) { return 2.0 * (p.mu + p.sigma * p.sigma); }

RawRow row(const model::LogNormal<double>& p, double x) {
  if (x <= 0.0) return kBelowSupport;
  const LogNormal d(p.mu, p.sigma);
  // With w = (ln x − µ*)/σ*: H = E[X]·Φ(w − σ*) and J = E[X²]·Φ(w − 2σ*).
  const double w = (std::log(x) - p.mu) / p.sigma;
  RawRow row = densityAndTails(d, x);
  const Product H = exponentialTimesPhi(logMean(p), w - p.sigma);
  const Product J = exponentialTimesPhi(logMeanSquare(p), w - 2.0 * p.sigma);
  row.H = H.value;
  row.J = J.value;
  row.logH = H.logarithm;
  row.logJ = J.logarithm;
  return row;
}

// E[X] = e^(µ* + σ*²/2) and E[X²] = e^(2µ* + 2σ*²), from their logarithms beyond the doubles.
RawMoments moments(const model::LogNormal<double>& p) {
  return {.mean = std::exp(logMean(p)),
          .meanSquare = std::exp(logMeanSquare(p)),
          .logMean = logMean(p),
          .logMeanSquare = logMeanSquare(p)};
}

}  // namespace

const TableEntry& tableEntry(model::LogNormal<double>) {
  static const TableEntry kEntry = typedEntry<model::LogNormal, row, moments>(TableKind::FourFunctions);
  return kEntry;
}

}  // namespace doublelib
