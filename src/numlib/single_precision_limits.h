#pragma once

#include <cfloat>
#include <cmath>

// Limits of single precision: of the values a float holds, and of whole-number counters
// held in floats.

namespace numlib {

// Half way between the largest float and 2^128: below it a double rounds to a finite float.
inline constexpr double kSingleOverflow = 0x1.ffffffp127;

// True when v rounds to a finite single-precision value.
inline bool fitsSingle(double v) { return std::isfinite(v) && std::fabs(v) < kSingleOverflow; }

// True when a float holds v with its digits: v rounds to a finite float and is 0 or at
// least the smallest normal float in magnitude.
inline bool heldBySingle(double v) { return fitsSingle(v) && (v == 0 || std::fabs(v) >= static_cast<double>(FLT_MIN)); }

// The value as a single-precision variable holds it, or v itself where a float would not
// hold its digits (so that a picture or a later formula still has them): quantities held
// in single precision are computed in double, and may lie outside the single range.
inline double singleOrWide(double v) { return heldBySingle(v) ? static_cast<double>(static_cast<float>(v)) : v; }

// True when a fractile found in single precision lies below the smallest normal float,
// where a single holds no digits of it: for a distribution on the positive half-line 0
// counts too (its fractiles are never 0); otherwise only a non-zero value does.
inline bool belowSingleFractile(double v, bool positiveSupport) {
  if (positiveSupport && v == 0) return true;
  return v != 0 && std::fabs(v) < static_cast<double>(FLT_MIN);
}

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
