#include "doublelib/variance.h"

#include <array>
#include <cmath>
#include <limits>

#include <boost/math/constants/constants.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include "catalogue/model_visit.h"
#include "doublelib/boost_policy.h"

namespace doublelib {

namespace {

using namespace model;

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// A variance as its family's formula gives it: the double and, where the variance can leave
// the double range, its natural logarithm (NaN where not given).
struct RawSpread {
  double value;
  double logarithm = kNone;
};

// ln(scale²·factor), for a variance that is a squared scale times a shape's factor.
double logScaled(double scale, double logFactor) { return 2.0 * std::log(scale) + logFactor; }

RawSpread spreadOf(const Binomial<double>& d) {
  return {d.n * d.p * (1.0 - d.p), std::log(d.n) + std::log(d.p) + std::log1p(-d.p)};
}
// n·(K/N)·((N − K)/N)·((N − n)/(N − 1)); a population of one holds no spread. The counts'
// limits keep it inside the doubles.
RawSpread spreadOf(const Hypergeometric<double>& d) {
  if (d.N <= 1.0) return {0.0};
  return {d.n * (d.K / d.N) * ((d.N - d.K) / d.N) * ((d.N - d.n) / (d.N - 1.0))};
}
RawSpread spreadOf(const Poisson<double>& d) { return {d.m, std::log(d.m)}; }
RawSpread spreadOf(const StandardNormal<double>&) { return {1.0}; }
RawSpread spreadOf(const Normal<double>& d) { return {d.sigma * d.sigma, logScaled(d.sigma, 0.0)}; }
// (e^(σ²) − 1)·e^(2µ + σ²), through its logarithm so that neither factor overflows alone.
RawSpread spreadOf(const LogNormal<double>& d) {
  const double s2 = d.sigma * d.sigma;
  const double logFactor = s2 > 1.0 ? s2 + std::log1p(-std::exp(-s2)) : std::log(std::expm1(s2));
  const double logarithm = logFactor + 2.0 * d.mu + s2;
  return {std::exp(logarithm), logarithm};
}
RawSpread spreadOf(const Gamma<double>& d) { return {d.r / (d.L * d.L), std::log(d.r) - 2.0 * std::log(d.L)}; }
// ß²·(Γ(1 + 2/w) − Γ(1 + 1/w)²) with Γ(1 + z) = 1 + g(z): g(2/w) − g(1/w)·(2 + g(1/w)), which
// keeps its digits for a large shape, where both gammas are near 1. For a small shape, where
// Γ(1 + 2/w) leaves the doubles, its logarithm: ln Γ(1 + 2/w) + ln(1 − Γ(1 + 1/w)²/Γ(1 + 2/w)).
RawSpread spreadOf(const Weibull<double>& d) {
  const BoostPolicy policy;
  const double g1 = boost::math::tgamma1pm1(1.0 / d.w, policy);
  const double g2 = boost::math::tgamma1pm1(2.0 / d.w, policy);
  const double inner = std::isfinite(g2) ? g2 - g1 * (2.0 + g1) : kNone;
  double logInner = std::log(inner);
  if (!(inner > 0.0) || !std::isfinite(inner)) {
    const double lg1 = boost::math::lgamma(1.0 + 1.0 / d.w, policy);
    const double lg2 = boost::math::lgamma(1.0 + 2.0 / d.w, policy);
    logInner = lg2 + std::log1p(-std::exp(2.0 * lg1 - lg2));
  }
  return {d.beta * d.beta * inner, logScaled(d.beta, logInner)};
}
RawSpread gumbelSpread(double beta) {
  const double factor = boost::math::constants::pi_sqr<double>() / 6.0;
  return {factor * beta * beta, logScaled(beta, std::log(factor))};
}
RawSpread spreadOf(const GumbelMinimum<double>& d) { return gumbelSpread(d.beta); }
RawSpread spreadOf(const GumbelMaximum<double>& d) { return gumbelSpread(d.beta); }
RawSpread spreadOf(const Pareto<double>& d) {
  if (d.b <= 2.0) return {kNone};
  return {d.theta * d.theta * d.b / ((d.b - 1.0) * (d.b - 1.0) * (d.b - 2.0)),
          logScaled(d.theta, std::log(d.b) - 2.0 * std::log(d.b - 1.0) - std::log(d.b - 2.0))};
}
RawSpread spreadOf(const Beta<double>& d) {
  const double s = d.a + d.b;
  return {(d.a / s) * (d.b / s) / (s + 1.0), std::log(d.a) + std::log(d.b) - 2.0 * std::log(s) - std::log1p(s)};
}
RawSpread spreadOf(const InvertedGamma<double>& d) {
  if (d.r <= 2.0) return {kNone};
  return {d.lambda * d.lambda / ((d.r - 1.0) * (d.r - 1.0) * (d.r - 2.0)),
          logScaled(d.lambda, -2.0 * std::log(d.r - 1.0) - std::log(d.r - 2.0))};
}
RawSpread spreadOf(const InvertedBeta<double>& d) {
  if (d.b <= 2.0) return {kNone};
  return {d.tau * d.tau * d.a * (d.a + d.b - 1.0) / ((d.b - 1.0) * (d.b - 1.0) * (d.b - 2.0)),
          logScaled(d.tau, std::log(d.a) + std::log(d.a + d.b - 1.0) - 2.0 * std::log(d.b - 1.0) -
                               std::log(d.b - 2.0))};
}
RawSpread spreadOf(const ChiSquare<double>& d) { return {2.0 * d.nu, std::log(2.0 * d.nu)}; }
RawSpread spreadOf(const Student<double>& d) { return {d.nu > 2.0 ? d.nu / (d.nu - 2.0) : kNone}; }
RawSpread spreadOf(const FisherSnedecor<double>& d) {
  if (d.n2 <= 4.0) return {kNone};
  const double m = d.n2 / (d.n2 - 2.0);
  return {2.0 * m * m * (d.n1 + d.n2 - 2.0) / (d.n1 * (d.n2 - 4.0)),
          std::log(2.0) + 2.0 * std::log(m) + std::log(d.n1 + d.n2 - 2.0) - std::log(d.n1) - std::log(d.n2 - 4.0)};
}
RawSpread spreadOf(const NoncentralChiSquare<double>& d) {
  const double v = 2.0 * (d.nu + 2.0 * d.theta);
  return {v, std::log(v)};
}
// The Student's excess ν/(ν − 2) − c², with c² = (ν/2)·(Γ((ν − 1)/2)/Γ(ν/2))² (E[T] = δ·c),
// which is about 1/(2ν): for many degrees of freedom both terms agree in their leading digits,
// and the difference comes from the series in u = 2/ν of ln c² and of ln(ν/(ν − 2)) − ln c², the
// asymptotic series of ln Γ (Bernoulli polynomials at −1/2), which cancel nothing: with ten
// terms they hold 17 digits from ν = 100 on.
constexpr double kSeriesDegrees = 100.0;
constexpr std::array<double, 10> kLogC2Series = {3.0 / 4,  1.0 / 4,    3.0 / 32,   1.0 / 32,    3.0 / 320,
                                                 1.0 / 192, 33.0 / 7168, 1.0 / 1024, -3.0 / 1024, 1.0 / 5120};
constexpr std::array<double, 10> kExcessSeries = {1.0 / 4,    1.0 / 4,      23.0 / 96,   7.0 / 32,     61.0 / 320,
                                                  31.0 / 192, 991.0 / 7168, 127.0 / 1024, 1051.0 / 9216, 511.0 / 5120};

// Σ c_k·u^k for k = 1, 2, ...
double seriesAt(const std::array<double, 10>& c, double u) {
  double sum = 0.0;
  for (auto k = c.size(); k-- > 0;) sum = (sum + c[k]) * u;
  return sum;
}

double studentExcess(double nu) {
  if (nu >= kSeriesDegrees) {
    const double u = 2.0 / nu;
    const double c2 = std::exp(seriesAt(kLogC2Series, u));
    return c2 * std::expm1(seriesAt(kExcessSeries, u));
  }
  const BoostPolicy policy;
  const double ratio = boost::math::tgamma_delta_ratio((nu - 1.0) / 2.0, 0.5, policy);
  const double c2 = nu / 2.0 * ratio * ratio;
  return nu / (nu - 2.0) - c2;
}

// ν(1 + δ²)/(ν − 2) − E[T]² = ν/(ν − 2) + δ²·(ν/(ν − 2) − c²); for a δ whose square leaves the
// doubles, through logarithms.
RawSpread spreadOf(const NoncentralStudent<double>& d) {
  if (d.nu <= 2.0) return {kNone};
  const double scale = d.nu / (d.nu - 2.0);
  const double excess = studentExcess(d.nu);
  const double logShifted = logScaled(std::fabs(d.delta), std::log(excess));
  return {scale + d.delta * d.delta * excess, logShifted + std::log1p(scale * std::exp(-logShifted))};
}
RawSpread spreadOf(const NoncentralSnedecor<double>& d) {
  if (d.n2 <= 4.0) return {kNone};
  const double q = d.n2 / d.n1;
  const double sum = d.n1 + d.theta;
  const double inner = sum * sum + (d.n1 + 2.0 * d.theta) * (d.n2 - 2.0);
  const double denominator = (d.n2 - 2.0) * (d.n2 - 2.0) * (d.n2 - 4.0);
  return {2.0 * q * q * inner / denominator,
          std::log(2.0) + 2.0 * (std::log(d.n2) - std::log(d.n1)) + std::log(inner) - std::log(denominator)};
}

// A variance in the form that holds its digits: the double where it is a normal one, else
// from its logarithm where the family gives one, else an exact 0 or a double below the normal
// ones as such.
Value varianceOf(const RawSpread& s) {
  if (s.value < 0.0) return std::nullopt;
  if (std::isfinite(s.value) && s.value >= std::numeric_limits<double>::min()) return s.value;
  if (std::isfinite(s.logarithm)) return valueFromLogarithm(s.logarithm);
  if (s.value == 0.0) return 0.0;
  return s.value > 0.0 && std::isfinite(s.value) ? Value::belowNormal(s.value) : std::nullopt;
}

// The square root of a variance: of the double where that is a normal one, else e^(L/2).
Value deviationOf(const RawSpread& s, const Value& variance) {
  if (!variance) return std::nullopt;
  if (variance.form() == Value::Form::Number) return std::sqrt(*variance);
  if (std::isfinite(s.logarithm)) return valueFromLogarithm(s.logarithm / 2.0);
  return std::nullopt;
}

}  // namespace

Spread spread(int code, std::span<const double> parameters) {
  const std::optional<RawSpread> raw = model::visit(code, parameters, [](const auto& d) { return spreadOf(d); });
  if (!raw) return {};
  const Value variance = varianceOf(*raw);
  return {.variance = variance, .deviation = deviationOf(*raw, variance)};
}

}  // namespace doublelib
