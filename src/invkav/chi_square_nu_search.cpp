/*
 * Finds the degrees of freedom at which the chi-square distribution function at x equals A. A
 * normal approximation gives a guess, a step-halving walk starts from a quarter of it, and a
 * second walk from 0 follows if that start is already past the root.
 */
#include "invkav/chi_square_nu_search.h"

#include <cmath>

#include "numlib/gamma_cdf.h"

namespace invkav {

namespace {

constexpr const char* kFunction = "F(x/Nu)";


}  // namespace

double chiSquareCdf(float x, float Nu) { return numlib::gammaCdf(x, Nu / 2.0f, 0.5f); }

DegreesOfFreedomResult searchChiSquareNu(float A, float x) {
  DegreesOfFreedomResult out;
  const float z = startFractile(A);
  const double root = 2.0 * std::sqrt(static_cast<double>(x) / 2.0) - z;
  // With z = 0 and x = 8 the root is 4, so Nu0 = (16 + 1) / 2 = 8.5 and the walk starts at 2.125.
  const float Nu0 = static_cast<float>((root * root + 1.0) / 2.0);
  if (!(std::isfinite(Nu0) && Nu0 > 0.0f)) {
    out.reason = startlessLine("Nu");
    return out;
  }
  const float start = Nu0 / 4.0f;
  auto F = [x](float Nu) { return chiSquareCdf(x, Nu); };

  numlib::SearchResult r = numlib::stepHalvingSearch(F, A, degreesOfFreedomSettings(start, Nu0, numlib::Trend::Falling));
  out.evaluations = r.evaluations;
  float walkStart = start;
  if (r.outcome == numlib::SearchOutcome::StartBeyondRoot) {
    // F(start) is already below A, so the root lies between 0 and the start.
    walkStart = 0.0f;
    r = numlib::stepHalvingSearch(F, A, degreesOfFreedomSettings(0.0f, start, numlib::Trend::Falling));
    out.evaluations += r.evaluations;
    // Zero degrees of freedom is no answer, so a walk that ends there reports a reason instead of
    // a value.
    if (r.usable() && r.position == 0.0f) {
      out.reason = belowResolutionLine("Nu");
      return out;
    }
  }
  if (r.usable()) {
    out.value = r.position;
  } else {
    out.reason = failedSearchLine(r, "Nu", kFunction, walkStart);
  }
  return out;
}

}  // namespace invkav
