#include <cmath>

#include <boost/math/distributions/binomial.hpp>

#include "doublelib/boost_policy.h"
#include "doublelib/table_entries.h"
#include "doublelib/typed_entry.h"

namespace doublelib {

namespace {

using Binomial = boost::math::binomial_distribution<double, BoostPolicy>;

// Fb(k; m, p) for any whole k and a whole m ≥ −1 (m < 1 only where a factor 0 multiplies it):
// Boost takes only 0 ≤ k ≤ m.
double binomialCdf(double k, double m, double p) {
  if (k < 0.0) return 0.0;
  if (k >= m) return 1.0;
  return cdf(Binomial(m, p), k);
}

double binomialUpperTail(double k, double m, double p) {
  if (k < 0.0) return 1.0;
  if (k >= m) return 0.0;
  return cdf(complement(Binomial(m, p), k));
}

// The factorial moments E[X] = n·p and E[X(X − 1)] = n(n − 1)·p².
double firstFactorialMoment(const model::Binomial<double>& p) { return p.n * p.p; }
double secondFactorialMoment(const model::Binomial<double>& p) {
  return p.n * (p.n - 1.0) * p.p * p.p;
}

RawRow row(const model::Binomial<double>& p, double r) {
  const double n = p.n;
  const double q = p.p;
  const double P = (r < 0.0 || r > n) ? 0.0 : pdf(Binomial(n, q), r);
  // k·P(k; n, p) = n·p·P(k − 1; n − 1, p) and k(k − 1)·P(k; n, p) = n(n − 1)·p²·P(k − 2; n − 2, p).
  const double H = firstFactorialMoment(p) * binomialCdf(r - 1.0, n - 1.0, q);
  return {.density = P,
          .F = binomialCdf(r, n, q),
          .G = binomialUpperTail(r, n, q),
          .H = H,
          .J = secondFactorialMoment(p) * binomialCdf(r - 2.0, n - 2.0, q) + H};
}

RawMoments moments(const model::Binomial<double>& p) {
  return {.mean = firstFactorialMoment(p), .meanSquare = secondFactorialMoment(p) + firstFactorialMoment(p)};
}

}  // namespace

const TableEntry& tableEntry(model::Binomial<double>) {
  static const TableEntry kEntry = typedEntry<model::Binomial, row, moments>(TableKind::Discrete);
  return kEntry;
}

}  // namespace doublelib
