#include "invkav/fisher_n1_search.h"

#include "numlib/snedecor_cdf.h"
#include "shell/free_format.h"

namespace invkav {

namespace {

constexpr float kStart = 0.01f;
constexpr float kFirstStep = 20.0f;

// The value F(y/N1,α·N1) approaches as N1 grows: both degrees of freedom grow and the
// distribution closes in on 1.
double limitForLargeN1(float y) {
  if (y > 1.0f) return 1.0;
  if (y < 1.0f) return 0.0;
  return 0.5;
}

bool oppositeSigns(double a, double b) { return (a > 0.0 && b < 0.0) || (a < 0.0 && b > 0.0); }

}  // namespace

double fisherCdf(float y, float N1, float alpha) { return numlib::snedecorCdf(y, N1, alpha * N1); }

DegreesOfFreedomResult searchFisherN1(float A, float y, float alpha) {
  DegreesOfFreedomResult out;
  if (y == 1.0f && alpha == 1.0f) {
    // Both degrees of freedom equal: F(1/N1,N1) is .5 for every N1, by symmetry.
    out.reason = A == 0.5f ? "No hay solución única: F(1/N1,N1) = .5 para todo N1."
                           : "No hay solución: F(1/N1,N1) = .5 para todo N1.";
    return out;
  }
  auto F = [y, alpha](float N1) { return fisherCdf(y, N1, alpha); };
  const numlib::SearchResult r =
      numlib::stepHalvingSearch(F, A, degreesOfFreedomSettings(kStart, kFirstStep, numlib::Trend::Unknown));
  out.evaluations = r.evaluations;
  if (r.usable()) {
    out.value = r.position;
    return out;
  }
  const double beyond = static_cast<double>(A) - limitForLargeN1(y);
  if (r.outcome != numlib::SearchOutcome::Undefined && oppositeSigns(r.difference, beyond)) {
    out.reason = "No se encontró solución: N1 es mayor que " + shell::freeFormatText(r.position) + ".";
  } else {
    out.reason = failedSearchLine(r, "N1", "F(y/N1,N2)", kStart);
  }
  return out;
}

}  // namespace invkav
