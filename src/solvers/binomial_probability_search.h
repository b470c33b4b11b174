#pragma once

#include "numlib/step_halving_search.h"
#include "solvers/float_root.h"

namespace solvers {

// The check line of the binomial p ("#.#####") shows A where Fb at the answer differs from
// A by at most two units of its last decimal.
inline constexpr double kProbabilityCheckAgreement = 0.00002;

// What the search for p gives: the scan's outcome, and where it found one, the root
// between two neighbouring floats.
struct BinomialProbabilityResult {
  numlib::SearchResult search{};
  FloatRoot root{};

  bool found() const { return search.usable(); }
};

// The success probability p with Fb(r/n,p) = A: the step-halving scan from p = 0 in steps
// of 0.1, halving at each crossing until the step is below 1E−6 (the p dialogue of the
// binomial section). Fb falls as p grows from Fb(r/n,0) = 1.
//
// The scan's answer lies less than 1E−6 below the root: for a root of 1E−5 that is its
// second digit, for 1E−7 all of it (the answer is 0); and the specified Fb,
// 1 − I_p(r + 1, n − r), has none of the digits of a far lower tail (1E−12). The root is
// therefore narrowed from the scan's answer to two neighbouring floats with the true
// function, trueBinomialCdf (narrowMonotoneRoot), whose check lines say whether any float
// gives A: for a large n, Fb can fall so steeply that it jumps over A between them. Where
// the specified scan finds nothing, the scan runs on the true function.
BinomialProbabilityResult searchBinomialProbability(float r, float n, float A);

}  // namespace solvers
