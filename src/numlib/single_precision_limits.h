#pragma once

// Limits that follow from holding whole-number counters in single precision.

namespace numlib {

// 2^24: the first whole number above which not every whole number is a float; a float
// counter that has reached it can stop growing when one is added.
inline constexpr float kExactWholeLimit = 16777216.0f;

}  // namespace numlib
