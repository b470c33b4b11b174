#include "doublelib/gamma_functions.h"
#include "doublelib/row_forms.h"
#include "doublelib/table_entries.h"
#include "doublelib/typed_entry.h"

namespace doublelib {

namespace {

// The gamma distribution of shape r and rate L, with y = L·x: f = L·y^(r−1)·e^(−y)/Γ(r),
// F = P(r, y), G = Q(r, y), H = (r/L)·P(r + 1, y), J = r(r + 1)/L²·P(r + 2, y).
RawRow gammaRow(double r, double L, double x) {
  if (x < 0.0) return kBelowSupport;
  const GammaPoint y = gammaPoint(L, x);
  const GammaValues values = gammaValues(r, y);
  return {.density = L * values.density,
          .F = values.P,
          .G = values.Q,
          .H = r / L * gammaLower(r + 1.0, y),
          .J = r * (r + 1.0) / (L * L) * gammaLower(r + 2.0, y)};
}

RawMoments gammaMoments(double r, double L) { return {.mean = r / L, .meanSquare = r * (r + 1.0) / (L * L)}; }

RawRow row(const model::Gamma<double>& g, double x) { return gammaRow(g.r, g.L, x); }
RawMoments moments(const model::Gamma<double>& g) { return gammaMoments(g.r, g.L); }

// The chi-square with Nu degrees of freedom is the gamma of shape Nu/2 and rate 1/2.
RawRow chiSquareRow(const model::ChiSquare<double>& c, double x) { return gammaRow(c.nu / 2.0, 0.5, x); }
RawMoments chiSquareMoments(const model::ChiSquare<double>& c) { return gammaMoments(c.nu / 2.0, 0.5); }

}  // namespace

const TableEntry& tableEntry(model::Gamma<double>) {
  static const TableEntry kEntry = typedEntry<model::Gamma, row, moments>(TableKind::FourFunctions);
  return kEntry;
}

const TableEntry& tableEntry(model::ChiSquare<double>) {
  static const TableEntry kEntry = typedEntry<model::ChiSquare, chiSquareRow, chiSquareMoments>(TableKind::FourFunctions);
  return kEntry;
}

}  // namespace doublelib
