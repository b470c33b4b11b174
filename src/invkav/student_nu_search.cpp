#include "invkav/student_nu_search.h"

#include <cmath>

#include "numlib/normal_cdf.h"
#include "numlib/student_cdf.h"
#include "shell/free_format.h"

namespace invkav {

namespace {

// F(t/Nu), with its limit 0.5 at Nu = 0 (where the restart below begins).
double studentNuCdf(float t, float Nu) { return Nu > 0.0f ? numlib::studentCdf(t, Nu) : 0.5; }

// The line for an A that F(t/Nu) never takes, or nothing when A lies in its range.
std::string outOfRangeLine(float A, float t) {
  if (t == 0.0f) {
    return A == 0.5f ? "No hay solución única: F(0/Nu) = .5 para todo Nu."
                     : "No hay solución: F(0/Nu) = .5 para todo Nu.";
  }
  const double phi = numlib::normalCdf(t);
  const std::string phiText = shell::freeFormatText(static_cast<float>(phi));
  if (t > 0.0f && !(A > 0.5f && A < phi)) {
    return "No hay solución: F(t/Nu) está siempre entre .5 y Φ(t) = " + phiText + ".";
  }
  if (t < 0.0f && !(A > phi && A < 0.5f)) {
    return "No hay solución: F(t/Nu) está siempre entre Φ(t) = " + phiText + " y .5.";
  }
  return {};
}

}  // namespace

DegreesOfFreedomResult searchStudentNu(float A, float t) {
  DegreesOfFreedomResult out;
  out.reason = outOfRangeLine(A, t);
  if (!out.reason.empty()) return out;

  const float z = startFractile(A);
  const float z2 = z * z;
  if (std::fabs(z) >= std::fabs(t)) {
    out.reason = "No se encontró solución: A está demasiado cerca de Φ(t).";
    return out;
  }
  const double t2 = static_cast<double>(t) * t;
  const double b = static_cast<double>(z2) + 1.0;
  const float Nu0 = static_cast<float>(0.25 / (b - std::sqrt(b * b - 1.0 + z2 / t2)));
  if (!(std::isfinite(Nu0) && Nu0 > 0.0f)) {
    out.reason = startlessLine("Nu");
    return out;
  }

  const numlib::Trend trend = t > 0.0f ? numlib::Trend::Rising : numlib::Trend::Falling;
  auto F = [t](float Nu) { return studentNuCdf(t, Nu); };
  return searchFromEstimate(F, A, Nu0 / 4.0f, Nu0, trend, "Nu", "F(t/Nu)");
}

}  // namespace invkav
