#pragma once

// Beta arguments close to 1.
//
// The Student and Fisher-Snedecor distribution functions evaluate the incomplete beta
// function at X = t²/(t² + Nu) or X = N1·y/(N1·y + N2), rounded to single precision. Their
// upper tail 1 − I_X(a, b) = I_W(b, a) rests on the complement W = 1 − X, and a
// single-precision X near 1 holds W only to 2^−25 absolute (its spacing in [½, 1) is
// 2^−24): the relative error of W grows like 2^−25/W, a far tail keeps only the few bits
// left in 1 − X, and once W is below 2^−25, X rounds to 1 and the tail is gone.
//
// Where W is below kSmallComplement, the Fisher-Snedecor function therefore forms W itself
// in double precision from its single-precision arguments (W = N2/(N1·y + N2)) and takes
// the tail from the direct series on W (incompleteBetaDoubleArgument), which keeps its
// relative precision down to the smallest W any float arguments can give. The Student
// function does the same wherever W is below ½ (kStudentComplement, student_cdf.h): the
// relative error 2^−25/W of W, times Nu/2 in the tail, moved its fractiles of small Nu
// beyond the search's tolerance long before W reached 2^−8.
//
// Why 2^−8 (about 0.0039):
//   - Above it nothing changes for the Fisher-Snedecor function: its documented values
//     take exactly the steps they always took.
//   - It is as high as that allows: wherever X is still used, it holds W to a relative
//     2^−17 (7.6E−6) or better.
//   - 1 − 2^−8 is a single-precision number. For every argument with W ≥ 2^−8 the
//     single-precision X is therefore at most 1 − 2^−8 and the complement the series uses
//     there is at least 2^−8, no smaller than the W of any argument past the switch. The
//     distribution value is then formed from I = 1 − I_W(b, a) by the same last step as
//     from I_X(a, b), so both forms round alike: the distribution function does not fall
//     where it changes from one form to the other, and the searches meet no false crossing
//     there.

namespace numlib {

inline constexpr double kSmallComplement = 0x1p-8;

}  // namespace numlib
