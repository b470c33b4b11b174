#include "grafkav/legend_fractiles.h"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <limits>

#include <boost/math/distributions/beta.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/extreme_value.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/gamma.hpp>
#include <boost/math/distributions/inverse_gamma.hpp>
#include <boost/math/distributions/lognormal.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/pareto.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/distributions/weibull.hpp>

#include "catalogue/distributions.h"
#include "dialogue/free_format.h"
#include "doublelib/boost_policy.h"

namespace grafkav {

namespace {

using Policy = doublelib::BoostPolicy;

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// The decimal probability that the single p prints as: 0.995 for 0.995f.
double decimalOf(float p) { return std::strtod(dialogue::freeFormatText(p).c_str(), nullptr); }

// Some of Boost's root finders raise their errors under the default policy, which throws,
// whatever policy the distribution has (newton_raphson_iterate for shapes near the single
// range's ends): those are fractiles without a value too.
template <class Distribution>
double quantileOf(const Distribution& d, float p) {
  try {
    return boost::math::quantile(d, decimalOf(p));
  } catch (const std::exception&) {
    return kNoValue;
  }
}

// Shapes beyond the double library's limits, where Boost's beta and F fractiles lose their
// digits or take seconds and more (a minute and a half for shapes of 3E38).
bool withinLimits(double value, const catalogue::Parameter& parameter) { return value <= parameter.largest; }

}  // namespace

double trueFractile(const model::Normal<float>& d, float p) {
  return quantileOf(boost::math::normal_distribution<double, Policy>(d.mu, d.sigma), p);
}

double trueFractile(const model::LogNormal<float>& d, float p) {
  return quantileOf(boost::math::lognormal_distribution<double, Policy>(d.mu, d.sigma), p);
}

// Shape r and rate L: Boost's scale is 1/L.
double trueFractile(const model::Gamma<float>& d, float p) {
  return quantileOf(boost::math::gamma_distribution<double, Policy>(d.r, 1.0 / d.L), p);
}

// Shape w and scale ß.
double trueFractile(const model::Weibull<float>& d, float p) {
  return quantileOf(boost::math::weibull_distribution<double, Policy>(d.w, d.beta), p);
}

// Θ + ß·ln(−ln(1 − p)): Boost has no distribution of the minimum.
double trueFractile(const model::GumbelMinimum<float>& d, float p) {
  return static_cast<double>(d.theta) + static_cast<double>(d.beta) * std::log(-std::log1p(-decimalOf(p)));
}

// Boost's extreme value distribution is the Gumbel of the maximum, with location Θ and
// scale ß.
double trueFractile(const model::GumbelMaximum<float>& d, float p) {
  return quantileOf(boost::math::extreme_value_distribution<double, Policy>(d.theta, d.beta), p);
}

// Boost's Pareto takes the minimum Θ as its scale and b as its shape.
double trueFractile(const model::Pareto<float>& d, float p) {
  return quantileOf(boost::math::pareto_distribution<double, Policy>(d.theta, d.b), p);
}

double trueFractile(const model::ChiSquare<float>& d, float p) {
  return quantileOf(boost::math::chi_squared_distribution<double, Policy>(d.nu), p);
}

double trueFractile(const model::Beta<float>& d, float p) {
  if (!withinLimits(d.a, catalogue::kBetaFirst) || !withinLimits(d.b, catalogue::kBetaSecond)) return kNoValue;
  return quantileOf(boost::math::beta_distribution<double, Policy>(d.a, d.b), p);
}

// λ/G for G gamma with shape r and rate 1: Boost's inverse gamma with scale λ.
double trueFractile(const model::InvertedGamma<float>& d, float p) {
  return quantileOf(boost::math::inverse_gamma_distribution<double, Policy>(d.r, d.lambda), p);
}

// τ·(a/b)·F for F Fisher-distributed with 2a and 2b degrees of freedom.
double trueFractile(const model::InvertedBeta<float>& d, float p) {
  if (!withinLimits(d.a, catalogue::kInvertedBetaFirst) || !withinLimits(d.b, catalogue::kInvertedBetaSecond)) {
    return kNoValue;
  }
  const double a = d.a;
  const double b = d.b;
  return static_cast<double>(d.tau) * (a / b) *
         quantileOf(boost::math::fisher_f_distribution<double, Policy>(2.0 * a, 2.0 * b), p);
}

double trueFractile(const model::Student<float>& d, float p) {
  return quantileOf(boost::math::students_t_distribution<double, Policy>(d.nu), p);
}

double trueFractile(const model::FisherSnedecor<float>& d, float p) {
  if (!withinLimits(d.n1, catalogue::kNumeratorDegrees) || !withinLimits(d.n2, catalogue::kDenominatorDegrees)) {
    return kNoValue;
  }
  return quantileOf(boost::math::fisher_f_distribution<double, Policy>(d.n1, d.n2), p);
}

}  // namespace grafkav
