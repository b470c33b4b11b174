#include <array>
#include <cmath>

#include <boost/math/distributions/fisher_f.hpp>

#include "doublelib/boost_policy.h"
#include "doublelib/parameter_rules.h"
#include "doublelib/row_forms.h"
#include "doublelib/table_entries.h"

namespace doublelib {

namespace {

double n1(const ParameterValues& p) { return p[0]; }
double n2(const ParameterValues& p) { return p[1]; }

RawRow row(const ParameterValues& p, double y) {
  if (y < 0.0) return kBelowSupport;
  return densityAndTails(boost::math::fisher_f_distribution<double, BoostPolicy>(n1(p), n2(p)), y);
}

// E[Y] = N2/(N2 − 2) for N2 > 2, E[Y²] = N2²(N1 + 2)/(N1(N2 − 2)(N2 − 4)) for N2 > 4.
RawMoments moments(const ParameterValues& p) {
  return {.mean = n2(p) > 2.0 ? n2(p) / (n2(p) - 2.0) : std::nan(""),
          .meanSquare =
              n2(p) > 4.0 ? n2(p) * n2(p) * (n1(p) + 2.0) / (n1(p) * (n2(p) - 2.0) * (n2(p) - 4.0)) : std::nan("")};
}

// The incomplete beta of N1/2 and N2/2 keeps its digits for degrees of freedom up to 2e10, but
// near the mean it costs about 4·√(smaller shape) nanoseconds (0.6 ms a row at 2e10): up to
// 2e9 a row stays well below a millisecond.
constexpr double kMostDegrees = 2e9;

constexpr std::array<ParameterRule, 2> kParameters = {{
    {.symbol = "N1", .accepts = positive, .largest = kMostDegrees},
    {.symbol = "N2", .accepts = positive, .largest = kMostDegrees},
}};

}  // namespace

const TableEntry& fisherSnedecorTable() {
  static const TableEntry kEntry{
      .code = 19, .kind = TableKind::TwoFunctions, .parameters = kParameters, .row = row, .moments = moments};
  return kEntry;
}

}  // namespace doublelib
