#include "numlib/log_gamma.h"

#include <array>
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

// The whole and half-whole arguments up to kTabulatedHalves/2 (the shapes of the Student,
// chi-square and Fisher-Snedecor functions of whole degrees of freedom, and the factorials
// of counts) are asked for again and again: their values, computed once by the same
// steps, are kept. Above 8 a half-whole float has nothing to multiply, so there the steps
// in double precision give the same value, and one table serves logGamma and
// logGammaOfShape.
constexpr int kTabulatedHalves = 4096;

const std::array<double, kTabulatedHalves + 1>& halfWholeValues() {
  static const auto values = [] {
    std::array<double, kTabulatedHalves + 1> v{};
    for (int k = 1; k <= kTabulatedHalves; ++k) v[k] = shiftedStirling<float>(static_cast<float>(k) / 2.0f);
    return v;
  }();
  return values;
}

// The index of a whole or half-whole argument in the table, or 0.
int tableIndex(double x) {
  const double twice = 2.0 * x;
  if (!(twice >= 1.0 && twice <= kTabulatedHalves) || twice != std::floor(twice)) return 0;
  return static_cast<int>(twice);
}

// Stirling's series beyond its leading terms, 1/(12z) − 1/(360z³) + 1/(1260z⁵) − 1/(1680z⁷)
// + 1/(1188z⁹) − 691/(360360z¹¹) + 1/(156z¹³); from z = 16 the next term is below 3E−20.
double stirlingTail(double z) {
  const double w = 1.0 / (z * z);
  return (1.0 / 12.0 -
          w * (1.0 / 360.0 - w * (1.0 / 1260.0 - w * (1.0 / 1680.0 - w * (1.0 / 1188.0 - w * (691.0 / 360360.0 - w / 156.0)))))) /
         z;
}

}  // namespace

double logGamma(float x) {
  if (const int k = tableIndex(x)) return halfWholeValues()[k];
  return shiftedStirling<float>(x);
}

double logGammaDoubleArgument(double x) {
  // Whole arguments take exactly the steps of logGamma, and so do half-whole ones above 8.
  if (const int k = tableIndex(x); k != 0 && (k % 2 == 0 || k > 16)) return halfWholeValues()[k];
  return shiftedStirling<double>(x);
}

double logGammaOfShape(double s) {
  if (!(s > 0.0)) return std::numeric_limits<double>::quiet_NaN();
  if (std::isinf(s)) return std::numeric_limits<double>::infinity();
  // Shifted up to 16 with the product in double precision, then the series at 16 or above.
  double z = s;
  double P = 1.0;
  while (z < kRatioSeriesFrom) {
    P *= z;
    z += 1.0;
  }
  const double twoPi = 8.0 * std::atan(1.0);
  return z * (std::log(z) - 1.0) + 0.5 * std::log(twoPi / z) + stirlingTail(z) - std::log(P);
}

double logGammaRatio(double b, double a) {
  if (!(a > 0.0) || !(b > 0.0) || std::isinf(a) || std::isinf(b)) return std::numeric_limits<double>::quiet_NaN();
  // ln Γ(b) − ln Γ(b + a) = ln Γ(b + 1) − ln Γ(b + 1 + a) + ln(1 + a/b): up to 16 first.
  double shifted = 0.0;
  while (b < kRatioSeriesFrom) {
    shifted += std::log1p(a / b);
    b += 1.0;
  }
  // ln Γ(z) = (z − ½)·ln z − z + ½·ln 2π + stirlingTail(z).
  const double c = b + a;
  const double leading = -(b - 0.5) * std::log1p(a / b) - a * std::log(c) + a;
  return shifted + leading + (stirlingTail(b) - stirlingTail(c));
}

}  // namespace numlib
