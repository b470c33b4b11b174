#include "doublelib/gamma_functions.h"

#include <cmath>
#include <type_traits>

#include <boost/math/constants/constants.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <boost/math/special_functions/log1p.hpp>
#include <boost/version.hpp>

#include "doublelib/boost_policy.h"

namespace doublelib {

namespace {

#if BOOST_VERSION < 107600
using Precision53 = boost::integral_constant<int, 53>;
#else
using Precision53 = std::integral_constant<int, 53>;
#endif

// Temme's expansion gives the smaller tail: P where x < a, Q otherwise.
double temmeSmallerTail(double a, double x) {
  return boost::math::detail::igamma_temme_large(a, x, BoostPolicy(), static_cast<const Precision53*>(nullptr));
}

// P (or, upper, Q) alone at y + e: the tail at y moved by e times its derivative, ±density.
double gammaTail(double a, const GammaPoint& point, bool upper) {
  double tail;
  if (a < kTemmeFromShape) {
    tail = upper ? boost::math::gamma_q(a, point.y, BoostPolicy()) : boost::math::gamma_p(a, point.y, BoostPolicy());
  } else {
    const GammaTails tails = gammaTails(a, point.y);
    tail = upper ? tails.Q : tails.P;
  }
  if (point.e == 0.0) return tail;
  const double density = gammaDensity(a, point.y);
  if (!std::isfinite(density)) return tail;
  return upper ? tail - point.e * density : tail + point.e * density;
}

}  // namespace

GammaTails gammaTails(double a, double x) {
  const BoostPolicy policy;
  if (a < kTemmeFromShape || !(x > 0.0) || std::isinf(x)) {
    return {.P = boost::math::gamma_p(a, x, policy), .Q = boost::math::gamma_q(a, x, policy)};
  }
  const double smaller = temmeSmallerTail(a, x);
  if (x < a) return {.P = smaller, .Q = 1.0 - smaller};
  return {.P = 1.0 - smaller, .Q = smaller};
}

// For large shapes Boost's density (its regularized gamma prefix) keeps its relative digits
// only within about 10 standard deviations of the mean (5E−5 off at 30 of them for a shape
// of 1E15). With x = a·(1 + σ), the density is
//   (1/x)·√(a/(2π))·exp(a·(ln(1 + σ) − σ) − µ(a)),
// where µ(a) = ln Γ(a) − ((a − ½)·ln a − a + ½·ln 2π) = 1/(12a) − 1/(360a³) + … (two terms
// are exact in double from this shape on), and a·(ln(1 + σ) − σ) is Boost's log1pmx of σ, whose
// rounding moves the exponent by about 2^−52 of itself: the digits hold down to the smallest
// normal doubles.
double gammaDensity(double a, double x) {
  if (a < kTemmeFromShape || !(x > 0.0) || std::isinf(x)) return boost::math::gamma_p_derivative(a, x, BoostPolicy());
  const double sigma = (x - a) / a;
  const double stirling = (1.0 / 12.0 - 1.0 / (360.0 * a * a)) / a;
  return std::sqrt(a / (2.0 * boost::math::constants::pi<double>())) / x *
         std::exp(a * boost::math::log1pmx(sigma, BoostPolicy()) - stirling);
}

GammaPoint gammaPoint(double L, double x) {
  const double y = L * x;
  const double e = std::fma(L, x, -y);
  return {.y = y, .e = std::isfinite(e) ? e : 0.0};
}

GammaValues gammaValues(double a, const GammaPoint& point) {
  const double y = point.y;
  const double e = point.e;
  const double density = gammaDensity(a, y);
  const GammaTails tails = gammaTails(a, y);
  if (e == 0.0 || !(density > 0.0) || !std::isfinite(density)) return {.density = density, .P = tails.P, .Q = tails.Q};
  // d ln f/dy = (a − 1)/y − 1.
  return {.density = density * (1.0 + e * ((a - 1.0) / y - 1.0)),
          .P = tails.P + e * density,
          .Q = tails.Q - e * density};
}

double gammaLower(double a, const GammaPoint& point) { return gammaTail(a, point, false); }
double gammaUpper(double a, const GammaPoint& point) { return gammaTail(a, point, true); }

}  // namespace doublelib
