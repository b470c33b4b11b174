#pragma once

#include "doublelib/table_entry.h"

namespace doublelib {

// The tail a quantile is asked for: the lower tail F(x) = Pr{X ≤ x}, or the upper tail
// G(x) = Pr{X > x}.
enum class Tail { Lower, Upper };

// Where to look for a quantile: the ends of the support (infinite where there is none) and,
// for the unbounded ends, a centre and a scale to start from (the mean and the standard
// deviation where they exist, otherwise any value inside the support and 1).
struct SearchRange {
  double lower = 0.0;
  double upper = 0.0;
  double centre = 0.0;
  double scale = 1.0;
};

// The x of a continuous distribution at which the tail takes the value A (0 < A < 1), found on
// the same F and G the function tables print (tableRow), so that the row of the answer shows A
// back: the tail that is the smaller near the answer is the one solved (G(x) = 1 − A rather
// than F(x) = A for A above one half), so that a far tail keeps its digits. Empty when the
// library gives no value on the way, when A is not reached inside the double range, or when no
// double holds the answer (the tail leaps past A between two neighbouring doubles).
Value tailQuantile(const TableEntry& entry, const ParameterValues& p, double A, Tail tail, const SearchRange& range);

// The smallest whole r of a discrete distribution whose lower tail F(r) is at least A
// (Tail::Lower), or whose upper tail G(r) = Pr{X > r} is at most A (Tail::Upper); the
// support's ends are whole. Empty as above.
Value wholeTailQuantile(const TableEntry& entry, const ParameterValues& p, double A, Tail tail,
                        const SearchRange& range);

}  // namespace doublelib
