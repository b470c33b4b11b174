#include "numlib/log_gamma.h"

#include <cmath>
#include <limits>

namespace numlib {

namespace {

// Shifts x upwards with the product P held as Product (rounded after every
// multiplication), then Stirling's series at the shifted z, less ln P.
template <class Product>
double shiftedStirling(double x) {
  if (!(x > 0.0)) return std::numeric_limits<double>::quiet_NaN();
  if (std::isinf(x)) return std::numeric_limits<double>::infinity();

  double z = x;
  Product P = static_cast<Product>(x);
  if (z <= 8.0) {
    do {
      z += 1.0;
      P = static_cast<Product>(P * z);
    } while (z < 9.0);
  }
  z += 1.0;

  const double twoPi = 8.0 * std::atan(1.0);
  double R =
      z * (std::log(z) - 1.0) + std::log(std::sqrt(twoPi / z)) + (1.0 / 12.0) / z - std::log(static_cast<double>(P));
  if (z > 20000.0) return R;
  R = R - (1.0 / 360.0) / std::pow(z, 3.0) + (1.0 / 1260.0) / std::pow(z, 5.0) - (1.0 / 1680.0) / std::pow(z, 7.0);
  return R;
}

}  // namespace

double logGamma(float x) { return shiftedStirling<float>(x); }

double logGammaDoubleArgument(double x) { return shiftedStirling<double>(x); }

double logGammaOfShape(double s) {
  const double twice = 2.0 * s;
  if (s <= 8.0 && twice == std::floor(twice)) return logGamma(static_cast<float>(s));
  return logGammaDoubleArgument(s);
}

}  // namespace numlib
