/*
 * Gives distribution functions in double precision for single-precision arguments, by mapping them
 * onto Boost's incomplete beta and gamma functions or its noncentral distributions. Arguments
 * without a value and limiting cases are settled first, in an order that decides which result wins
 * when several apply, and only then is Boost called. The noncentral functions hand over to the
 * central ones when Theta is zero. The two searched functions at the end start from the numlib
 * value and turn to the true one only in the low tail.
 */
#include "solvers/true_cdfs.h"

#include <algorithm>
#include <boost/math/distributions/non_central_chi_squared.hpp>
#include <boost/math/distributions/non_central_f.hpp>
#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <cmath>
#include <limits>

#include "doublelib/boost_policy.h"
#include "numlib/binomial_cdf.h"
#include "numlib/poisson_cdf.h"

namespace solvers {

namespace {

// narrowMonotoneRoot gives up without a root when it meets NaN, so a missing value must stay NaN;
// a 0 or 1 in its place would be taken for a side of the root.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Boost.Math never throws: a value it cannot give is NaN (the suite's one policy). Boost
// promotes double arguments to long double; for shapes up to kDoubleShapes the functions are
// evaluated in double instead, at about a tenth of the time: their relative error there,
// within 3E−13 (a comparison with the promoted functions over shapes from 1E−3 to 1E3),
// lies below the margin the roots allow for it (kRelativeNoise). It grows with the shapes
// (1E−12 at 1E4, 2E−11 at 1E5), which keep the promotion.
using Policy = doublelib::BoostPolicy;
using DoublePolicy = boost::math::policies::normalise<Policy, boost::math::policies::promote_double<false>>::type;
constexpr double kDoubleShapes = 1000.0;

double ibeta(double a, double b, double x) {
  // One large shape is enough to keep the promotion: trueStudentCdf passes Nu/2, so it runs in
  // plain double up to Nu = 2000.
  return std::max(a, b) <= kDoubleShapes ? boost::math::ibeta(a, b, x, DoublePolicy())
                                         : boost::math::ibeta(a, b, x, Policy());
}

double ibetac(double a, double b, double x) {
  return std::max(a, b) <= kDoubleShapes ? boost::math::ibetac(a, b, x, DoublePolicy())
                                         : boost::math::ibetac(a, b, x, Policy());
}

double gammaP(double a, double x) {
  return a <= kDoubleShapes ? boost::math::gamma_p(a, x, DoublePolicy()) : boost::math::gamma_p(a, x, Policy());
}

double gammaQ(double a, double x) {
  return a <= kDoubleShapes ? boost::math::gamma_q(a, x, DoublePolicy()) : boost::math::gamma_q(a, x, Policy());
}

}  // namespace

double trueStudentCdf(float t, float Nu) {
  if (std::isnan(t) || !(Nu > 0.0f) || std::isinf(Nu)) return kNaN;
  if (t == 0.0f) return 0.5;
  if (std::isinf(t)) return t > 0.0f ? 1.0 : 0.0;
  const double t2 = static_cast<double>(t) * t;
  const double halfNu = Nu / 2.0;
  const double W = Nu / (t2 + Nu);
  // W < 0.5 means t² > Nu. The tail is then computed directly, so that for negative t a tiny
  // result is not left over from subtracting two nearly equal numbers.
  if (W < 0.5) {
    const double tail = ibeta(halfNu, 0.5, W);
    return t > 0.0f ? 1.0 - 0.5 * tail : 0.5 * tail;
  }
  const double I = ibeta(0.5, halfNu, t2 / (t2 + Nu));
  return t > 0.0f ? 0.5 + 0.5 * I : 0.5 - 0.5 * I;
}

double trueSnedecorCdf(float y, float N1, double N2) {
  if (std::isnan(y) || !(N1 > 0.0f) || !(N2 > 0.0) || std::isinf(N1) || std::isinf(N2)) return kNaN;
  if (y <= 0.0f) return 0.0;
  if (std::isinf(y)) return 1.0;
  const double product = static_cast<double>(y) * N1;
  const double W = N2 / (product + N2);
  // Swapping the shapes and taking the complement gives the same value from the smaller argument.
  // With y = 3, N1 = N2 = 4, W is 4/16 = 0.25 and the result 0.84375, as ibeta(2, 2, 0.75) would
  // give.
  if (W < 0.5) return ibetac(N2 / 2.0, N1 / 2.0, W);
  return ibeta(N1 / 2.0, N2 / 2.0, product / (product + N2));
}

double trueGammaCdf(float x, float r, float L) {
  if (std::isnan(x) || std::isnan(r) || std::isnan(L)) return kNaN;
  const double u = static_cast<double>(L) * x;
  // Written as a negation so that 0 times infinity, which is NaN, also gives 0. This test comes
  // before the one on r, so a u of zero gives 0 even for r = 0.
  if (!(u > 0.0)) return 0.0;
  if (!(r > 0.0f)) return 1.0;
  if (std::isinf(r)) return kNaN;
  if (std::isinf(u)) return 1.0;
  return gammaP(static_cast<double>(r), u);
}

double trueChiSquareCdf(float x, float Nu) {
  if (std::isnan(x) || std::isnan(Nu)) return kNaN;
  if (!(x > 0.0f)) return 0.0;
  if (!(Nu > 0.0f)) return 1.0;
  if (std::isinf(Nu)) return kNaN;
  if (std::isinf(x)) return 1.0;
  return gammaP(Nu / 2.0, x / 2.0);
}

double trueBinomialCdf(float r, float n, float p) {
  if (std::isnan(r) || std::isnan(n) || std::isnan(p) || p < 0.0f) return kNaN;
  // Must precede the next test: with p = 1 and r = n the result is 1, not 0.
  if (p == 0.0f || r >= n) return 1.0;
  if (p >= 1.0f || r < 0.0f) return 0.0;
  // Here 0 ≤ r < n, so both shapes are positive. For r = 0, n = 2, p = 0.5 this is 0.5² = 0.25.
  return ibetac(static_cast<double>(r) + 1.0, static_cast<double>(n) - r, static_cast<double>(p));
}

double truePoissonCdf(float r, float m) {
  if (std::isnan(r) || std::isnan(m)) return kNaN;
  const double shape = static_cast<double>(r) + 1.0;
  if (!(shape > 0.0)) return 0.0;
  if (!(m > 0.0f)) return 1.0;
  // The sum of the Poisson terms up to r equals the upper gamma function with shape r + 1; r = 0
  // gives e^−m.
  return gammaQ(shape, static_cast<double>(m));
}

double trueBetaCdf(float x, float a, float b) {
  if (std::isnan(x) || !(a > 0.0f) || !(b > 0.0f) || std::isinf(a) || std::isinf(b)) return kNaN;
  if (x <= 0.0f) return 0.0;
  if (x >= 1.0f) return 1.0;
  return ibeta(static_cast<double>(a), static_cast<double>(b), static_cast<double>(x));
}

double trueNoncentralChiSquareCdf(float y, float NU, float Theta) {
  if (std::isnan(y) || !(NU > 0.0f) || !(Theta >= 0.0f) || std::isinf(NU) || std::isinf(Theta)) return kNaN;
  if (y <= 0.0f) return 0.0;
  if (std::isinf(y)) return 1.0;
  if (Theta == 0.0f) return trueChiSquareCdf(y, NU);
  const boost::math::non_central_chi_squared_distribution<double, Policy> d(NU, Theta);
  return boost::math::cdf(d, static_cast<double>(y));
}

double trueNoncentralSnedecorCdf(float y, float N1, float N2, float Theta) {
  if (std::isnan(y) || !(N1 > 0.0f) || !(N2 > 0.0f) || !(Theta >= 0.0f) || std::isinf(N1) || std::isinf(N2) ||
      std::isinf(Theta)) {
    return kNaN;
  }
  if (y <= 0.0f) return 0.0;
  if (std::isinf(y)) return 1.0;
  if (Theta == 0.0f) return trueSnedecorCdf(y, N1, N2);
  const boost::math::non_central_f_distribution<double, Policy> d(N1, N2, Theta);
  return boost::math::cdf(d, static_cast<double>(y));
}

double searchedBinomialCdf(float r, float n, float p) {
  const double F = numlib::binomialCdf(r, n, p);
  // A NaN from numlib fails the comparison and is returned unchanged.
  return F < kSpecifiedTail ? trueBinomialCdf(r, n, p) : F;
}

double searchedPoissonCdf(float r, float m) {
  const double F = numlib::poissonCdf(r, m);
  return F < kSpecifiedTail ? truePoissonCdf(r, m) : F;
}

}  // namespace solvers
