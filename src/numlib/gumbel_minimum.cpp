/*
 * Mirrors the maximum's distribution about theta: the level term comes from 1 − A instead of A,
 * and enters the mode and fractile formulas with the opposite sign.
 */
#include "numlib/gumbel_minimum.h"

#include <cmath>

#include "numlib/euler_constant.h"

namespace numlib {

double gumbelMinimumCdf(double x, double theta, double beta) { return 1 - std::exp(-std::exp((x - theta) / beta)); }

double gumbelMinimumLevelTerm(float A) { return std::log(-std::log1p(-static_cast<double>(A))); }

// Taking q directly avoids forming A = 1 − q, which rounds to 1 for tiny q; q = 0.25 gives the
// term of A = 0.75.
double gumbelMinimumLevelTermOfUpperTail(float q) { return std::log(-std::log(static_cast<double>(q))); }

double gumbelMinimumMode(double x, double beta, double levelTerm) { return x - beta * levelTerm; }

// Positive only when x − theta and the level term share a sign: x lies above theta for A over 1 −
// e^−1 ≈ 0.632.
double gumbelMinimumScale(double x, double theta, double levelTerm) { return (x - theta) / levelTerm; }

double gumbelMinimumFractile(double theta, double beta, double levelTerm) { return theta + beta * levelTerm; }

double gumbelMinimumMean(double theta, double beta) { return theta - kEulerSingle * beta; }

double gumbelMinimumDensity(float x, float theta, float beta) {
  const double t = std::exp((static_cast<double>(x) - theta) / beta);
  return t / (std::exp(t) * beta);
}

}  // namespace numlib
