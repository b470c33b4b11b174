#pragma once

#include <cmath>

#include "numlib/step_halving_search.h"

namespace numlib {

// Goes on halving below the tolerance of a step-halving search that has found its answer.
// The root lies in [position, position + bracket] (the bracket is the step of the last
// crossing); each halving tries the upper end of the lower half and moves there where A − F
// keeps the sign it has at the position, so the answer stays the last position below the
// change of sign. It ends once A − F at the answer is within `enough` of 0 (never, for the
// default 0, short of an exact zero), or at the spacing of floats at the answer, which is
// then the float just below the root. At most one evaluation per halving, about as many
// as the bits between the bracket and that spacing, each counted in `result.evaluations`.
// An undefined value ends it with the outcome Undefined.
template <class F>
void refineBelowTolerance(F&& function, double target, SearchResult& result, float bracket, double enough = 0.0) {
  float h = bracket;
  while (!(std::fabs(result.difference) <= enough)) {
    h = h / 2.0f;
    const float v = result.position + h;
    if (v == result.position || !(h > 0.0f)) break;
    const double d = target - static_cast<double>(function(v));
    ++result.evaluations;
    if (std::isnan(d)) {
      result.outcome = SearchOutcome::Undefined;
      return;
    }
    if (search_detail::sameSign(d, result.difference)) {
      result.position = v;
      result.difference = d;
    }
  }
  result.step = h;
}

}  // namespace numlib
