#include "doublelib/gamma_functions.h"
#include "doublelib/table_entries.h"
#include "doublelib/typed_entry.h"

namespace doublelib {

namespace {

// Fpo(k; m) = Q(k + 1, m) and its upper tail P(k + 1, m), for any whole k (Boost's Poisson
// distribution gives the same, but through its incomplete gamma functions, which lose their
// digits for means from about 4E10 on; see gamma_functions.cpp).
GammaTails tails(double k, double m) {
  if (k < 0.0) return {.P = 1.0, .Q = 0.0};
  return gammaTails(k + 1.0, m);
}

RawRow row(const model::Poisson<double>& p, double r) {
  const double m = p.m;
  // k·P(k; m) = m·P(k − 1; m) and k(k − 1)·P(k; m) = m²·P(k − 2; m).
  const double H = m * tails(r - 1.0, m).Q;
  const GammaTails at = tails(r, m);
  return {.density = r < 0.0 ? 0.0 : gammaDensity(r + 1.0, m),
          .F = at.Q,
          .G = at.P,
          .H = H,
          .J = m * m * tails(r - 2.0, m).Q + H};
}

RawMoments moments(const model::Poisson<double>& p) { return {.mean = p.m, .meanSquare = p.m * p.m + p.m}; }

}  // namespace

const TableEntry& tableEntry(model::Poisson<double>) {
  static const TableEntry kEntry = typedEntry<model::Poisson, row, moments>(TableKind::Discrete);
  return kEntry;
}

}  // namespace doublelib
