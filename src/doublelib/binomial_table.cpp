#include <array>
#include <cmath>

#include <boost/math/distributions/binomial.hpp>

#include "doublelib/boost_policy.h"
#include "doublelib/parameter_rules.h"
#include "doublelib/table_entries.h"

namespace doublelib {

namespace {

using Binomial = boost::math::binomial_distribution<double, BoostPolicy>;

double trials(const ParameterValues& p) { return p[0]; }
double success(const ParameterValues& p) { return p[1]; }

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
double firstFactorialMoment(const ParameterValues& p) { return trials(p) * success(p); }
double secondFactorialMoment(const ParameterValues& p) {
  return trials(p) * (trials(p) - 1.0) * success(p) * success(p);
}

RawRow row(const ParameterValues& p, double r) {
  const double n = trials(p);
  const double q = success(p);
  const double P = (r < 0.0 || r > n) ? 0.0 : pdf(Binomial(n, q), r);
  // k·P(k; n, p) = n·p·P(k − 1; n − 1, p) and k(k − 1)·P(k; n, p) = n(n − 1)·p²·P(k − 2; n − 2, p).
  const double H = firstFactorialMoment(p) * binomialCdf(r - 1.0, n - 1.0, q);
  return {.density = P,
          .F = binomialCdf(r, n, q),
          .G = binomialUpperTail(r, n, q),
          .H = H,
          .J = secondFactorialMoment(p) * binomialCdf(r - 2.0, n - 2.0, q) + H};
}

RawMoments moments(const ParameterValues& p) {
  return {.mean = firstFactorialMoment(p), .meanSquare = secondFactorialMoment(p) + firstFactorialMoment(p)};
}

// Boost's binomial keeps every digit up to 1e10 trials (at 1e14 the seventh digit of F is
// already off), but its incomplete betas near the mean cost about 4·√(n/2) nanoseconds each:
// 1.1 ms a row at 1e10, 0.45 ms at 1e9.
constexpr double kMostTrials = 1e9;

constexpr std::array<ParameterRule, 2> kParameters = {{
    {.symbol = "n", .accepts = positive, .whole = true, .largest = kMostTrials},
    {.symbol = "p", .accepts = insideUnit},
}};

}  // namespace

const TableEntry& binomialTable() {
  static const TableEntry kEntry{
      .code = 1, .kind = TableKind::Discrete, .parameters = kParameters, .row = row, .moments = moments};
  return kEntry;
}

}  // namespace doublelib
