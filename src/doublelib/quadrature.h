#pragma once

#include <cmath>
#include <cstddef>
#include <limits>

#include <boost/math/quadrature/exp_sinh.hpp>
#include <boost/math/quadrature/tanh_sinh.hpp>

#include "doublelib/boost_policy.h"

namespace doublelib {

// Boost's double-exponential quadratures for the incomplete moments that no incomplete gamma,
// beta or exponential integral gives. Each call is bounded by the number of refinements;
// a result whose error estimate stays above the tolerance is NaN ("no value"). The
// integrators are not const: Boost 1.74 declares integrate() const but defines it without.
inline constexpr double kQuadratureTolerance = 1e-10;
inline constexpr std::size_t kQuadratureRefinements = 12;

namespace detail {

inline double checkedIntegral(double value, double error, double absoluteIntegral) {
  if (!std::isfinite(value) || !(error <= kQuadratureTolerance * absoluteIntegral)) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  return value;
}

}  // namespace detail

// ∫ from 0 to ∞ of f(v) dv.
template <class Integrand>
double integrateFromZeroToInfinity(const Integrand& f) {
  boost::math::quadrature::exp_sinh<double, BoostPolicy> integrator(kQuadratureRefinements);
  double error = 0.0;
  double absoluteIntegral = 0.0;
  const double value = integrator.integrate(f, 0.0, std::numeric_limits<double>::infinity(), kQuadratureTolerance,
                                            &error, &absoluteIntegral);
  return detail::checkedIntegral(value, error, absoluteIntegral);
}

// ∫ from −∞ to 0 of f(s) ds.
template <class Integrand>
double integrateFromMinusInfinityToZero(const Integrand& f) {
  return integrateFromZeroToInfinity([&f](double v) { return f(-v); });
}

// ∫ from 0 to 1 of f(w) dw; f is not evaluated at the ends.
template <class Integrand>
double integrateOverUnitInterval(const Integrand& f) {
  boost::math::quadrature::tanh_sinh<double, BoostPolicy> integrator(kQuadratureRefinements);
  double error = 0.0;
  double absoluteIntegral = 0.0;
  const double value = integrator.integrate(f, 0.0, 1.0, kQuadratureTolerance, &error, &absoluteIntegral);
  return detail::checkedIntegral(value, error, absoluteIntegral);
}

}  // namespace doublelib
