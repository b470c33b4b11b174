/*
 * Supplies the function table's entry for the Fisher-Snedecor distribution: a row function for
 * density and tails, and the raw moments, with NaN where a moment does not exist.
 */
#include <cmath>

#include <boost/math/distributions/fisher_f.hpp>

#include "doublelib/boost_policy.h"
#include "doublelib/row_forms.h"
#include "doublelib/table_entries.h"
#include "doublelib/typed_entry.h"

namespace doublelib {

namespace {

RawRow row(const model::FisherSnedecor<double>& p, double y) {
  // Negative points are answered before Boost is called; 0 itself goes on to Boost.
  if (y < 0.0) return kBelowSupport;
  return densityAndTails(boost::math::fisher_f_distribution<double, BoostPolicy>(p.n1, p.n2), y);
}

// E[Y] = N2/(N2 − 2) for N2 > 2, E[Y²] = N2²(N1 + 2)/(N1(N2 − 2)(N2 − 4)) for N2 > 4.
RawMoments moments(const model::FisherSnedecor<double>& p) {
  // With N2 = 4 the mean is 4/2 = 2 but the mean square is NaN; with N1 = 2 and N2 = 5 it is
  // 25·4/(2·3·1), about 16.67.
  return {.mean = p.n2 > 2.0 ? p.n2 / (p.n2 - 2.0) : std::nan(""),
          .meanSquare =
              p.n2 > 4.0 ? p.n2 * p.n2 * (p.n1 + 2.0) / (p.n1 * (p.n2 - 2.0) * (p.n2 - 4.0)) : std::nan("")};
}

}  // namespace

const TableEntry& tableEntry(model::FisherSnedecor<double>) {
  static const TableEntry kEntry = typedEntry<model::FisherSnedecor, row, moments>(TableKind::TwoFunctions);
  return kEntry;
}

}  // namespace doublelib
