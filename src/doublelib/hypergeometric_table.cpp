#include <algorithm>
#include <cmath>
#include <limits>

#include <boost/math/distributions/hypergeometric.hpp>

#include "catalogue/model_support.h"
#include "doublelib/boost_policy.h"
#include "doublelib/saddle_point.h"
#include "doublelib/table_entries.h"
#include "doublelib/typed_entry.h"

namespace doublelib {

namespace {

using Hypergeometric = boost::math::hypergeometric_distribution<double, BoostPolicy>;

// The sample n, the population N and the successes K in it: whole numbers with n ≤ N, K ≤ N.
using Counts = model::Hypergeometric<double>;

// Boost's hypergeometric density works with a table of factorials up to a population of 170;
// beyond it, it factorises its counts into primes, at a cost that grows with the population
// (6 µs a value at 171, 1.4 ms at 1E5).
constexpr double kLargestFactorialPopulation = 170.0;

// P(k) at a k of the support. For a larger population, as a ratio of binomial densities that
// holds for any p in (0, 1):
//   C(K, k)·C(N − K, n − k)/C(N, n) = b(k; K, p)·b(n − k; N − K, p)/b(n; N, p),
// with p = n/N, where the denominator is at its mode (never below 1/√(2πN), so that the ratio
// keeps the digits of its factors), each binomial density in its saddle-point form (its
// logarithm to a few roundings whatever the counts). The whole population sampled (p = 1)
// leaves X = K.
double density(double k, const Counts& c) {
  if (c.N <= kLargestFactorialPopulation) {
    const Hypergeometric exact(static_cast<unsigned>(c.K), static_cast<unsigned>(c.n), static_cast<unsigned>(c.N));
    return pdf(exact, static_cast<unsigned>(k));
  }
  if (c.n >= c.N) return k == c.K ? 1.0 : 0.0;
  const double p = c.n / c.N;
  const double q = (c.N - c.n) / c.N;
  return std::exp(logBinomialDensity(k, c.K, p, q) + logBinomialDensity(c.n - k, c.N - c.K, p, q) -
                  logBinomialDensity(c.n, c.N, p, q));
}

// The ratios of neighbouring densities: P(k − 1)/P(k) and P(k + 1)/P(k).
double ratioDown(double k, const Counts& c) { return k * (c.N - c.K - c.n + k) / ((c.n - k + 1.0) * (c.K - k + 1.0)); }
double ratioUp(double k, const Counts& c) { return (c.n - k) * (c.K - k) / ((k + 1.0) * (c.N - c.K - c.n + k + 1.0)); }

// Σ P(j) from j = k away from the mode, down to the lowest count or up to the highest, until a
// term no longer counts: the terms fall all the way, so the sum is a tail of the distribution.
// The same summation as Boost's cdf, with the density above.
double tailFrom(double k, const Counts& c, bool downwards) {
  double term = density(k, c);
  double sum = term;
  const model::Support<double> ends = model::support(c);
  constexpr double kNegligible = std::numeric_limits<double>::epsilon() / 2.0;
  while (term > kNegligible * sum) {
    if (downwards ? k <= ends.lower : k >= ends.upper) break;
    term *= downwards ? ratioDown(k, c) : ratioUp(k, c);
    k += downwards ? -1.0 : 1.0;
    sum += term;
  }
  return sum;
}

// The mode of the distribution: below it the lower tail is the smaller one.
double modeOf(const Counts& c) { return std::floor((c.n + 1.0) * (c.K + 1.0) / (c.N + 2.0)); }

struct Tails {
  double F, G;
};

// Fh(k) and its upper tail Pr{X > k} for any whole k, also for a sample or a number of
// successes of 0 (a factor 0 then multiplies it). The smaller tail is summed; the other is its
// complement, which then lies above one half and keeps every digit.
Tails tailsAt(double k, const Counts& c) {
  const model::Support<double> ends = model::support(c);
  if (k < ends.lower) return {.F = 0.0, .G = 1.0};
  if (k >= ends.upper) return {.F = 1.0, .G = 0.0};
  if (k < modeOf(c)) {
    const double F = std::min(1.0, tailFrom(k, c, true));
    return {.F = F, .G = 1.0 - F};
  }
  const double G = std::min(1.0, tailFrom(k + 1.0, c, false));
  return {.F = 1.0 - G, .G = G};
}

// One fewer of each: k·P(k; n, N, K) = (n·K/N)·P(k − 1; n − 1, N − 1, K − 1).
Counts oneFewer(const Counts& c) { return {.n = c.n - 1.0, .N = c.N - 1.0, .K = c.K - 1.0}; }

// The factorial moments E[X] = n·K/N and E[X(X − 1)] = n(n − 1)·K(K − 1)/(N(N − 1)).
double firstFactorialMoment(const Counts& c) { return c.n * c.K / c.N; }
double secondFactorialMoment(const Counts& c) {
  if (c.n < 2.0 || c.K < 2.0) return 0.0;
  return c.n * (c.n - 1.0) * c.K * (c.K - 1.0) / (c.N * (c.N - 1.0));
}

RawRow row(const Counts& c, double r) {
  const model::Support<double> ends = model::support(c);
  const double P = (r < ends.lower || r > ends.upper) ? 0.0 : density(r, c);
  const Tails tails = tailsAt(r, c);
  const double H = firstFactorialMoment(c) * tailsAt(r - 1.0, oneFewer(c)).F;
  return {.density = P,
          .F = tails.F,
          .G = tails.G,
          .H = H,
          .J = secondFactorialMoment(c) * tailsAt(r - 2.0, oneFewer(oneFewer(c))).F + H};
}

RawMoments moments(const Counts& c) {
  return {.mean = firstFactorialMoment(c), .meanSquare = secondFactorialMoment(c) + firstFactorialMoment(c)};
}

}  // namespace

const TableEntry& tableEntry(model::Hypergeometric<double>) {
  static const TableEntry kEntry = typedEntry<model::Hypergeometric, row, moments>(TableKind::Discrete);
  return kEntry;
}

}  // namespace doublelib
