#pragma once

#include "doublelib/table_entry.h"

namespace doublelib {

// The noncentral Student's density and both tails at t for NU degrees of freedom and the
// normal numerator's mean δ, each from its own integral over the chi-square of the
// denominator: with S = √(V/NU),
//   F(t) = E[Φ(t·S − δ)],   G(t) = E[Φ(δ − t·S)],   f(t) = E[S·φ(t·S − δ)].
// Each integrand is positive, so a tail of 1E−30 keeps its digits as well as the centre
// does (Boost's noncentral t loses the tail on the far side of δ, and halves the density
// below the mode for large δ). The integrals are the single-precision library's sums over
// ln S (numlib/noncentral_student_tail.h), which work in double; the smaller tail is
// integrated and the larger is 1 minus it. H and J are not given (NaN). At t = 0 the closed
// forms Φ(−δ), Φ(δ) and φ(δ)·E[S]; below NU = 0.1, where the sum over ln S takes tens of
// thousands of steps, Boost's.
RawRow noncentralStudentRow(double nu, double delta, double t);

}  // namespace doublelib
