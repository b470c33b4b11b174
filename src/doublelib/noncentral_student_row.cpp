#include "doublelib/noncentral_student_row.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include <boost/math/distributions/non_central_t.hpp>
#include <boost/math/quadrature/sinh_sinh.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <boost/math/tools/minima.hpp>

#include "doublelib/boost_policy.h"
#include "doublelib/row_forms.h"

namespace doublelib {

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

// e^u − 1 − u, by its series where the difference would cancel (the weight's width in w is
// 1/√(2·NU), so u is tiny for many degrees of freedom).
double expm1MinusLinear(double u) {
  if (std::fabs(u) > 0.05) return std::expm1(u) - u;
  double term = u * u / 2.0;
  double sum = term;
  for (int k = 3; k <= 12; ++k) {
    term *= u / k;
    sum += term;
  }
  return sum;
}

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
  if (!std::isfinite(-found.second)) return -found.second == -std::numeric_limits<double>::infinity() ? 0.0 : kNaN;
  const double rough = -found.second;
  // The width from the curvature at the peak, measured once roughly and once at its scale.
  double width = 1e-3;
  for (int pass = 0; pass < 2; ++pass) {
    const double curvature = (2.0 * rough - M(found.first - width) - M(found.first + width)) / (width * width);
    width = curvature > 0.0 && std::isfinite(curvature) ? 0.2 / std::sqrt(curvature) : width * 10.0;
  }
  // Brent places a peak narrower than its own tolerance only roughly: Newton steps on the
  // differences at the peak's scale put it within a small part of its width.
  double peak = found.first;
  for (int step = 0; step < 3; ++step) {
    const double below = M(peak - width), at = M(peak), above = M(peak + width);
    const double second = (above - 2.0 * at + below) / (width * width);
    if (!(second < 0.0) || !std::isfinite(second)) break;
    const double move = -((above - below) / (2.0 * width)) / second;
    if (!std::isfinite(move) || std::fabs(move) > 10.0 * width) break;
    peak += move;
  }
  const double top = std::fmax(-found.second, M(peak));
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
  if (t == 0.0) {
    // F(0) = Φ(−δ), G(0) = Φ(δ) and f(0) = φ(δ)·E[S], E[S] = √(2/NU)·Γ((NU + 1)/2)/Γ(NU/2).
    const double meanS = std::sqrt(2.0 / nu) * boost::math::tgamma_ratio((nu + 1.0) / 2.0, nu / 2.0, BoostPolicy());
    return {.density = std::exp(logDensityPhi(delta)) * meanS,
            .F = 0.5 * std::erfc(delta / std::numbers::sqrt2),
            .G = 0.5 * std::erfc(-delta / std::numbers::sqrt2),
            .H = kNaN,
            .J = kNaN};
  }
  // Below a tenth of a degree of freedom the weight of S falls off so slowly towards 0 that
  // the integral in ln S does not end; Boost's series form serves there.
  if (nu < 0.1) return densityAndTails(boost::math::non_central_t_distribution<double, BoostPolicy>(nu, delta), t);
  const double half = nu / 2.0;
  // ln of the density of S = e^w times its Jacobian e^w, in w.
  const double logConstant = std::log(2.0) + stirlingDifference(half);
  const auto logWeight = [&](double w) { return logConstant - half * expm1MinusLinear(2.0 * w); };
  const double F = integratePeak([&](double w) { return logWeight(w) + logPhi(t * std::exp(w) - delta); });
  const double G = integratePeak([&](double w) { return logWeight(w) + logPhi(delta - t * std::exp(w)); });
  const double density =
      integratePeak([&](double w) { return logWeight(w) + w + logDensityPhi(t * std::exp(w) - delta); });
  // The two tails are integrated apart and must add up to 1: where they do not, a
  // quadrature has missed part of its integrand (a noncentrality so large that Φ is a step
  // narrower than anything the peak's width resolves), and the row has no value.
  if (!(std::fabs(F + G - 1.0) <= 1e-12)) return {kNaN, kNaN, kNaN, kNaN, kNaN};
  return {.density = density, .F = F, .G = G, .H = kNaN, .J = kNaN};
}

}  // namespace doublelib
