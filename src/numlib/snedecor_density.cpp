/*
 * Splits the density into a constant that depends only on N1 and N2, formed once, and powers of x
 * formed at each call. Value and logarithm of the constant travel together, so either route can
 * finish the density.
 */
#include "numlib/snedecor_density.h"

#include <cmath>

#include "numlib/log_gamma.h"

namespace numlib {

DensityConstant snedecorDensityConstant(float N1, float N2) {
  const float half1 = N1 / 2.0f;
  const float half2 = N2 / 2.0f;
  const float halfSum = half1 + half2;
  const double logGammas = logGamma(halfSum) - logGamma(half1) - logGamma(half2);
  // For N1 = 1 and N2 = 300 the power is 300^150, about 1E371: value overflows while log stays
  // finite.
  return {.value = std::pow(static_cast<double>(N2) / N1, static_cast<double>(N2) / 2.0) * std::exp(logGammas),
          .log = static_cast<double>(N2) / 2.0 * std::log(static_cast<double>(N2) / N1) + logGammas};
}

double snedecorDensity(float x, float N1, float N2, const DensityConstant& C) {
  const double n1 = N1;
  const double n2 = N2;
  const double a = n1 / 2.0 - 1.0;
  const double b = n1 / 2.0 + n2 / 2.0;
  return directOrFromLogs(C.value, std::pow(x, a), std::pow(n2 / n1 + x, b),
                          [&] { return C.log + logOfPower(x, a) - logOfPower(n2 / n1 + x, b); });
}

// For N1 = 4 and N2 = 8 this gives 2/(10·4)·8 = 0.4.
float snedecorMode(float N1, float N2) {
  return static_cast<float>((static_cast<double>(N1) - 2.0) / ((static_cast<double>(N2) + 2.0) * N1) * N2);
}

}  // namespace numlib
