#include "solvers/gamma_shape_search.h"

#include <cmath>
#include <limits>

#include "numlib/gamma_cdf.h"
#include "numlib/single_precision_limits.h"
#include "numlib/step_halving_refinement.h"
#include "solvers/check_line_agreement.h"
#include "solvers/degrees_of_freedom_search.h"

namespace solvers {

namespace {

constexpr float kTolerance = 0.001f;
// Halvings of the start before giving up: the smallest positive float is 2^-149.
constexpr int kMaxHalvings = 300;

numlib::SearchSettings upwardSearch(float start, float step, float tolerance) {
  return topOfLoopSettings(start, step, tolerance, numlib::Trend::Falling);
}

}  // namespace

GammaShapeResult findGammaShape(float A, float x, float L) {
  using numlib::SearchOutcome;
  GammaShapeResult result;
  auto F = [&](float r) {
    ++result.evaluations;
    return numlib::gammaCdf(x, r, L);
  };

  // gammaCdf forms L·x in single precision and gives 0 wherever it is not positive.
  if (!(L * x > 0.0f)) {
    result.outcome = SearchOutcome::Constant;
    return result;
  }

  const float z = startFractile(A);
  const double root = 2 * std::sqrt(static_cast<double>(L) * x) - z;
  const double r0 = (root * root + 1) / 4;
  if (!numlib::fitsSingle(r0)) return result;  // far beyond the shapes Fg can be evaluated for
  const float step = static_cast<float>(r0);
  const float start = step / 4;

  numlib::SearchResult search = numlib::stepHalvingSearch(F, A, upwardSearch(start, step, kTolerance));
  if (search.outcome == numlib::SearchOutcome::StartBeyondRoot) {
    result.searchedBelowStart = true;
    float low = start;
    double d = search.startDifference;
    int halvings = 0;
    while (d > 0 && halvings < kMaxHalvings) {
      const float half = low / 2;
      if (!(half > 0)) break;
      low = half;
      d = A - F(low);
      if (std::isnan(d)) return result;
      ++halvings;
    }
    if (d > 0) {
      result.outcome = SearchOutcome::StartBeyondRoot;
      return result;
    }
    const float tolerance = std::fmin(kTolerance, low / 1024);
    search = numlib::stepHalvingSearch(F, A, upwardSearch(low, low, tolerance));
  }
  const bool refined = search.usable() && refinesAnswer(search.position, search.difference);
  if (refined) {
    // The search ends right after the halving that takes the step below the tolerance:
    // the root lies within twice the final step above the answer.
    numlib::refineBelowTolerance(F, A, search, 2.0f * search.step, kCheckLineContradiction);
  }
  if (search.usable()) {
    result.outcome = SearchOutcome::Found;
    result.r = search.position;
    if (refined && std::fabs(search.difference) > kCheckLineContradiction) {
      // The float just above the root may still show A on the check line.
      const float above = std::nextafter(search.position, std::numeric_limits<float>::infinity());
      if (std::fabs(static_cast<double>(A) - F(above)) <= kCheckLineContradiction) {
        result.r = above;
      } else {
        result.betweenFloats = true;
      }
    }
  }
  return result;
}

}  // namespace solvers
