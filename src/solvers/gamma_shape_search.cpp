#include "solvers/gamma_shape_search.h"

#include <cmath>
#include <limits>

#include "numlib/gamma_cdf.h"
#include "numlib/single_precision_limits.h"
#include "solvers/check_line_agreement.h"
#include "solvers/degrees_of_freedom_search.h"
#include "solvers/float_root.h"
#include "solvers/true_cdfs.h"

namespace solvers {

namespace {

constexpr float kTolerance = 0.001f;
// Halvings of the start before giving up: the smallest positive float is 2^-149.
constexpr int kMaxHalvings = 300;

numlib::SearchSettings upwardSearch(float start, float step, float tolerance) {
  return topOfLoopSettings(start, step, tolerance, numlib::Trend::Falling);
}

// The search from the start estimate, on the distribution function F: the search's answer,
// or the outcome that says why there is none.
template <class F>
numlib::SearchResult searchShape(F&& function, float A, float start, float step, GammaShapeResult& result) {
  numlib::SearchResult search = numlib::stepHalvingSearch(function, A, upwardSearch(start, step, kTolerance));
  if (search.outcome != numlib::SearchOutcome::StartBeyondRoot) return search;
  result.searchedBelowStart = true;
  float low = start;
  double d = search.startDifference;
  int halvings = 0;
  while (d > 0 && halvings < kMaxHalvings) {
    const float half = low / 2;
    if (!(half > 0)) break;
    low = half;
    d = A - function(low);
    if (std::isnan(d)) {
      search.outcome = numlib::SearchOutcome::Undefined;
      return search;
    }
    ++halvings;
  }
  if (d > 0) {
    search.outcome = numlib::SearchOutcome::StartBeyondRoot;
    return search;
  }
  const float tolerance = std::fmin(kTolerance, low / 1024);
  return numlib::stepHalvingSearch(function, A, upwardSearch(low, low, tolerance));
}

}  // namespace

GammaShapeResult findGammaShape(float A, float x, float L) {
  using numlib::SearchOutcome;
  GammaShapeResult result;
  auto specified = [&](float r) {
    ++result.evaluations;
    return numlib::gammaCdf(x, r, L);
  };
  auto exact = [&](float r) {
    ++result.evaluations;
    return trueGammaCdf(x, r, L);
  };

  // Fg is 0 for every r where L·x is not positive.
  if (!(static_cast<double>(L) * x > 0.0)) {
    result.outcome = SearchOutcome::Constant;
    return result;
  }

  const float z = startFractile(A);
  const double root = 2 * std::sqrt(static_cast<double>(L) * x) - z;
  const double r0 = (root * root + 1) / 4;
  if (!numlib::fitsSingle(r0)) return result;  // far beyond the shapes Fg can be evaluated for
  const float step = static_cast<float>(r0);
  const float start = step / 4;

  // The specified function forms L·x in single precision and has no value for shapes
  // beyond 2^24: where it finds nothing, the search runs on the true function.
  numlib::SearchResult search = searchShape(specified, A, start, step, result);
  if (!search.usable()) {
    result.searchedBelowStart = false;
    search = searchShape(exact, A, start, step, result);
  }
  if (!search.usable()) {
    result.outcome = search.outcome == SearchOutcome::StartBeyondRoot ? search.outcome : SearchOutcome::Undefined;
    return result;
  }
  // The search ends right after the halving that takes the step below the tolerance: the
  // root lies within twice the final step above the answer.
  const std::optional<FloatRoot> narrowed =
      narrowSearchRoot(specified, exact, A, search, 2.0f * search.step, false, kCheckLineContradiction);
  if (narrowed) {
    result.root = *narrowed;
    result.outcome = SearchOutcome::Found;
  }
  return result;
}

}  // namespace solvers
