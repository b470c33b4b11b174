#pragma once

#include "numlib/binomial_cdf.h"
#include "numlib/step_halving_search.h"

namespace solvers {

// The success probability p with Fb(r/n,p) = A: the step-halving scan from p = 0 in steps
// of 0.1, halving at each crossing until the step is below 1E−6 (the p dialogue of the
// binomial section). Fb falls as p grows from Fb(r/n,0) = 1.
//
// For a large n, Fb falls so steeply that the last bracket, narrower than 1E−6, still spans
// a large part of its range: its lower end can be 0 itself, and the check line then shows
// 1.00000 for A = .5. Where Fb at the answer differs from A by more than two units of the
// check line's last decimal ("#.#####"), the scan goes on halving below 1E−6 until single
// precision cannot step any further: the answer is then the float just below the root, and
// the check line shows A. Elsewhere the answer is the scan's own, to the last digit.
numlib::SearchResult searchBinomialProbability(const numlib::PreparedBinomialCdf& Fb, float A);

// True when Fb at an answer contradicts A on the check line: it differs from A by more than
// two units of the line's last decimal. After the search this is left only where Fb jumps
// over A between two neighbouring floats (a very large n with p near 1, or near 1/2 with n
// near 2^24), so that no single-precision p gives A.
bool contradictsCheckLine(double F, float A);

}  // namespace solvers
