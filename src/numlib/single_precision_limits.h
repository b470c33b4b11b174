#pragma once

#include <cmath>

// Limits of single precision: of the values a float holds, and of whole-number counters
// held in floats.

namespace numlib {

// Half way between the largest float and 2^128: below it a double rounds to a finite float.
inline constexpr double kSingleOverflow = 0x1.ffffffp127;

// True when v rounds to a finite single-precision value.
inline bool fitsSingle(double v) { return std::isfinite(v) && std::fabs(v) < kSingleOverflow; }

// 2^24: the first whole number above which not every whole number is a float; a float
// counter that has reached it can stop growing when one is added.
inline constexpr float kExactWholeLimit = 16777216.0f;

// The largest shape (or sum of two shapes) for which the incomplete beta and gamma
// functions give a value formed through their log-gamma constants. Those constants are
// differences of log-gamma values as large as s·ln s, whose rounding in double precision
// alone is 3E−8 relative at s = 2^24 and grows with s past single precision. Above it a
// value is given only where the series passes its overflow limit within
// kTermsBeyondLargestShape terms: the function is then its limit 1 (or 0), which needs no
// constant.
inline constexpr double kLargestShape = 16777216.0;  // 2^24
inline constexpr long kTermsBeyondLargestShape = 4096;

}  // namespace numlib
