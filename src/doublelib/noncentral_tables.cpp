#include <cmath>
#include <limits>

#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/non_central_chi_squared.hpp>
#include <boost/math/distributions/non_central_f.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include "doublelib/boost_policy.h"
#include "doublelib/noncentral_mixtures.h"
#include "doublelib/noncentral_student_row.h"
#include "doublelib/row_forms.h"
#include "doublelib/table_entries.h"
#include "doublelib/typed_entry.h"

namespace doublelib {

namespace {

// Θ is the usual noncentrality of the chi-square and the Snedecor (Poisson weights of mean
// Θ/2); for the Student it is the mean δ of the normal numerator.

// At y = 0 Boost gives G = 0 and a density of 0 whatever the degrees of freedom: there F = 0,
// G = 1, and only the Poisson weight of index 0 meets a density that is not 0: infinite below
// 2 degrees of freedom, the weight e^(−Θ/2) times 1/2 (chi-square) or 1 (Snedecor) at 2.
RawRow atZero(double nu, double theta, double centralDensityAtZeroForTwo) {
  const double density = nu < 2.0    ? std::numeric_limits<double>::infinity()
                         : nu == 2.0 ? std::exp(-theta / 2.0) * centralDensityAtZeroForTwo
                                     : 0.0;
  return {.density = density, .F = 0.0, .G = 1.0, .H = 0.0, .J = 0.0};
}

RawRow fromMixture(const MixtureValues& m) {
  constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
  return {.density = m.density, .F = m.F, .G = m.G, .H = kNone, .J = kNone};
}

RawRow chiSquareRow(const model::NoncentralChiSquare<double>& d, double y) {
  if (y < 0.0) return kBelowSupport;
  if (y == 0.0) return atZero(d.nu, d.theta, 0.5);
  if (noncentralChiSquareNeedsMixture(d.nu, d.theta)) return fromMixture(noncentralChiSquareMixture(d.nu, d.theta, y));
  return densityAndTails(boost::math::non_central_chi_squared_distribution<double, BoostPolicy>(d.nu, d.theta), y);
}

// E[Y] = NU + Θ and E[Y²] = (NU + Θ)² + 2(NU + 2Θ).
RawMoments chiSquareMoments(const model::NoncentralChiSquare<double>& d) {
  const double mean = d.nu + d.theta;
  return {.mean = mean, .meanSquare = mean * mean + 2.0 * (d.nu + 2.0 * d.theta)};
}

RawRow studentRow(const model::NoncentralStudent<double>& d, double t) { return noncentralStudentRow(d.nu, d.delta, t); }

// E[T] = δ·√(NU/2)·Γ((NU − 1)/2)/Γ(NU/2) for NU > 1 and E[T²] = NU(1 + δ²)/(NU − 2) for NU > 2.
RawMoments studentMoments(const model::NoncentralStudent<double>& d) {
  const double nu = d.nu;
  const double delta = d.delta;
  return {.mean = nu > 1.0 ? delta * std::sqrt(nu / 2.0) *
                                 boost::math::tgamma_ratio((nu - 1.0) / 2.0, nu / 2.0, BoostPolicy())
                           : std::nan(""),
          .meanSquare = nu > 2.0 ? nu * (1.0 + delta * delta) / (nu - 2.0) : std::nan("")};
}

// Boost forms the noncentral Snedecor density from X = N1·y/(N1·y + N2), and 1 − X from X: the
// factor (1 − X)^(N2/2 − 1) then carries a relative error of about N1·y/2 rounding units of
// its working precision, which reaches the fifteenth digit near N1·y = 1e4 (and the seventh
// near 1e12). From there on the mixture of central densities, which Boost forms from
// N2/(N1·y + N2) itself, gives the density.
constexpr double kSnedecorMixtureFrom = 1e4;

// A noncentrality so small that the Poisson weight e^(−Θ/2) of index 0 rounds to 1 leaves the
// central distribution, to the last digit; Boost's noncentral F gives F = 1 there (seen at
// Θ = 1e-20) where the central value is far from it.
constexpr double kNegligibleNoncentrality = std::numeric_limits<double>::epsilon();

RawRow snedecorRow(const model::NoncentralSnedecor<double>& d, double y) {
  if (y < 0.0) return kBelowSupport;
  if (y == 0.0) return atZero(d.n1, d.theta, 1.0);
  if (d.theta < kNegligibleNoncentrality) {
    return densityAndTails(boost::math::fisher_f_distribution<double, BoostPolicy>(d.n1, d.n2), y);
  }
  if (noncentralSnedecorNeedsMixture(d.theta)) return fromMixture(noncentralSnedecorMixture(d.n1, d.n2, d.theta, y));
  RawRow row =
      densityAndTails(boost::math::non_central_f_distribution<double, BoostPolicy>(d.n1, d.n2, d.theta), y);
  if (d.n1 * y > kSnedecorMixtureFrom) row.density = noncentralSnedecorDensityByTerms(d.n1, d.n2, d.theta, y);
  return row;
}

// E[Y] = N2(N1 + Θ)/(N1(N2 − 2)) for N2 > 2 and
// E[Y²] = (N2/N1)²·((N1 + Θ)² + 2(N1 + 2Θ))/((N2 − 2)(N2 − 4)) for N2 > 4.
RawMoments snedecorMoments(const model::NoncentralSnedecor<double>& d) {
  const double n1 = d.n1;
  const double n2 = d.n2;
  const double theta = d.theta;
  const double ratio = n2 / n1;
  return {.mean = n2 > 2.0 ? ratio * (n1 + theta) / (n2 - 2.0) : std::nan(""),
          .meanSquare = n2 > 4.0 ? ratio * ratio * ((n1 + theta) * (n1 + theta) + 2.0 * (n1 + 2.0 * theta)) /
                                       ((n2 - 2.0) * (n2 - 4.0))
                                 : std::nan("")};
}

}  // namespace

const TableEntry& tableEntry(model::NoncentralChiSquare<double>) {
  static const TableEntry kEntry =
      typedEntry<model::NoncentralChiSquare, chiSquareRow, chiSquareMoments>(TableKind::TwoFunctions);
  return kEntry;
}

const TableEntry& tableEntry(model::NoncentralStudent<double>) {
  static const TableEntry kEntry =
      typedEntry<model::NoncentralStudent, studentRow, studentMoments>(TableKind::TwoFunctions);
  return kEntry;
}

const TableEntry& tableEntry(model::NoncentralSnedecor<double>) {
  static const TableEntry kEntry =
      typedEntry<model::NoncentralSnedecor, snedecorRow, snedecorMoments>(TableKind::TwoFunctions);
  return kEntry;
}

}  // namespace doublelib
