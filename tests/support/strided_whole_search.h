#pragma once

// The whole-number search of the discrete sections in the form that strides ahead with
// doubling strides after eight single steps and halves the bracket it finds, without the
// predictions from the values of F that the calculator's search makes. The tests compare
// the calculator's search with it bit for bit on starts too far from the answer for the
// step-by-step walk; nothing here shares the code that predicts.

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

#include "solvers/single_precision_walk.h"
#include "solvers/whole_number_search.h"

namespace reference {

namespace strided_detail {

inline constexpr std::int64_t kSingleSteps = 8;

enum class Side { Start, Other, NoValue };

}  // namespace strided_detail

inline solvers::WholeSearchResult stridedWholeSearch(const std::function<double(float)>& F, double A,
                                                     numlib::Trend trend, float start,
                                                     solvers::WholeSearchLimits limits = {}) {
  using solvers::walkPosition;
  solvers::WholeSearchResult result;
  if (std::isnan(start)) {
    result.start = result.value = start;
    return result;
  }
  const float s = std::fmin(std::fmax(start, limits.lowest), limits.highest);
  result.start = s;

  auto evaluate = [&](float v) {
    ++result.evaluations;
    return F(v);
  };
  const double f0 = evaluate(s);
  if (std::isnan(f0)) {
    result.value = s;
    return result;
  }
  const bool belowAtStart = A > f0;
  const int direction = (trend == numlib::Trend::Rising) == belowAtStart ? 1 : -1;
  result.direction = direction;
  result.belowAtStart = belowAtStart;

  auto position = [&](std::int64_t k) { return walkPosition(s, direction, k, limits.lowest, limits.highest); };
  auto side = [&](float v) {
    const double f = evaluate(v);
    if (std::isnan(f)) return strided_detail::Side::NoValue;
    return (A > f) == belowAtStart ? strided_detail::Side::Start : strided_detail::Side::Other;
  };
  auto finish = [&](numlib::SearchOutcome outcome, float value, float neighbour) {
    result.outcome = outcome;
    result.value = value;
    result.neighbour = neighbour;
    return result;
  };

  // known: a step count whose value is on the start's side; first: the smallest step count
  // known not to be (with its side), once one has been met.
  std::int64_t known = 0;
  std::int64_t first = 0;
  strided_detail::Side firstSide = strided_detail::Side::Other;

  for (std::int64_t k = 1; k <= strided_detail::kSingleSteps && first == 0; ++k) {
    const std::optional<float> v = position(k);
    if (!v) return finish(numlib::SearchOutcome::OutOfRange, *position(known), 0.0f);
    const strided_detail::Side at = side(*v);
    if (at == strided_detail::Side::Start) {
      known = k;
    } else {
      first = k;
      firstSide = at;
    }
  }

  for (std::int64_t stride = strided_detail::kSingleSteps; first == 0; stride *= 2) {
    std::int64_t probe = known + stride;
    if (!position(probe)) {
      // The stride passes the limit: probe the last value within it instead.
      std::int64_t inside = known;
      std::int64_t outside = probe;
      while (outside - inside > 1) {
        const std::int64_t mid = inside + (outside - inside) / 2;
        (position(mid) ? inside : outside) = mid;
      }
      if (inside == known) return finish(numlib::SearchOutcome::OutOfRange, *position(known), 0.0f);
      probe = inside;
    }
    const strided_detail::Side at = side(*position(probe));
    if (at == strided_detail::Side::Start) {
      known = probe;
      if (!position(known + 1)) return finish(numlib::SearchOutcome::OutOfRange, *position(known), 0.0f);
    } else {
      first = probe;
      firstSide = at;
    }
  }

  while (first - known > 1) {
    const std::int64_t mid = known + (first - known) / 2;
    const strided_detail::Side at = side(*position(mid));
    if (at == strided_detail::Side::Start) {
      known = mid;
    } else {
      first = mid;
      firstSide = at;
    }
  }

  const float value = *position(first);
  const float neighbour = *position(first - 1);
  if (firstSide == strided_detail::Side::NoValue) return finish(numlib::SearchOutcome::Undefined, value, neighbour);
  return finish(numlib::SearchOutcome::Found, value, neighbour);
}

}  // namespace reference
