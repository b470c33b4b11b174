#include <array>
#include <cmath>

#include "doublelib/parameter_rules.h"
#include "doublelib/row_forms.h"
#include "doublelib/table_entries.h"

namespace doublelib {

namespace {

double minimum(const ParameterValues& p) { return p[0]; }
double shape(const ParameterValues& p) { return p[1]; }

// (1 − (Θ/x)^c)/c with L = ln(Θ/x) ≤ 0, and its limit −L at c = 0: H (with c = b − 1) and J
// (with c = b − 2) are multiples of it.
double powerIntegral(double c, double L) { return c == 0.0 ? -L : -std::expm1(c * L) / c; }

// Written out rather than taken from Boost's Pareto distribution, whose density forms Θ^b
// (an overflow for large shapes) and whose distribution function takes the logarithm of the
// rounded Θ/x (a loss of digits just above Θ). Here L = ln(Θ/x) = −ln(1 + (x − Θ)/Θ), with
// x − Θ exact near Θ: F = 1 − e^(bL), G = e^(bL), f = b·e^(bL)/x,
// H = b·Θ·(1 − (Θ/x)^(b−1))/(b − 1), J = b·Θ²·(1 − (Θ/x)^(b−2))/(b − 2).
RawRow row(const ParameterValues& p, double x) {
  const double theta = minimum(p);
  const double b = shape(p);
  if (x < theta) return kBelowSupport;
  const double L = -std::log1p((x - theta) / theta);
  const double G = std::exp(b * L);
  return {.density = b * G / x,
          .F = -std::expm1(b * L),
          .G = G,
          .H = b * theta * powerIntegral(b - 1.0, L),
          .J = b * theta * theta * powerIntegral(b - 2.0, L)};
}

double nan() { return std::nan(""); }

RawMoments moments(const ParameterValues& p) {
  const double theta = minimum(p);
  const double b = shape(p);
  return {.mean = b > 1.0 ? b * theta / (b - 1.0) : nan(),
          .meanSquare = b > 2.0 ? b * theta * theta / (b - 2.0) : nan()};
}

constexpr std::array<ParameterRule, 2> kParameters = {{
    {.symbol = "Θ", .accepts = positive},
    {.symbol = "b", .accepts = positive},
}};

}  // namespace

const TableEntry& paretoTable() {
  static const TableEntry kEntry{
      .code = 13, .kind = TableKind::FourFunctions, .parameters = kParameters, .row = row, .moments = moments};
  return kEntry;
}

}  // namespace doublelib
