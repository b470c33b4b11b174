#pragma once

#include "doublelib/table_entry.h"

namespace doublelib {

// The noncentral Student's density and both tails at t for NU degrees of freedom and the
// normal numerator's mean δ, each from its own integral over the chi-square of the
// denominator: with S = √(V/NU),
//   F(t) = E[Φ(t·S − δ)],   G(t) = E[Φ(δ − t·S)],   f(t) = E[S·φ(t·S − δ)].
// Each integrand is positive, so a tail of 1E−30 keeps its digits as well as the centre
// does (Boost's noncentral t loses the tail on the far side of δ, and halves the density
// below the mode for large δ). The integrals run over ln S, centred on the integrand's
// peak and scaled by its width; H and J are not given (NaN). At t = 0 the closed forms
// Φ(−δ), Φ(δ) and φ(δ)·E[S]; below NU = 0.1, where the integral in ln S does not end, Boost's.
RawRow noncentralStudentRow(double nu, double delta, double t);

}  // namespace doublelib
