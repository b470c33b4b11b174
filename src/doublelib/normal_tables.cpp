#include <array>
#include <span>

#include <boost/math/distributions/normal.hpp>

#include "doublelib/boost_policy.h"
#include "doublelib/parameter_rules.h"
#include "doublelib/table_entries.h"

namespace doublelib {

namespace {

using Normal = boost::math::normal_distribution<double, BoostPolicy>;

// With z = (x − µ)/σ: H = µ·Φ(z) − σ·φ(z) and J = (µ² + σ²)·Φ(z) − σ·(µ + x)·φ(z).
RawRow normalRow(double mu, double sigma, double x) {
  const Normal standard;
  const double z = (x - mu) / sigma;
  const double Phi = cdf(standard, z);
  const double phi = pdf(standard, z);
  return {.density = phi / sigma,
          .F = Phi,
          .G = cdf(complement(standard, z)),
          .H = mu * Phi - sigma * phi,
          .J = (mu * mu + sigma * sigma) * Phi - sigma * (mu + x) * phi};
}

RawRow standardRow(const ParameterValues&, double x) { return normalRow(0.0, 1.0, x); }
RawMoments standardMoments(const ParameterValues&) { return {.mean = 0.0, .meanSquare = 1.0}; }

double mu(const ParameterValues& p) { return p[0]; }
double sigma(const ParameterValues& p) { return p[1]; }

RawRow row(const ParameterValues& p, double x) { return normalRow(mu(p), sigma(p), x); }
RawMoments moments(const ParameterValues& p) {
  return {.mean = mu(p), .meanSquare = mu(p) * mu(p) + sigma(p) * sigma(p)};
}

// The fractile dialogue takes any σ; a normal distribution has σ > 0 only (Boost refuses the
// rest), so a σ of 0 or below has no table.
constexpr std::array<ParameterRule, 2> kParameters = {{
    {.symbol = "µ", .accepts = anyValue},
    {.symbol = "σ", .accepts = positive},
}};

}  // namespace

const TableEntry& standardNormalTable() {
  static const TableEntry kEntry{.code = 6,
                                 .kind = TableKind::FourFunctions,
                                 .parameters = std::span<const ParameterRule>{},
                                 .row = standardRow,
                                 .moments = standardMoments};
  return kEntry;
}

const TableEntry& normalTable() {
  static const TableEntry kEntry{
      .code = 7, .kind = TableKind::FourFunctions, .parameters = kParameters, .row = row, .moments = moments};
  return kEntry;
}

}  // namespace doublelib
