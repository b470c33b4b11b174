#include <array>
#include <cmath>

#include <boost/math/distributions/students_t.hpp>

#include "doublelib/boost_policy.h"
#include "doublelib/parameter_rules.h"
#include "doublelib/row_forms.h"
#include "doublelib/table_entries.h"

namespace doublelib {

namespace {

double nu(const ParameterValues& p) { return p[0]; }

RawRow row(const ParameterValues& p, double t) {
  return densityAndTails(boost::math::students_t_distribution<double, BoostPolicy>(nu(p)), t);
}

// E[T] = 0 for Nu > 1, E[T²] = Nu/(Nu − 2) for Nu > 2.
RawMoments moments(const ParameterValues& p) {
  return {.mean = nu(p) > 1.0 ? 0.0 : std::nan(""), .meanSquare = nu(p) > 2.0 ? nu(p) / (nu(p) - 2.0) : std::nan("")};
}

constexpr std::array<ParameterRule, 1> kParameters = {{{.symbol = "Nu", .accepts = positive}}};

}  // namespace

const TableEntry& studentTable() {
  static const TableEntry kEntry{
      .code = 18, .kind = TableKind::TwoFunctions, .parameters = kParameters, .row = row, .moments = moments};
  return kEntry;
}

}  // namespace doublelib
