#pragma once

namespace dialogue {

// The digits of a value that a screen may show: those that are true of every value the
// exact answer may take (within half a unit of the last digit shown), counted as the free
// format rounds (half away from zero, on the exact decimal value). freeFormatDigits
// (free_format.h) shows that many.

// The largest number of significant digits, at most `most`, for which `shown` rounded to
// that many digits lies within half a unit of its last digit of every value in
// [low, high]; 0 where not even one digit is. A NaN gives 0.
int trueSignificantDigits(double shown, double low, double high, int most = 7);

}  // namespace dialogue
