/*
 * Weighs a computed float against its check line and picks the float, or pair of neighbouring
 * floats, to show. Candidates are tried outwards: the value itself, its two neighbours, then a
 * walk in one direction. The sign of A − F guides the search, so a value that already agrees costs
 * a single evaluation of F.
 */
#include "solvers/check_line_agreement.h"

#include <cmath>
#include <limits>

namespace solvers {

namespace {

// Floats looked at beyond a formula's answer before it is kept as it is.
constexpr int kNeighbourWalk = 64;

bool sameSign(double a, double b) { return (a > 0.0 && b > 0.0) || (a < 0.0 && b < 0.0); }

// The negated comparison makes a NaN from F count as a contradiction, while a difference of
// exactly the limit still agrees.
bool checkLineContradicts(double F, float A) {
  return !(std::fabs(F - static_cast<double>(A)) <= kCheckLineContradiction);
}

}  // namespace

SingleAnswer singleAnswer(float value, const std::function<double(float)>& F, float A) {
  const double atValue = F(value);
  const double d = static_cast<double>(A) - atValue;
  // Where F is undefined at the value there is no sign to follow, so the value is kept.
  if (std::isnan(d) || !checkLineContradicts(atValue, A)) return {.value = value};
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const float lower = std::nextafter(value, -kInf);
  const float upper = std::nextafter(value, kInf);
  const double dLower = static_cast<double>(A) - F(lower);
  const double dUpper = static_cast<double>(A) - F(upper);
  const bool lowerAgrees = std::fabs(dLower) <= kCheckLineContradiction;
  const bool upperAgrees = std::fabs(dUpper) <= kCheckLineContradiction;
  if (lowerAgrees && (!upperAgrees || std::fabs(dLower) <= std::fabs(dUpper))) return {.value = lower};
  if (upperAgrees) return {.value = upper};

  // The change of sign next to the value, else further on, towards the neighbour closer
  // to A, one float at a time.
  if (!std::isnan(dLower) && !sameSign(dLower, d)) return {.value = lower, .betweenFloats = true, .above = value};
  if (!std::isnan(dUpper) && !sameSign(d, dUpper)) return {.value = value, .betweenFloats = true, .above = upper};
  // A tie, or a NaN on either side, sends the walk up.
  const bool up = !(std::fabs(dLower) < std::fabs(dUpper));
  float at = value;
  double dAt = d;
  // The first pass looks again at the neighbour already tried, which leaves 63 new floats.
  for (int k = 0; k < kNeighbourWalk; ++k) {
    const float next = std::nextafter(at, up ? kInf : -kInf);
    if (!std::isfinite(next)) break;
    const double dNext = static_cast<double>(A) - F(next);
    if (std::isnan(dNext)) break;
    if (std::fabs(dNext) <= kCheckLineContradiction) return {.value = next};
    if (!sameSign(dAt, dNext)) {
      return up ? SingleAnswer{.value = at, .betweenFloats = true, .above = next}
                : SingleAnswer{.value = next, .betweenFloats = true, .above = at};
    }
    at = next;
    dAt = dNext;
  }
  return {.value = value};
}

}  // namespace solvers
