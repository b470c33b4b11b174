#include <array>

#include "doublelib/gamma_functions.h"
#include "doublelib/parameter_rules.h"
#include "doublelib/table_entries.h"

namespace doublelib {

namespace {

double mean(const ParameterValues& p) { return p[0]; }

// Fpo(k; m) = Q(k + 1, m) and its upper tail P(k + 1, m), for any whole k (Boost's Poisson
// distribution gives the same, but through its incomplete gamma functions, which lose their
// digits for means from about 4E10 on; see gamma_functions.cpp).
GammaTails tails(double k, double m) {
  if (k < 0.0) return {.P = 1.0, .Q = 0.0};
  return gammaTails(k + 1.0, m);
}

RawRow row(const ParameterValues& p, double r) {
  const double m = mean(p);
  // k·P(k; m) = m·P(k − 1; m) and k(k − 1)·P(k; m) = m²·P(k − 2; m).
  const double H = m * tails(r - 1.0, m).Q;
  const GammaTails at = tails(r, m);
  return {.density = r < 0.0 ? 0.0 : gammaDensity(r + 1.0, m),
          .F = at.Q,
          .G = at.P,
          .H = H,
          .J = m * m * tails(r - 2.0, m).Q + H};
}

RawMoments moments(const ParameterValues& p) { return {.mean = mean(p), .meanSquare = mean(p) * mean(p) + mean(p)}; }

// Checked against R's ppois and dpois up to this mean; the counts of a row, r − 2 to r + 1,
// stay apart as doubles while m + 40·√m lies below 2^53.
constexpr double kLargestMean = 1e15;

constexpr std::array<ParameterRule, 1> kParameters = {{{.symbol = "m", .accepts = positive, .largest = kLargestMean}}};

}  // namespace

const TableEntry& poissonTable() {
  static const TableEntry kEntry{
      .code = 5, .kind = TableKind::Discrete, .parameters = kParameters, .row = row, .moments = moments};
  return kEntry;
}

}  // namespace doublelib
