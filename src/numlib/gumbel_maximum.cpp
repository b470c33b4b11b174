/*
 * Closed forms built around one level term: it is computed from A and passed to the mode, scale or
 * fractile formula, each of which solves F = A for a different unknown.
 */
#include "numlib/gumbel_maximum.h"

#include <cmath>

#include "numlib/euler_constant.h"

namespace numlib {

double gumbelMaximumCdf(double x, double theta, double beta) { return std::exp(-std::exp(-(x - theta) / beta)); }

// Zero at A = e^−1 ≈ 0.368, where fractile and mode coincide; positive for smaller A, negative for
// larger.
double gumbelMaximumLevelTerm(float A) { return std::log(-std::log(static_cast<double>(A))); }

double gumbelMaximumMode(double x, double beta, double levelTerm) { return x + beta * levelTerm; }

// Positive only when theta − x and the level term share a sign, so x must lie below theta for A
// under e^−1.
double gumbelMaximumScale(double x, double theta, double levelTerm) { return (theta - x) / levelTerm; }

double gumbelMaximumFractile(double theta, double beta, double levelTerm) { return theta - beta * levelTerm; }

double gumbelMaximumMean(double theta, double beta) { return theta + kEulerSingle * beta; }

double gumbelMaximumDensity(float x, float theta, float beta) {
  const double t = std::exp(-(static_cast<double>(x) - theta) / beta);
  return t / (std::exp(t) * beta);
}

}  // namespace numlib
