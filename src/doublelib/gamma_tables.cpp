#include <array>

#include "doublelib/gamma_functions.h"
#include "doublelib/parameter_rules.h"
#include "doublelib/row_forms.h"
#include "doublelib/table_entries.h"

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

double shape(const ParameterValues& p) { return p[0]; }
double rate(const ParameterValues& p) { return p[1]; }

RawRow row(const ParameterValues& p, double x) { return gammaRow(shape(p), rate(p), x); }
RawMoments moments(const ParameterValues& p) { return gammaMoments(shape(p), rate(p)); }

// The shapes up to which the rows were checked against R's pgamma and dgamma (to 1E−12 from
// −38 to +38 standard deviations); beyond 2^53 the shapes r + 1 and r + 2 of H and J are no
// longer apart from r.
constexpr double kLargestShape = 1e15;

constexpr std::array<ParameterRule, 2> kParameters = {{
    {.symbol = "r", .accepts = positive, .largest = kLargestShape},
    {.symbol = "L", .accepts = positive},
}};

// The chi-square with Nu degrees of freedom is the gamma of shape Nu/2 and rate 1/2.
double halfNu(const ParameterValues& p) { return p[0] / 2.0; }

RawRow chiSquareRow(const ParameterValues& p, double x) { return gammaRow(halfNu(p), 0.5, x); }
RawMoments chiSquareMoments(const ParameterValues& p) { return gammaMoments(halfNu(p), 0.5); }

constexpr std::array<ParameterRule, 1> kChiSquareParameters = {
    {{.symbol = "Nu", .accepts = positive, .largest = 2.0 * kLargestShape}}};

}  // namespace

const TableEntry& gammaTable() {
  static const TableEntry kEntry{
      .code = 9, .kind = TableKind::FourFunctions, .parameters = kParameters, .row = row, .moments = moments};
  return kEntry;
}

const TableEntry& chiSquareTable() {
  static const TableEntry kEntry{.code = 17,
                                 .kind = TableKind::FourFunctions,
                                 .parameters = kChiSquareParameters,
                                 .row = chiSquareRow,
                                 .moments = chiSquareMoments};
  return kEntry;
}

}  // namespace doublelib
