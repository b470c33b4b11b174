#include <array>
#include <cmath>
#include <limits>

#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/non_central_chi_squared.hpp>
#include <boost/math/distributions/non_central_f.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include "doublelib/boost_policy.h"
#include "doublelib/noncentral_mixtures.h"
#include "doublelib/noncentral_student_row.h"
#include "doublelib/parameter_rules.h"
#include "doublelib/row_forms.h"
#include "doublelib/table_entries.h"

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

RawRow chiSquareRow(const ParameterValues& p, double y) {
  if (y < 0.0) return kBelowSupport;
  if (y == 0.0) return atZero(p[0], p[1], 0.5);
  if (noncentralChiSquareNeedsMixture(p[0], p[1])) return fromMixture(noncentralChiSquareMixture(p[0], p[1], y));
  return densityAndTails(boost::math::non_central_chi_squared_distribution<double, BoostPolicy>(p[0], p[1]), y);
}

// E[Y] = NU + Θ and E[Y²] = (NU + Θ)² + 2(NU + 2Θ).
RawMoments chiSquareMoments(const ParameterValues& p) {
  const double mean = p[0] + p[1];
  return {.mean = mean, .meanSquare = mean * mean + 2.0 * (p[0] + 2.0 * p[1])};
}

RawRow studentRow(const ParameterValues& p, double t) { return noncentralStudentRow(p[0], p[1], t); }

// E[T] = δ·√(NU/2)·Γ((NU − 1)/2)/Γ(NU/2) for NU > 1 and E[T²] = NU(1 + δ²)/(NU − 2) for NU > 2.
RawMoments studentMoments(const ParameterValues& p) {
  const double nu = p[0];
  const double delta = p[1];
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

RawRow snedecorRow(const ParameterValues& p, double y) {
  if (y < 0.0) return kBelowSupport;
  if (y == 0.0) return atZero(p[0], p[2], 1.0);
  if (p[2] < kNegligibleNoncentrality) {
    return densityAndTails(boost::math::fisher_f_distribution<double, BoostPolicy>(p[0], p[1]), y);
  }
  if (noncentralSnedecorNeedsMixture(p[2])) return fromMixture(noncentralSnedecorMixture(p[0], p[1], p[2], y));
  RawRow row = densityAndTails(boost::math::non_central_f_distribution<double, BoostPolicy>(p[0], p[1], p[2]), y);
  if (p[0] * y > kSnedecorMixtureFrom) row.density = noncentralSnedecorDensityByTerms(p[0], p[1], p[2], y);
  return row;
}

// E[Y] = N2(N1 + Θ)/(N1(N2 − 2)) for N2 > 2 and
// E[Y²] = (N2/N1)²·((N1 + Θ)² + 2(N1 + 2Θ))/((N2 − 2)(N2 − 4)) for N2 > 4.
RawMoments snedecorMoments(const ParameterValues& p) {
  const double n1 = p[0];
  const double n2 = p[1];
  const double theta = p[2];
  const double ratio = n2 / n1;
  return {.mean = n2 > 2.0 ? ratio * (n1 + theta) / (n2 - 2.0) : std::nan(""),
          .meanSquare = n2 > 4.0 ? ratio * ratio * ((n1 + theta) * (n1 + theta) + 2.0 * (n1 + 2.0 * theta)) /
                                       ((n2 - 2.0) * (n2 - 4.0))
                                 : std::nan("")};
}

// The mixtures integrate over the index of the Poisson weights, whose steps of about √(Θ/2)
// positions and whose central shapes NU/2 + j are held as doubles: they keep their spacing and
// their digits (checked against mpmath) up to these sizes; beyond about 1E16 the positions
// round by a tenth of a step.
constexpr double kLargestNoncentrality = 1e15;
constexpr double kMostNoncentralDegrees = 2e15;

constexpr std::array<ParameterRule, 2> kChiSquareParameters = {{
    {.symbol = "NU", .accepts = positive, .largest = kMostNoncentralDegrees},
    {.symbol = "Θ", .accepts = notNegative, .largest = kLargestNoncentrality},
}};

// The sums over ln S resolve the weight of S, whose width is 1/√(2·NU), up to about 1E15
// degrees of freedom (checked against the normal limit); beyond about 1E20 they find no value.
constexpr double kMostStudentDegrees = 1e15;

constexpr std::array<ParameterRule, 2> kStudentParameters = {{
    {.symbol = "NU", .accepts = positive, .largest = kMostStudentDegrees},
    {.symbol = "Θ", .accepts = anyValue},
}};

// As for the central Snedecor: the incomplete betas of N1/2 and N2/2 keep their digits up to
// 2e10 degrees of freedom, and cost about 4·√(smaller shape) nanoseconds near the mean; far
// beyond, Boost's noncentral F takes seconds for one value. The mixture of a large Θ takes
// about a hundred of them, each with the shape N2/2: N2 up to 1e5 keeps its row below a
// millisecond.
constexpr double kMostDegrees = 2e9;
constexpr double kMostDenominatorDegrees = 1e5;

constexpr std::array<ParameterRule, 3> kSnedecorParameters = {{
    {.symbol = "N1", .accepts = positive, .largest = kMostDegrees},
    {.symbol = "N2", .accepts = positive, .largest = kMostDenominatorDegrees},
    {.symbol = "Θ", .accepts = positive, .largest = kLargestNoncentrality},
}};

}  // namespace

const TableEntry& noncentralChiSquareTable() {
  static const TableEntry kEntry{.code = 20,
                                 .kind = TableKind::TwoFunctions,
                                 .parameters = kChiSquareParameters,
                                 .row = chiSquareRow,
                                 .moments = chiSquareMoments};
  return kEntry;
}

const TableEntry& noncentralStudentTable() {
  static const TableEntry kEntry{.code = 21,
                                 .kind = TableKind::TwoFunctions,
                                 .parameters = kStudentParameters,
                                 .row = studentRow,
                                 .moments = studentMoments};
  return kEntry;
}

const TableEntry& noncentralSnedecorTable() {
  static const TableEntry kEntry{.code = 22,
                                 .kind = TableKind::TwoFunctions,
                                 .parameters = kSnedecorParameters,
                                 .row = snedecorRow,
                                 .moments = snedecorMoments};
  return kEntry;
}

}  // namespace doublelib
