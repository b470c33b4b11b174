#include <cmath>
#include <cstddef>
#include <exception>
#include <limits>

#include "catalogue/distributions.h"
#include "catalogue/refusal.h"
#include "doublelib/table_entry.h"

namespace doublelib {

namespace {

// The policy makes Boost report its errors as values, but some of its internal steps use the
// default policy (a noncentrality too large for an integer index, for one) and throw: such a
// row or limit has no value.
RawRow rawRow(const TableEntry& entry, const ParameterValues& p, double x) {
  try {
    return entry.row(p, x);
  } catch (const std::exception&) {
    const double none = std::nan("");
    return {.density = none, .F = none, .G = none, .H = none, .J = none};
  }
}

RawMoments rawMoments(const TableEntry& entry, const ParameterValues& p) {
  try {
    return entry.moments(p);
  } catch (const std::exception&) {
    return {.mean = std::nan(""), .meanSquare = std::nan("")};
  }
}

// A finite double, or else its logarithm where that is given and lies beyond the doubles.
Value valueOf(double v, double logarithm = kNoLogarithm) {
  if (!std::isfinite(v)) {
    return logarithm > std::log(std::numeric_limits<double>::max()) ? valueFromLogarithm(logarithm) : std::nullopt;
  }
  if (v != 0.0 && std::fabs(v) < std::numeric_limits<double>::min()) return Value::belowNormal(v);
  return v;
}

// A sum of probabilities or an integral may exceed 1 by a few roundings: up to this much it
// is 1 to every digit shown.
constexpr double kRoundingAboveOne = 1e-12;

// A probability outside [0, 1], or a negative density or J, is a result Boost got wrong (seen
// for parameters beyond the ranges its methods hold for): no value rather than a wrong one.
Value probabilityOf(double v) {
  if (v > 1.0 && v <= 1.0 + kRoundingAboveOne) return 1.0;
  return v >= 0.0 && v <= 1.0 ? valueOf(v) : std::nullopt;
}
Value notNegativeOf(double v, double logarithm = kNoLogarithm) {
  return v >= 0.0 || std::isnan(v) ? valueOf(v, logarithm) : std::nullopt;
}

}  // namespace

bool parametersAccepted(const TableEntry& entry, const ParameterValues& p) {
  const catalogue::Distribution* d = catalogue::find(static_cast<float>(entry.code));
  if (d == nullptr) return false;
  for (std::size_t i = 0; i < d->parameterCount(); ++i) {
    if (!catalogue::parameterAccepts(d->parameters[i], p[i], std::span<const double>(p).first(i))) return false;
  }
  return true;
}

Row tableRow(const TableEntry& entry, const ParameterValues& p, double x) {
  if (!std::isfinite(x) || !parametersAccepted(entry, p)) return {};
  if (entry.kind == TableKind::Discrete && std::floor(x) != x) return {};
  const RawRow raw = rawRow(entry, p, x);
  const bool moments = entry.kind != TableKind::TwoFunctions;
  return {.density = notNegativeOf(raw.density),
          .F = probabilityOf(raw.F),
          .G = probabilityOf(raw.G),
          .H = moments ? valueOf(raw.H, raw.logH) : std::nullopt,
          .J = moments ? notNegativeOf(raw.J, raw.logJ) : std::nullopt};
}

Moments tableMoments(const TableEntry& entry, const ParameterValues& p) {
  if (!parametersAccepted(entry, p)) return {};
  const RawMoments raw = rawMoments(entry, p);
  return {.mean = valueOf(raw.mean, raw.logMean), .meanSquare = valueOf(raw.meanSquare, raw.logMeanSquare)};
}

}  // namespace doublelib
