#include "doublelib/noncentral_student_row.h"

#include <cmath>
#include <limits>
#include <numbers>

#include <boost/math/distributions/non_central_t.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include "doublelib/boost_policy.h"
#include "doublelib/row_forms.h"
#include "numlib/noncentral_student_tail.h"

namespace doublelib {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The integrals over ln S of the single-precision library (numlib), which works in double
// there: the lower tail E[Φ(t·S − δ)], the upper tail as the lower tail of −T (noncentrality
// −δ), and the density E[S·φ(t·S − δ)], each to about 1E−13 relative.
double lowerTail(double nu, double delta, double t) { return numlib::noncentralStudentLowerTail(t, nu, delta); }
double upperTail(double nu, double delta, double t) { return numlib::noncentralStudentLowerTail(-t, nu, -delta); }
double smallerLowerTail(double nu, double delta, double t) { return numlib::noncentralStudentSmallerTail(t, nu, delta); }
double smallerUpperTail(double nu, double delta, double t) {
  return numlib::noncentralStudentSmallerTail(-t, nu, -delta);
}

// The two tails integrated apart add up to 1 within a few roundings of their sums.
constexpr double kTailsAddUp = 1e-10;

}  // namespace

RawRow noncentralStudentRow(double nu, double delta, double t) {
  if (std::isnan(t)) return {kNaN, kNaN, kNaN, kNaN, kNaN};
  if (t == 0.0) {
    // F(0) = Φ(−δ), G(0) = Φ(δ) and f(0) = φ(δ)·E[S], E[S] = √(2/NU)·Γ((NU + 1)/2)/Γ(NU/2).
    const double meanS = std::sqrt(2.0 / nu) * boost::math::tgamma_ratio((nu + 1.0) / 2.0, nu / 2.0, BoostPolicy());
    return {.density = std::exp(-0.5 * delta * delta) / std::sqrt(2.0 * std::numbers::pi) * meanS,
            .F = 0.5 * std::erfc(delta / std::numbers::sqrt2),
            .G = 0.5 * std::erfc(-delta / std::numbers::sqrt2),
            .H = kNaN,
            .J = kNaN};
  }
  // Below a tenth of a degree of freedom the weight of S falls off so slowly towards 0 that
  // the sum over ln S takes tens of thousands of steps; Boost's series form serves there.
  if (nu < 0.1) return densityAndTails(boost::math::non_central_t_distribution<double, BoostPolicy>(nu, delta), t);
  // The smaller tail is integrated, the larger is its complement (above one half, that keeps
  // every digit). F(t) ≤ F(0) = Φ(−δ) for t < 0, so that F is the smaller one for t < 0 ≤ δ
  // and G for δ ≤ 0 < t. Otherwise both are integrated as smaller tails, and where they add
  // up to 1 the smaller serves; where they do not (the larger one's sum too coarse for the
  // steep side of Φ), F with steps within 1/|δ| and, above one half, G the same way.
  double F;
  double G;
  if (t < 0.0 && delta >= 0.0) {
    F = smallerLowerTail(nu, delta, t);
    G = 1.0 - F;
  } else if (t > 0.0 && delta <= 0.0) {
    G = smallerUpperTail(nu, delta, t);
    F = 1.0 - G;
  } else {
    F = smallerLowerTail(nu, delta, t);
    G = smallerUpperTail(nu, delta, t);
    if (std::fabs(F + G - 1.0) <= kTailsAddUp) {
      if (F <= G) {
        G = 1.0 - F;
      } else {
        F = 1.0 - G;
      }
    } else {
      const BothTails both =
          smallerTailFirst([&] { return lowerTail(nu, delta, t); }, [&] { return upperTail(nu, delta, t); });
      F = both.F;
      G = both.G;
    }
  }
  return {.density = numlib::noncentralStudentDensity(t, nu, delta), .F = F, .G = G, .H = kNaN, .J = kNaN};
}

}  // namespace doublelib
