#include <algorithm>
#include <array>

#include <boost/math/distributions/hypergeometric.hpp>

#include "tabkav/boost_policy.h"
#include "tabkav/parameter_rules.h"
#include "tabkav/table_entries.h"

namespace tabkav {

namespace {

using Hypergeometric = boost::math::hypergeometric_distribution<double, BoostPolicy>;

// The sample n, the population N and the successes K in it: whole numbers with n ≤ N, K ≤ N.
struct Counts {
  double n, N, K;
};

Counts countsOf(const ParameterValues& p) { return {.n = p[0], .N = p[1], .K = p[2]}; }

double lowestCount(const Counts& c) { return std::max(0.0, c.n + c.K - c.N); }
double highestCount(const Counts& c) { return std::min(c.n, c.K); }

Hypergeometric distributionOf(const Counts& c) {
  return Hypergeometric(static_cast<unsigned>(c.K), static_cast<unsigned>(c.n), static_cast<unsigned>(c.N));
}

// Fh(k) for any whole k, also for a sample or a number of successes of 0 (a factor 0 then
// multiplies it); Boost is asked only inside the support.
double hypergeometricCdf(double k, const Counts& c) {
  if (k < lowestCount(c)) return 0.0;
  if (k >= highestCount(c)) return 1.0;
  return cdf(distributionOf(c), static_cast<unsigned>(k));
}

double hypergeometricUpperTail(double k, const Counts& c) {
  if (k < lowestCount(c)) return 1.0;
  if (k >= highestCount(c)) return 0.0;
  return cdf(complement(distributionOf(c), static_cast<unsigned>(k)));
}

// One fewer of each: k·P(k; n, N, K) = (n·K/N)·P(k − 1; n − 1, N − 1, K − 1).
Counts oneFewer(const Counts& c) { return {.n = c.n - 1.0, .N = c.N - 1.0, .K = c.K - 1.0}; }

// The factorial moments E[X] = n·K/N and E[X(X − 1)] = n(n − 1)·K(K − 1)/(N(N − 1)).
double firstFactorialMoment(const Counts& c) { return c.n * c.K / c.N; }
double secondFactorialMoment(const Counts& c) {
  if (c.n < 2.0 || c.K < 2.0) return 0.0;
  return c.n * (c.n - 1.0) * c.K * (c.K - 1.0) / (c.N * (c.N - 1.0));
}

RawRow row(const ParameterValues& p, double r) {
  const Counts c = countsOf(p);
  const double P = (r < lowestCount(c) || r > highestCount(c)) ? 0.0 : pdf(distributionOf(c), static_cast<unsigned>(r));
  const double H = firstFactorialMoment(c) * hypergeometricCdf(r - 1.0, oneFewer(c));
  return {.density = P,
          .F = hypergeometricCdf(r, c),
          .G = hypergeometricUpperTail(r, c),
          .H = H,
          .J = secondFactorialMoment(c) * hypergeometricCdf(r - 2.0, oneFewer(oneFewer(c))) + H};
}

RawMoments moments(const ParameterValues& p) {
  const Counts c = countsOf(p);
  return {.mean = firstFactorialMoment(c), .meanSquare = secondFactorialMoment(c) + firstFactorialMoment(c)};
}

// Boost takes the counts as `unsigned`, and its density reduces the exponents of its Lanczos
// form by repeated subtraction, a work that can grow with the population: up to 10^7 a value
// costs at most some tens of milliseconds.
constexpr double kLargestPopulation = 1e7;

bool populationAccepted(double N, const ParameterValues& earlier) { return N >= earlier[0]; }
bool successesAccepted(double K, const ParameterValues& earlier) { return K > 0.0 && K <= earlier[1]; }

constexpr std::array<ParameterRule, 3> kParameters = {{
    {.symbol = "n", .accepts = positive, .whole = true, .largest = kLargestPopulation},
    {.symbol = "N", .accepts = populationAccepted, .whole = true, .largest = kLargestPopulation},
    {.symbol = "K", .accepts = successesAccepted, .whole = true, .largest = kLargestPopulation},
}};

}  // namespace

const TableEntry& hypergeometricTable() {
  static const TableEntry kEntry{
      .code = 3, .kind = TableKind::Discrete, .parameters = kParameters, .row = row, .moments = moments};
  return kEntry;
}

}  // namespace tabkav
