#include <array>

#include <boost/math/distributions/beta.hpp>
#include <boost/math/special_functions/beta.hpp>

#include "doublelib/boost_policy.h"
#include "doublelib/parameter_rules.h"
#include "doublelib/row_forms.h"
#include "doublelib/table_entries.h"

namespace doublelib {

namespace {

using Beta = boost::math::beta_distribution<double, BoostPolicy>;

double a(const ParameterValues& p) { return p[0]; }
double b(const ParameterValues& p) { return p[1]; }

// E[X] = a/(a + b) and E[X²] = a(a + 1)/((a + b)(a + b + 1)).
RawMoments moments(const ParameterValues& p) {
  const double sum = a(p) + b(p);
  return {.mean = a(p) / sum, .meanSquare = a(p) * (a(p) + 1.0) / (sum * (sum + 1.0))};
}

// x·f(x; a, b) = E[X]·f(x; a + 1, b) and x²·f(x; a, b) = E[X²]·f(x; a + 2, b), so that
// H = E[X]·I_x(a + 1, b) and J = E[X²]·I_x(a + 2, b).
RawRow row(const ParameterValues& p, double x) {
  const RawMoments limits = moments(p);
  if (x < 0.0) return kBelowSupport;
  if (x > 1.0) return {.density = 0.0, .F = 1.0, .G = 0.0, .H = limits.mean, .J = limits.meanSquare};
  const Beta d(a(p), b(p));
  const BoostPolicy policy;
  RawRow row = densityAndTails(d, x);
  row.H = limits.mean * boost::math::ibeta(a(p) + 1.0, b(p), x, policy);
  row.J = limits.meanSquare * boost::math::ibeta(a(p) + 2.0, b(p), x, policy);
  return row;
}

// Boost's incomplete beta with both shapes large keeps its digits up to shapes of 1e10 (at
// 1e12 the eighth digit goes, at 1e16 the fourth), but near the mean it costs about
// 4·√(smaller shape) nanoseconds (140 µs at 1e9, 0.5 ms at 5e9), and a row takes four of them:
// up to 1e9 a row stays below a millisecond.
constexpr double kLargestShape = 1e9;

constexpr std::array<ParameterRule, 2> kParameters = {{
    {.symbol = "a", .accepts = positive, .largest = kLargestShape},
    {.symbol = "b", .accepts = positive, .largest = kLargestShape},
}};

}  // namespace

const TableEntry& betaTable() {
  static const TableEntry kEntry{
      .code = 14, .kind = TableKind::FourFunctions, .parameters = kParameters, .row = row, .moments = moments};
  return kEntry;
}

}  // namespace doublelib
