/*
 * Computes the table rows and moments of the standard and the general normal distribution. Both
 * row functions go through one closed form in z, the standard one with µ = 0 and σ = 1, and
 * typedEntry ties each pair of functions to its family's entry.
 */
#include <boost/math/distributions/normal.hpp>

#include "doublelib/boost_policy.h"
#include "doublelib/table_entries.h"
#include "doublelib/typed_entry.h"

namespace doublelib {

namespace {

using Normal = boost::math::normal_distribution<double, BoostPolicy>;

// With z = (x − µ)/σ: H = µ·Φ(z) − σ·φ(z) and J = (µ² + σ²)·Φ(z) − σ·(µ + x)·φ(z).
RawRow normalRow(double mu, double sigma, double x) {
  const Normal standard;
  const double z = (x - mu) / sigma;
  const double Phi = cdf(standard, z);
  const double phi = pdf(standard, z);
  // Dividing by σ turns the density in z into one in x. G uses the complement because 1 − Phi
  // would round to 0 from about z = 8.3. For µ = 10, σ = 2, x = 10: z = 0 and H = 10·0.5 −
  // 2·0.3989 = 4.202.
  return {.density = phi / sigma,
          .F = Phi,
          .G = cdf(complement(standard, z)),
          .H = mu * Phi - sigma * phi,
          .J = (mu * mu + sigma * sigma) * Phi - sigma * (mu + x) * phi};
}

RawRow standardRow(const model::StandardNormal<double>&, double x) { return normalRow(0.0, 1.0, x); }
RawMoments standardMoments(const model::StandardNormal<double>&) { return {.mean = 0.0, .meanSquare = 1.0}; }

RawRow row(const model::Normal<double>& d, double x) { return normalRow(d.mu, d.sigma, x); }
RawMoments moments(const model::Normal<double>& d) {
  return {.mean = d.mu, .meanSquare = d.mu * d.mu + d.sigma * d.sigma};
}

}  // namespace

const TableEntry& tableEntry(model::StandardNormal<double>) {
  static const TableEntry kEntry = typedEntry<model::StandardNormal, standardRow, standardMoments>(TableKind::FourFunctions);
  return kEntry;
}

const TableEntry& tableEntry(model::Normal<double>) {
  static const TableEntry kEntry = typedEntry<model::Normal, row, moments>(TableKind::FourFunctions);
  return kEntry;
}

}  // namespace doublelib
