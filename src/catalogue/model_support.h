#pragma once

// Where each family's mass lies, as a function of its parameters: the ends of its support
// (an infinity for an end that is not there) and whether its density grows without bound at
// an end. For a discrete family the ends are whole numbers.

#include <algorithm>
#include <limits>
#include <span>

#include "catalogue/model_visit.h"
#include "catalogue/models.h"

namespace model {

template <class Real>
struct Support {
  Real lower = -std::numeric_limits<Real>::infinity();
  Real upper = std::numeric_limits<Real>::infinity();
  bool unboundedAtLower = false;
  bool unboundedAtUpper = false;
};

namespace detail {

template <class Real>
constexpr Real kInfinity = std::numeric_limits<Real>::infinity();

template <class Real>
constexpr Support<Real> positiveHalfLine(bool unboundedAtZero = false) {
  return {.lower = Real(0), .upper = kInfinity<Real>, .unboundedAtLower = unboundedAtZero};
}

}  // namespace detail

template <class Real>
constexpr Support<Real> support(const Binomial<Real>& d) {
  return {.lower = Real(0), .upper = d.n};
}
template <class Real>
constexpr Support<Real> support(const Hypergeometric<Real>& d) {
  return {.lower = std::max(Real(0), d.n + d.K - d.N), .upper = std::min(d.n, d.K)};
}
template <class Real>
constexpr Support<Real> support(const Poisson<Real>&) {
  return detail::positiveHalfLine<Real>();
}
template <class Real>
constexpr Support<Real> support(const StandardNormal<Real>&) {
  return {};
}
template <class Real>
constexpr Support<Real> support(const Normal<Real>&) {
  return {};
}
template <class Real>
constexpr Support<Real> support(const LogNormal<Real>&) {
  return detail::positiveHalfLine<Real>();
}
template <class Real>
constexpr Support<Real> support(const Gamma<Real>& d) {
  return detail::positiveHalfLine<Real>(d.r < 1);
}
template <class Real>
constexpr Support<Real> support(const Weibull<Real>& d) {
  return detail::positiveHalfLine<Real>(d.w < 1);
}
template <class Real>
constexpr Support<Real> support(const GumbelMinimum<Real>&) {
  return {};
}
template <class Real>
constexpr Support<Real> support(const GumbelMaximum<Real>&) {
  return {};
}
template <class Real>
constexpr Support<Real> support(const Pareto<Real>& d) {
  return {.lower = d.theta, .upper = detail::kInfinity<Real>};
}
template <class Real>
constexpr Support<Real> support(const Beta<Real>& d) {
  return {.lower = Real(0), .upper = Real(1), .unboundedAtLower = d.a < 1, .unboundedAtUpper = d.b < 1};
}
template <class Real>
constexpr Support<Real> support(const InvertedGamma<Real>&) {
  return detail::positiveHalfLine<Real>();
}
template <class Real>
constexpr Support<Real> support(const InvertedBeta<Real>& d) {
  return detail::positiveHalfLine<Real>(d.a < 1);
}
template <class Real>
constexpr Support<Real> support(const ChiSquare<Real>& d) {
  return detail::positiveHalfLine<Real>(d.nu < 2);
}
template <class Real>
constexpr Support<Real> support(const Student<Real>&) {
  return {};
}
template <class Real>
constexpr Support<Real> support(const FisherSnedecor<Real>& d) {
  return detail::positiveHalfLine<Real>(d.n1 < 2);
}
template <class Real>
constexpr Support<Real> support(const NoncentralChiSquare<Real>& d) {
  return detail::positiveHalfLine<Real>(d.nu < 2);
}
template <class Real>
constexpr Support<Real> support(const NoncentralStudent<Real>&) {
  return {};
}
template <class Real>
constexpr Support<Real> support(const NoncentralSnedecor<Real>& d) {
  return detail::positiveHalfLine<Real>(d.n1 < 2);
}

// The support of the family of `code` with the values read; the whole line for a code no
// family has.
inline Support<double> supportOf(int code, std::span<const double> values) {
  return visit(code, values, [](const auto& d) { return support(d); }).value_or(Support<double>{});
}

}  // namespace model
