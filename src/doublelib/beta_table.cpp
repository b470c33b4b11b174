#include <boost/math/distributions/beta.hpp>
#include <boost/math/special_functions/beta.hpp>

#include "doublelib/boost_policy.h"
#include "doublelib/row_forms.h"
#include "doublelib/table_entries.h"
#include "doublelib/typed_entry.h"

namespace doublelib {

namespace {

using Beta = boost::math::beta_distribution<double, BoostPolicy>;

// E[X] = a/(a + b) and E[X²] = a(a + 1)/((a + b)(a + b + 1)).
RawMoments moments(const model::Beta<double>& p) {
  const double sum = p.a + p.b;
  return {.mean = p.a / sum, .meanSquare = p.a * (p.a + 1.0) / (sum * (sum + 1.0))};
}

// x·f(x; a, b) = E[X]·f(x; a + 1, b) and x²·f(x; a, b) = E[X²]·f(x; a + 2, b), so that
// H = E[X]·I_x(a + 1, b) and J = E[X²]·I_x(a + 2, b).
RawRow row(const model::Beta<double>& p, double x) {
  const RawMoments limits = moments(p);
  if (x < 0.0) return kBelowSupport;
  if (x > 1.0) return {.density = 0.0, .F = 1.0, .G = 0.0, .H = limits.mean, .J = limits.meanSquare};
  const Beta d(p.a, p.b);
  const BoostPolicy policy;
  RawRow row = densityAndTails(d, x);
  row.H = limits.mean * boost::math::ibeta(p.a + 1.0, p.b, x, policy);
  row.J = limits.meanSquare * boost::math::ibeta(p.a + 2.0, p.b, x, policy);
  return row;
}

}  // namespace

const TableEntry& tableEntry(model::Beta<double>) {
  static const TableEntry kEntry = typedEntry<model::Beta, row, moments>(TableKind::FourFunctions);
  return kEntry;
}

}  // namespace doublelib
