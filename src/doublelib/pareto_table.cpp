#include <cmath>

#include "doublelib/row_forms.h"
#include "doublelib/table_entries.h"
#include "doublelib/typed_entry.h"

namespace doublelib {

namespace {

// (1 − (Θ/x)^c)/c with L = ln(Θ/x) ≤ 0, and its limit −L at c = 0: H (with c = b − 1) and J
// (with c = b − 2) are multiples of it.
double powerIntegral(double c, double L) { return c == 0.0 ? -L : -std::expm1(c * L) / c; }

// Written out rather than taken from Boost's Pareto distribution, whose density forms Θ^b
// (an overflow for large shapes) and whose distribution function takes the logarithm of the
// rounded Θ/x (a loss of digits just above Θ). Here L = ln(Θ/x) = −ln(1 + (x − Θ)/Θ), with
// x − Θ exact near Θ: F = 1 − e^(bL), G = e^(bL), f = b·e^(bL)/x,
// H = b·Θ·(1 − (Θ/x)^(b−1))/(b − 1), J = b·Θ²·(1 − (Θ/x)^(b−2))/(b − 2).
RawRow row(const model::Pareto<double>& p, double x) {
  const double theta = p.theta;
  const double b = p.b;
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

RawMoments moments(const model::Pareto<double>& p) {
  const double theta = p.theta;
  const double b = p.b;
  return {.mean = b > 1.0 ? b * theta / (b - 1.0) : nan(),
          .meanSquare = b > 2.0 ? b * theta * theta / (b - 2.0) : nan()};
}

}  // namespace

const TableEntry& tableEntry(model::Pareto<double>) {
  static const TableEntry kEntry = typedEntry<model::Pareto, row, moments>(TableKind::FourFunctions);
  return kEntry;
}

}  // namespace doublelib
