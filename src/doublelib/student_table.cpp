/*
 * Tabulates Student's distribution from Boost's density and tails; H and J stay NaN, which fits
 * the kind TwoFunctions.
 */
#include <cmath>

#include <boost/math/distributions/students_t.hpp>

#include "doublelib/boost_policy.h"
#include "doublelib/row_forms.h"
#include "doublelib/table_entries.h"
#include "doublelib/typed_entry.h"

namespace doublelib {

namespace {

RawRow row(const model::Student<double>& p, double t) {
  return densityAndTails(boost::math::students_t_distribution<double, BoostPolicy>(p.nu), t);
}

// E[T] = 0 for Nu > 1, E[T²] = Nu/(Nu − 2) for Nu > 2.
RawMoments moments(const model::Student<double>& p) {
  // The strict bounds keep out false moments: Nu = 2 would divide by zero, and Nu = 1.5 would give
  // 1.5/(−0.5) = −3.
  return {.mean = p.nu > 1.0 ? 0.0 : std::nan(""), .meanSquare = p.nu > 2.0 ? p.nu / (p.nu - 2.0) : std::nan("")};
}

}  // namespace

const TableEntry& tableEntry(model::Student<double>) {
  static const TableEntry kEntry = typedEntry<model::Student, row, moments>(TableKind::TwoFunctions);
  return kEntry;
}

}  // namespace doublelib
