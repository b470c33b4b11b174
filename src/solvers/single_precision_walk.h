#pragma once

#include <cstdint>
#include <optional>

#include "numlib/single_precision_limits.h"

namespace solvers {

// The whole-number searches walk from their start in steps of one, v ← v + 1 or v ← v − 1,
// with v held in single precision, so that each step is rounded to single precision.
// walkPosition gives the position such a walk reaches after `steps` steps without taking
// them one by one: runs of steps that are exact (whole positions, or fractional positions
// that stay within their binade or move towards zero) are taken at once, and only the few
// steps that round are taken as single-precision additions. The result is bit for bit the
// position of the step-by-step walk.
//
// `direction` is +1 or −1. The walk must stay within [lowest, highest], two bounds of
// magnitude at most 2^24 (beyond 2^24 a step of one no longer moves a single-precision
// value); nullopt when the walk would leave them within `steps` steps. A walk's positions
// are monotone, so once it has left the bounds it stays outside.
std::optional<float> walkPosition(float start, int direction, std::int64_t steps, float lowest, float highest);

// 2^24: the largest magnitude up to which every whole number is a single-precision value.
inline constexpr float kLargestExactWhole = numlib::kExactWholeLimit;

}  // namespace solvers
