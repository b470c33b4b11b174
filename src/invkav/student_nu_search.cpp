#include "invkav/student_nu_search.h"

#include <cmath>

#include "numlib/normal_cdf.h"
#include "numlib/student_cdf.h"
#include "dialogue/free_format.h"

namespace invkav {

namespace {

// F(t/Nu), with its limit 0.5 at Nu = 0 (where the restart below begins): the form that
// keeps the digits telling large Nu apart.
double studentNuCdf(float t, float Nu) { return Nu > 0.0f ? numlib::studentCdfOfDegrees(t, Nu) : 0.5; }

// Fills in why A is a level F(t/Nu) never takes; false when A lies in its range.
bool outsideRange(float A, float t, DegreesOfFreedomResult& out) {
  if (t == 0.0f) {
    out.outcome = numlib::SearchOutcome::Constant;
    out.facts.constant = "F(0/Nu) = .5";
    out.facts.levelIsConstant = A == 0.5f;
    return true;
  }
  const double phi = numlib::normalCdf(t);
  const std::string phiText = "Φ(t) = " + dialogue::freeFormatText(static_cast<float>(phi));
  if ((t > 0.0f && !(A > 0.5f && A < phi)) || (t < 0.0f && !(A > phi && A < 0.5f))) {
    out.outcome = numlib::SearchOutcome::OutsideRange;
    out.facts.rangeLow = t > 0.0f ? ".5" : phiText;
    out.facts.rangeHigh = t > 0.0f ? phiText : ".5";
    return true;
  }
  return false;
}

}  // namespace

DegreesOfFreedomResult searchStudentNu(float A, float t) {
  DegreesOfFreedomResult out;
  if (outsideRange(A, t, out)) return out;

  const float z = startFractile(A);
  const float z2 = z * z;
  // With |z| ≥ |t| the ratio z2/t2 is at least 1, so the denominator below would be zero or
  // negative.
  if (std::fabs(z) >= std::fabs(t)) {
    out.outcome = numlib::SearchOutcome::NoStart;
    out.facts.noStartWhy = "A está demasiado cerca de Φ(t)";
    return out;
  }
  const double t2 = static_cast<double>(t) * t;
  const double b = static_cast<double>(z2) + 1.0;
  // For z = 1 and t = 2, b is 2 and the root is √3.25 ≈ 1.803, so Nu0 ≈ 1.27 and the search starts
  // near 0.32.
  const float Nu0 = static_cast<float>(0.25 / (b - std::sqrt(b * b - 1.0 + z2 / t2)));
  if (!(std::isfinite(Nu0) && Nu0 > 0.0f)) {
    out.outcome = numlib::SearchOutcome::NoStart;
    return out;
  }

  const numlib::Trend trend = t > 0.0f ? numlib::Trend::Rising : numlib::Trend::Falling;
  auto F = [t](float Nu) { return studentNuCdf(t, Nu); };
  return searchFromEstimate(F, A, Nu0 / 4.0f, Nu0, trend);
}

}  // namespace invkav
