#pragma once

// The suite's one vocabulary for the values a dialogue accepts: an interval whose ends are
// either constants or values typed earlier in the same dialogue. The calculator and the
// plotter test their prompts with it (a value outside ends the dialogue without a word), the
// function tables and the probabilities test the distributions' parameters with it (a value
// outside is answered with the Spanish line of `refusalLine` and asked for again).

#include <cstddef>
#include <span>

namespace catalogue {

// One end of an interval.
struct Bound {
  enum class Kind : unsigned char { None, Constant, Earlier };
  Kind kind = Kind::None;
  // A Constant end.
  double value = 0.0;
  // An Earlier end: how many places before this one, in its dialogue, the value it refers to
  // was asked (1: the value just before), so that a run of prompts keeps its ends wherever a
  // dialogue asks it.
  std::size_t back = 0;
  // Whether the end itself is accepted.
  bool included = false;

  constexpr bool present() const { return kind != Kind::None; }
};

constexpr Bound above(double value) { return {.kind = Bound::Kind::Constant, .value = value}; }
constexpr Bound from(double value) { return {.kind = Bound::Kind::Constant, .value = value, .included = true}; }
constexpr Bound below(double value) { return {.kind = Bound::Kind::Constant, .value = value}; }
constexpr Bound upTo(double value) { return {.kind = Bound::Kind::Constant, .value = value, .included = true}; }
constexpr Bound fromEarlier(std::size_t back) { return {.kind = Bound::Kind::Earlier, .back = back, .included = true}; }
constexpr Bound belowEarlier(std::size_t back) { return {.kind = Bound::Kind::Earlier, .back = back}; }
constexpr Bound upToEarlier(std::size_t back) { return {.kind = Bound::Kind::Earlier, .back = back, .included = true}; }

// The values accepted: those above `lower` and below both upper ends (an absent end does not
// limit). Every value is accepted by the default Domain; NaN by none that has an end.
struct Domain {
  Bound lower{};
  Bound upper{};
  Bound alsoUpper{};
};

inline constexpr Domain kAnyValue{};
inline constexpr Domain kPositive{.lower = above(0.0)};
inline constexpr Domain kNotNegative{.lower = from(0.0)};
// A probability strictly between 0 and 1.
inline constexpr Domain kOpenUnit{.lower = above(0.0), .upper = below(1.0)};

namespace detail {

template <class Real>
constexpr bool endAccepts(const Bound& end, bool isLower, Real value, std::span<const Real> earlier) {
  if (!end.present()) return true;
  double limit = end.value;
  if (end.kind == Bound::Kind::Earlier) {
    if (end.back == 0 || end.back > earlier.size()) return false;
    limit = static_cast<double>(earlier[earlier.size() - end.back]);
  }
  const double v = static_cast<double>(value);
  if (isLower) return end.included ? v >= limit : v > limit;
  return end.included ? v <= limit : v < limit;
}

}  // namespace detail

// True when `value` lies in the domain; `earlier` holds the values typed before it, in the
// order of the dialogue. The comparisons are exact: a single-precision value is compared as
// it is held.
template <class Real>
constexpr bool accepts(const Domain& domain, Real value, std::span<const Real> earlier = {}) {
  return detail::endAccepts(domain.lower, true, value, earlier) &&
         detail::endAccepts(domain.upper, false, value, earlier) &&
         detail::endAccepts(domain.alsoUpper, false, value, earlier);
}

}  // namespace catalogue
