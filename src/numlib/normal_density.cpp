/*
 * Direct evaluation in double precision of the normal density and its two shortcuts at the mode.
 */
#include "numlib/normal_density.h"

#include <cmath>

namespace numlib {

double normalDensity(float x, float mu, float sigma, float pi) {
  const double s = sigma;
  // Widening mu makes the subtraction double, so x near a large mu keeps its digits.
  return std::exp(-std::pow(x - static_cast<double>(mu), 2.0) / (2.0 * std::pow(s, 2.0))) / (std::sqrt(2.0 * pi) * s);
}

double normalModeDensity(float sigma, float pi) { return 1.0 / (std::sqrt(2.0 * pi) * sigma); }

double standardNormalRelativeDensity(float x, double factor) { return factor * std::exp(-std::pow(x, 2.0) / 2.0); }

}  // namespace numlib
