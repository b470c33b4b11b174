/*
 * Computes both ratios the same way: the bracket is summed in double, narrowed to float, then
 * cubed in double. Nu and r are divisors, so they must be above 0.
 */
#include "numlib/wilson_hilferty.h"

#include <cmath>

namespace numlib {

namespace {

constexpr float kOneNinth = 1.0f / 9.0f;
constexpr float kTwoNinths = 2.0f / 9.0f;

}  // namespace

double chiSquareWilsonHilfertyOverMean(float Nu, float z) {
  const double n = Nu;
  const float zThird = z / 3.0f;
  // For z = 0 and n = 2, c is 1 − 1/9 and the result about 0.702.
  const float c = static_cast<float>(std::fabs(1.0 + zThird * std::sqrt(2.0 / n) - kTwoNinths / n));
  return std::pow(c, 3.0);
}

double gammaWilsonHilfertyOverMean(float r, float z) {
  const double shape = r;
  const float zThird = z / 3.0f;
  const float c = static_cast<float>(std::fabs(1.0 + zThird / std::sqrt(shape) - kOneNinth / shape));
  return std::pow(c, 3.0);
}

}  // namespace numlib
