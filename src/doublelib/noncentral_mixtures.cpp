#include "doublelib/noncentral_mixtures.h"

#include <cmath>
#include <limits>

#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/special_functions/beta.hpp>

#include "doublelib/boost_policy.h"
#include "doublelib/gamma_functions.h"
#include "doublelib/incomplete_integrals.h"
#include "doublelib/poisson_mixture.h"
#include "doublelib/row_forms.h"

namespace doublelib {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Both tails from the mixtures of the central lower and upper tails: the lower first and, where
// it comes out above one half, the upper instead.
template <class LogLower, class LogUpper>
void tails(double lambda, const LogLower& logLower, const LogUpper& logUpper, MixtureValues& values) {
  const BothTails both = smallerTailFirst([&] { return poissonMixture(lambda, logLower); },
                                          [&] { return poissonMixture(lambda, logUpper); });
  values.F = both.F;
  values.G = both.G;
}

}  // namespace

// Boost's sums cost from about 10 µs at Θ = 2E4 to milliseconds at 1E8.
constexpr double kBoostSumsUpToHalfTheta = 5000.0;

bool noncentralChiSquareNeedsMixture(double nu, double theta) {
  return nu / 2.0 >= kTemmeFromShape || theta / 2.0 >= kBoostSumsUpToHalfTheta;
}

MixtureValues noncentralChiSquareMixture(double nu, double theta, double y) {
  const double lambda = theta / 2.0;
  const double halfNu = nu / 2.0;
  const double x = y / 2.0;
  MixtureValues values{.density = kNaN, .F = kNaN, .G = kNaN};
  tails(
      lambda, [&](double u) { return std::log(gammaTails(halfNu + u, x).P); },
      [&](double u) { return std::log(gammaTails(halfNu + u, x).Q); }, values);
  values.density = poissonMixture(lambda, [&](double u) { return std::log(0.5 * gammaDensity(halfNu + u, x)); });
  return values;
}

bool noncentralSnedecorNeedsMixture(double theta) { return theta / 2.0 >= kBoostSumsUpToHalfTheta; }

MixtureValues noncentralSnedecorMixture(double n1, double n2, double theta, double y) {
  const BoostPolicy policy;
  const double lambda = theta / 2.0;
  const double a = n1 / 2.0;
  const double b = n2 / 2.0;
  // x = N1·y/(N1·y + N2) and 1 − x = N2/(N1·y + N2), each without a subtraction.
  const double w = n1 * y / (n1 * y + n2);
  const double wc = n2 / (n1 * y + n2);
  MixtureValues values{.density = kNaN, .F = kNaN, .G = kNaN};
  tails(
      lambda, [&](double u) { return std::log(regularizedBeta(a + u, b, w, wc)); },
      [&](double u) { return std::log(regularizedBeta(b, a + u, wc, w)); }, values);
  // dx/dy = N1·N2/(N1·y + N2)² = x·(1 − x)/y.
  const double slope = w * wc / y;
  values.density = poissonMixture(
      lambda, [&](double u) { return std::log(boost::math::ibeta_derivative(a + u, b, w, policy) * slope); });
  return values;
}

double noncentralSnedecorDensityByTerms(double n1, double n2, double theta, double y) {
  return poissonMixture(theta / 2.0, [&](double j) {
    const double c = n1 / (n1 + 2.0 * j);
    return std::log(c * pdf(boost::math::fisher_f_distribution<double, BoostPolicy>(n1 + 2.0 * j, n2), c * y));
  });
}

}  // namespace doublelib
