#include "tabkav/noncentral_student_row.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include <boost/math/quadrature/sinh_sinh.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <boost/math/tools/minima.hpp>

#include "tabkav/boost_policy.h"

namespace tabkav {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kIntegralTolerance = 1e-13;
constexpr std::size_t kRefinements = 12;

// ln Φ(x), in its asymptotic form where Φ(x) would lose its digits or underflow.
double logPhi(double x) {
  if (x > -30.0) return std::log(0.5 * std::erfc(-x / std::numbers::sqrt2));
  const double r = 1.0 / (x * x);
  return -0.5 * x * x - std::log(-x) - 0.5 * std::log(2.0 * std::numbers::pi) +
         std::log1p(r * (-1.0 + r * (3.0 + r * (-15.0 + r * 105.0))));
}

double logDensityPhi(double x) { return -0.5 * x * x - 0.5 * std::log(2.0 * std::numbers::pi); }

// x·ln x − x − ln Γ(x), by Stirling's series where the three terms would cancel.
double stirlingDifference(double x) {
  if (x < 10.0) return x * std::log(x) - x - boost::math::lgamma(x, BoostPolicy());
  const double r = 1.0 / x;
  const double r2 = r * r;
  return 0.5 * std::log(x) - 0.5 * std::log(2.0 * std::numbers::pi) -
         r * (1.0 / 12.0 - r2 * (1.0 / 360.0 - r2 * (1.0 / 1260.0 - r2 / 1680.0)));
}

// ∫ exp(M(w)) dw over all w, M concave-like with one peak: the peak is found first, the
// integral then runs in units of its width around it.
template <class LogIntegrand>
double integratePeak(const LogIntegrand& M) {
  const auto negative = [&M](double w) { return -M(w); };
  const std::pair<double, double> found = boost::math::tools::brent_find_minima(negative, -750.0, 30.0, 60);
  const double peak = found.first;
  const double top = -found.second;
  if (!std::isfinite(top)) return top == -std::numeric_limits<double>::infinity() ? 0.0 : kNaN;
  // The width from the curvature at the peak, measured once roughly and once at its scale.
  double width = 1e-3;
  for (int pass = 0; pass < 2; ++pass) {
    const double curvature = (2.0 * top - M(peak - width) - M(peak + width)) / (width * width);
    width = curvature > 0.0 && std::isfinite(curvature) ? 0.2 / std::sqrt(curvature) : width * 10.0;
  }
  const double scale = 5.0 * width;
  boost::math::quadrature::sinh_sinh<double, BoostPolicy> integrator(kRefinements);
  double error = 0.0;
  double absoluteIntegral = 0.0;
  const double integral = integrator.integrate(
      [&](double z) {
        // Far out in w the weight is −∞ (and t·e^w can be 0·∞ there): nothing to add.
        const double v = M(peak + scale * z) - top;
        return v > -745.0 ? std::exp(v) : 0.0;
      },
      kIntegralTolerance, &error, &absoluteIntegral);
  if (!std::isfinite(integral) || !(error <= 1e-9 * absoluteIntegral)) return kNaN;
  return std::exp(top + std::log(scale * integral));
}

}  // namespace

RawRow noncentralStudentRow(double nu, double delta, double t) {
  if (std::isnan(t)) return {kNaN, kNaN, kNaN, kNaN, kNaN};
  const double half = nu / 2.0;
  // ln of the density of S = e^w times its Jacobian e^w, in w.
  const double logConstant = std::log(2.0) + stirlingDifference(half);
  const auto logWeight = [&](double w) { return logConstant - half * (std::expm1(2.0 * w) - 2.0 * w); };
  const double F = integratePeak([&](double w) { return logWeight(w) + logPhi(t * std::exp(w) - delta); });
  const double G = integratePeak([&](double w) { return logWeight(w) + logPhi(delta - t * std::exp(w)); });
  const double density =
      integratePeak([&](double w) { return logWeight(w) + w + logDensityPhi(t * std::exp(w) - delta); });
  return {.density = density, .F = F, .G = G, .H = kNaN, .J = kNaN};
}

}  // namespace tabkav
