/*
 * Each formula is evaluated directly, without a search; levels A enter through logOfComplement,
 * and the log ratio from paretoMinimumLogRatio can go on to paretoMinimum or paretoCdfAtLogRatio.
 */
#include "numlib/pareto.h"

#include <cmath>

#include "numlib/complement_logs.h"

namespace numlib {

double paretoCdf(double x, double theta, double b) { return 1 - std::pow(theta / x, b); }

double paretoCdfAtLogRatio(double e, double b) { return 1 - std::exp(b * e); }

double paretoMinimumLogRatio(float A, double b) { return logOfComplement(A) / b; }

double paretoMinimum(double x, double logRatio) { return x * std::exp(logRatio); }

// For x above theta both logarithms are negative, so the shape is positive: A = 0.75 and x =
// 2·theta give ln 0.25/ln 0.5 = 2.
double paretoShape(float A, double x, double theta) { return logOfComplement(A) / std::log(theta / x); }

double paretoFractile(float A, double theta, double b) { return theta * std::exp(-logOfComplement(A) / b); }

// Adding logarithms avoids the exponential of paretoFractile, which overflows for small b.
double paretoLogFractile(float A, double theta, double b) { return std::log(theta) + -logOfComplement(A) / b; }

double paretoUpperTailFractile(float q, double theta, double b) { return theta / std::pow(q, 1.0 / b); }

double paretoDensity(float x, float theta, float b) {
  const double shape = b;
  return shape * std::pow(theta / static_cast<double>(x), shape) / x;
}

double paretoModeDensity(double theta, double b) { return b / theta; }

double paretoMean(float theta, float b) { return theta / (static_cast<double>(b) - 1) * b; }

double paretoDeviation(float theta, float b) { return std::sqrt(b / (static_cast<double>(b) - 2)) / (b - 1.0) * theta; }

}  // namespace numlib
