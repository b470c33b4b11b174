#include "doublelib/table_quantiles.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace doublelib {

namespace {

// Beyond 2^1000 times the scale from the centre, no quantile is looked for.
constexpr int kMostDoublings = 1000;
constexpr int kMostBisections = 400;
// A quantile is found when the tail at the double found differs from its target by at most
// this fraction, or when the bracket it ends in is this narrow beside the value (a Pareto's
// quantile a few doubles above its minimum holds all its digits though the tail leaps between
// them); otherwise no double holds it: the tail leaps past the target between two
// neighbouring doubles far apart in ratio (the Weibull of shape 0.001 has F = 0.378 at the
// smallest double above 0, where F = 0.1 needs x = 1E-978).
constexpr double kTailAgreement = 1e-7;
constexpr double kNarrowBracket = 1e-9;
// The largest whole number a double holds with every unit.
constexpr double kLargestWhole = 9007199254740992.0;

// The sign of tail(x) − target where the tail solved is the smaller one near the answer:
// +1 when x lies above the quantile, −1 below it, nothing when the row has no value.
struct Side {
  const TableEntry& entry;
  const ParameterValues& p;
  // F(x) ≥ A is solved as G(x) ≤ 1 − A above one half, G(x) ≤ A as F(x) ≥ 1 − A.
  bool useLower;
  double target;

  // The tail solved, at x.
  Value tailAt(double x) const {
    const Row row = tableRow(entry, p, x);
    return useLower ? row.F : row.G;
  }

  std::optional<int> at(double x) const {
    const Value value = tailAt(x);
    if (!value) return std::nullopt;
    // useLower: F grows with x; otherwise G falls.
    const bool above = useLower ? *value >= target : *value <= target;
    return above ? 1 : -1;
  }
};

Side sideFor(const TableEntry& entry, const ParameterValues& p, double A, Tail tail) {
  // Lower tail: the answer is where F reaches A, i.e. where G falls to 1 − A.
  // Upper tail: where G falls to A, i.e. where F reaches 1 − A.
  const double complement = 1.0 - A;
  if (tail == Tail::Lower) {
    return A <= 0.5 ? Side{entry, p, true, A} : Side{entry, p, false, complement};
  }
  return A <= 0.5 ? Side{entry, p, false, A} : Side{entry, p, true, complement};
}

// A bracket [below, above] of the quantile: side(below) = −1 (or below is the support's lower
// end), side(above) = +1.
struct Bracket {
  double below;
  double above;
};

std::optional<Bracket> bracketOf(const Side& side, const SearchRange& range) {
  double below = range.lower;
  double above = range.upper;
  const double scale = range.scale > 0.0 && std::isfinite(range.scale) ? range.scale : 1.0;
  double centre = std::isfinite(range.centre) ? range.centre : 0.0;
  if (centre < range.lower) centre = range.lower;
  if (centre > range.upper) centre = range.upper;
  if (!std::isfinite(above)) {
    double step = scale;
    for (int i = 0;; ++i) {
      const double x = centre + step;
      if (!std::isfinite(x) || i > kMostDoublings) return std::nullopt;
      const std::optional<int> s = side.at(x);
      if (!s) return std::nullopt;
      if (*s > 0) {
        above = x;
        break;
      }
      below = std::fmax(below, x);
      step *= 2.0;
    }
  }
  if (!std::isfinite(below)) {
    double step = scale;
    for (int i = 0;; ++i) {
      const double x = std::fmin(centre, above) - step;
      if (!std::isfinite(x) || i > kMostDoublings) return std::nullopt;
      const std::optional<int> s = side.at(x);
      if (!s) return std::nullopt;
      if (*s < 0) {
        below = x;
        break;
      }
      above = std::fmin(above, x);
      step *= 2.0;
    }
  }
  return Bracket{below, above};
}

// Where to split a bracket: its middle, or between ends of one sign far apart in ratio a
// geometric middle, so that a quantile at 1E-200 inside [0, 1E10] takes a few dozen steps
// rather than a thousand.
double splitPoint(double below, double above) {
  if (below >= 0.0 && above > 0.0) {
    if (below == 0.0) return above / 16.0;
    if (above > 4.0 * below) return std::sqrt(below) * std::sqrt(above);
  }
  if (above <= 0.0 && below < 0.0) {
    if (above == 0.0) return below / 16.0;
    if (below < 4.0 * above) return -(std::sqrt(-below) * std::sqrt(-above));
  }
  return below + (above - below) / 2.0;
}

}  // namespace

Value tailQuantile(const TableEntry& entry, const ParameterValues& p, double A, Tail tail, const SearchRange& range) {
  if (!(A > 0.0 && A < 1.0)) return std::nullopt;
  const Side side = sideFor(entry, p, A, tail);
  const std::optional<Bracket> bracket = bracketOf(side, range);
  if (!bracket) return std::nullopt;
  double below = bracket->below;
  double above = bracket->above;
  // Bisection to neighbouring doubles: the tails are monotone, and each step is one row.
  for (int i = 0; i < kMostBisections; ++i) {
    const double middle = splitPoint(below, above);
    if (middle <= below || middle >= above) break;
    const std::optional<int> s = side.at(middle);
    if (!s) return std::nullopt;
    (*s > 0 ? above : below) = middle;
  }
  const Value reached = side.tailAt(above);
  if (!reached) return std::nullopt;
  const bool agrees = std::fabs(*reached - side.target) <= kTailAgreement * side.target;
  const bool narrow = below != 0.0 && (below > 0.0) == (above > 0.0) &&
                      std::fabs(above - below) <= kNarrowBracket * std::fabs(above);
  if (!agrees && !narrow) return std::nullopt;
  return above;
}

Value wholeTailQuantile(const TableEntry& entry, const ParameterValues& p, double A, Tail tail,
                        const SearchRange& range) {
  if (!(A > 0.0 && A < 1.0)) return std::nullopt;
  const Side side = sideFor(entry, p, A, tail);
  double below = range.lower - 1.0;  // below the support: never at or above the quantile
  double above = range.upper;
  if (!std::isfinite(above)) {
    double step = std::fmax(1.0, std::ceil(range.scale));
    double centre = std::fmax(range.lower, std::floor(range.centre));
    for (int i = 0;; ++i) {
      const double x = std::floor(centre + step);
      if (x > kLargestWhole || i > kMostDoublings) return std::nullopt;
      const std::optional<int> s = side.at(x);
      if (!s) return std::nullopt;
      if (*s > 0) {
        above = x;
        break;
      }
      below = x;
      step *= 2.0;
    }
  }
  // Invariant: below is not at or above the quantile, above is (the upper end always is).
  while (above - below > 1.0) {
    const double middle = std::floor(below + (above - below) / 2.0);
    const std::optional<int> s = side.at(middle);
    if (!s) return std::nullopt;
    (*s > 0 ? above : below) = middle;
  }
  return above;
}

}  // namespace doublelib
