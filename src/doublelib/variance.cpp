#include "doublelib/variance.h"

#include <cmath>

#include <boost/math/constants/constants.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include "catalogue/model_visit.h"
#include "doublelib/boost_policy.h"

namespace doublelib {

namespace {

using namespace model;

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

double spread(const Binomial<double>& d) { return d.n * d.p * (1.0 - d.p); }
// n·(K/N)·((N − K)/N)·((N − n)/(N − 1)); a population of one holds no spread.
double spread(const Hypergeometric<double>& d) {
  if (d.N <= 1.0) return 0.0;
  return d.n * (d.K / d.N) * ((d.N - d.K) / d.N) * ((d.N - d.n) / (d.N - 1.0));
}
double spread(const Poisson<double>& d) { return d.m; }
double spread(const StandardNormal<double>&) { return 1.0; }
double spread(const Normal<double>& d) { return d.sigma * d.sigma; }
// (e^(σ²) − 1)·e^(2µ + σ²), through its logarithm so that neither factor overflows alone.
double spread(const LogNormal<double>& d) {
  const double s2 = d.sigma * d.sigma;
  const double logFactor = s2 > 1.0 ? s2 + std::log1p(-std::exp(-s2)) : std::log(std::expm1(s2));
  return std::exp(logFactor + 2.0 * d.mu + s2);
}
double spread(const Gamma<double>& d) { return d.r / (d.L * d.L); }
// ß²·(Γ(1 + 2/w) − Γ(1 + 1/w)²) with Γ(1 + z) = 1 + g(z): g(2/w) − g(1/w)·(2 + g(1/w)), which
// keeps its digits for a large shape, where both gammas are near 1.
double spread(const Weibull<double>& d) {
  const BoostPolicy policy;
  const double g1 = boost::math::tgamma1pm1(1.0 / d.w, policy);
  const double g2 = boost::math::tgamma1pm1(2.0 / d.w, policy);
  const double inner = std::isfinite(g2) ? g2 - g1 * (2.0 + g1) : kNone;
  return d.beta * d.beta * inner;
}
double gumbelSpread(double beta) { return boost::math::constants::pi_sqr<double>() / 6.0 * beta * beta; }
double spread(const GumbelMinimum<double>& d) { return gumbelSpread(d.beta); }
double spread(const GumbelMaximum<double>& d) { return gumbelSpread(d.beta); }
double spread(const Pareto<double>& d) {
  if (d.b <= 2.0) return kNone;
  return d.theta * d.theta * d.b / ((d.b - 1.0) * (d.b - 1.0) * (d.b - 2.0));
}
double spread(const Beta<double>& d) {
  const double s = d.a + d.b;
  return (d.a / s) * (d.b / s) / (s + 1.0);
}
double spread(const InvertedGamma<double>& d) {
  if (d.r <= 2.0) return kNone;
  return d.lambda * d.lambda / ((d.r - 1.0) * (d.r - 1.0) * (d.r - 2.0));
}
double spread(const InvertedBeta<double>& d) {
  if (d.b <= 2.0) return kNone;
  return d.tau * d.tau * d.a * (d.a + d.b - 1.0) / ((d.b - 1.0) * (d.b - 1.0) * (d.b - 2.0));
}
double spread(const ChiSquare<double>& d) { return 2.0 * d.nu; }
double spread(const Student<double>& d) { return d.nu > 2.0 ? d.nu / (d.nu - 2.0) : kNone; }
double spread(const FisherSnedecor<double>& d) {
  if (d.n2 <= 4.0) return kNone;
  const double m = d.n2 / (d.n2 - 2.0);
  return 2.0 * m * m * (d.n1 + d.n2 - 2.0) / (d.n1 * (d.n2 - 4.0));
}
double spread(const NoncentralChiSquare<double>& d) { return 2.0 * (d.nu + 2.0 * d.theta); }
// ν(1 + δ²)/(ν − 2) − E[T]² with E[T] = δ·c and c² = (ν/2)·(Γ((ν − 1)/2)/Γ(ν/2))²:
// ν/(ν − 2) + δ²·(ν/(ν − 2) − c²), the gamma ratio from Boost's ratio function, which keeps its
// digits where both gammas are huge.
double spread(const NoncentralStudent<double>& d) {
  if (d.nu <= 2.0) return kNone;
  const BoostPolicy policy;
  const double ratio = boost::math::tgamma_delta_ratio((d.nu - 1.0) / 2.0, 0.5, policy);
  const double c2 = d.nu / 2.0 * ratio * ratio;
  const double scale = d.nu / (d.nu - 2.0);
  return scale + d.delta * d.delta * (scale - c2);
}
double spread(const NoncentralSnedecor<double>& d) {
  if (d.n2 <= 4.0) return kNone;
  const double q = d.n2 / d.n1;
  const double sum = d.n1 + d.theta;
  return 2.0 * q * q * (sum * sum + (d.n1 + 2.0 * d.theta) * (d.n2 - 2.0)) /
         ((d.n2 - 2.0) * (d.n2 - 2.0) * (d.n2 - 4.0));
}

}  // namespace

Value variance(int code, std::span<const double> parameters) {
  const std::optional<double> v = model::visit(code, parameters, [](const auto& d) { return spread(d); });
  if (!v || !std::isfinite(*v) || *v < 0.0) return std::nullopt;
  return *v;
}

}  // namespace doublelib
