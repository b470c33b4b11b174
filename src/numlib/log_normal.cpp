/*
 * Evaluates the log-normal moments, fractiles and densities directly from the parameters of the
 * logarithm. The logarithmic forms stay finite where the matching exponential would overflow.
 */
#include "numlib/log_normal.h"

#include <cmath>

namespace numlib {

namespace {

// ln(exp(s) − 1) for s ≥ 0, also where exp(s) has no double value.
double logExpMinusOne(double s) { return s > 50 ? s + std::log1p(-std::exp(-s)) : std::log(std::expm1(s)); }

// Widened before multiplying: sigmaStar = 1E20 squares to 1E40, which a float cannot hold.
double squared(float sigmaStar) { return static_cast<double>(sigmaStar) * sigmaStar; }

}  // namespace

double logNormalLogMean(float muStar, float sigmaStar) { return muStar + squared(sigmaStar) / 2; }

double logNormalDeviation(double mean, float sigmaStar) { return mean * std::sqrt(std::exp(squared(sigmaStar)) - 1); }

// For sigmaStar = 30, exp(900) overflows, yet this gives logMean + 450. sigmaStar = 0 gives −inf,
// the logarithm of a zero deviation.
double logNormalLogDeviation(double logMean, float sigmaStar) {
  return logMean + logExpMinusOne(squared(sigmaStar)) / 2;
}

double logNormalLogFractile(float muStar, float sigmaStar, float z) {
  return muStar + static_cast<double>(sigmaStar) * z;
}

double logNormalFractile(float muStar, float sigmaStar, float z) {
  return std::exp(logNormalLogFractile(muStar, sigmaStar, z));
}

double logNormalMedian(float muStar) { return std::exp(static_cast<double>(muStar)); }

double logNormalDensity(float x, float muStar, float sigmaStar, float pi) {
  const double s = sigmaStar;
  // Needs x and sigmaStar above 0, as both are divisors.
  return std::exp(-std::pow(std::log(static_cast<double>(x)) - muStar, 2.0) / (2.0 * std::pow(s, 2.0))) /
         (std::sqrt(2.0 * pi) * x * s);
}

double logNormalModeDensity(float muStar, float sigmaStar, float pi) {
  const double m = muStar;
  const double s = sigmaStar;
  // At the mode the squared term gives −s²/2 and the factor 1/x gives s² − m, which add up to this
  // exponent.
  return std::exp(std::pow(s, 2.0) / 2.0 - m) / (std::sqrt(2.0 * pi) * s);
}

}  // namespace numlib
