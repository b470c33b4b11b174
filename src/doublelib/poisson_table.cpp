#include <array>

#include <boost/math/distributions/poisson.hpp>

#include "doublelib/boost_policy.h"
#include "doublelib/parameter_rules.h"
#include "doublelib/table_entries.h"

namespace doublelib {

namespace {

using Poisson = boost::math::poisson_distribution<double, BoostPolicy>;

double mean(const ParameterValues& p) { return p[0]; }

double poissonCdf(double k, double m) { return k < 0.0 ? 0.0 : cdf(Poisson(m), k); }
double poissonUpperTail(double k, double m) { return k < 0.0 ? 1.0 : cdf(complement(Poisson(m), k)); }

RawRow row(const ParameterValues& p, double r) {
  const double m = mean(p);
  // k·P(k; m) = m·P(k − 1; m) and k(k − 1)·P(k; m) = m²·P(k − 2; m).
  const double H = m * poissonCdf(r - 1.0, m);
  return {.density = r < 0.0 ? 0.0 : pdf(Poisson(m), r),
          .F = poissonCdf(r, m),
          .G = poissonUpperTail(r, m),
          .H = H,
          .J = m * m * poissonCdf(r - 2.0, m) + H};
}

RawMoments moments(const ParameterValues& p) { return {.mean = mean(p), .meanSquare = mean(p) * mean(p) + mean(p)}; }

constexpr std::array<ParameterRule, 1> kParameters = {{{.symbol = "m", .accepts = positive}}};

}  // namespace

const TableEntry& poissonTable() {
  static const TableEntry kEntry{
      .code = 5, .kind = TableKind::Discrete, .parameters = kParameters, .row = row, .moments = moments};
  return kEntry;
}

}  // namespace doublelib
