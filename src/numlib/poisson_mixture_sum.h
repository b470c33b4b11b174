#pragma once

#include <algorithm>

#include "numlib/counted.h"
#include "numlib/poisson_mode.h"

namespace numlib {

// The walk of a Poisson mixture Σ W_j·G_j of central distribution functions G_j, summed
// from the mode K outwards, given the central value G = G_K at the mode and the weight W_K.
// What the mixture is made of comes in through its increments, the differences of
// neighbouring central values, each kept by a recurrence of the central family:
//   steps.down(state, j)  G_j − G_(j+1) for the index j the downward sum has just reached,
//                         from `state` (first steps.downStart), which it updates;
//   steps.firstUp         G_K − G_(K+1);
//   steps.up(D, j)        G_(j−1) − G_j from D = G_(j−2) − G_(j−1), for the index j the
//                         upward sum has just reached.
// The downward sum S (indices K, K − 1, …, while j ≠ 0 and downwardGoesOn) and the upward
// sum T (indices K + 1, K + 2, …, while upwardGoesOn, up to upwardLimit) depend on nothing
// of each other: their steps are taken in turn, so that the divisions of one run while the
// other waits for its own. Each sum is formed exactly as on its own. Rounding that would
// take S + T outside [0, 1] is clamped. The work is G's plus one for each term.
template <class Steps>
Counted<double> poissonMixtureSum(const PoissonMode& mode, double weight, Counted<double> G, Steps steps) {
  const float lambda = mode.lambda;
  const float K = mode.K;
  long work = G.work;

  double pd = weight * G.value;
  double S = pd;
  double Gd = G.value;
  double downState = steps.downStart;
  float jd = K;

  float ju = K + 1.0f;
  double Du = steps.firstUp;
  double Gu = G.value - Du;
  double pu = weight * lambda / ju * Gu;
  double T = pu;

  const double modeTerm = pd;
  const float top = upwardLimit(mode);
  bool down = jd != 0.0f && downwardGoesOn(pd, S);
  bool up = true;
  while (down || up) {
    if (down) {
      jd -= 1.0f;
      const double Dd = steps.down(downState, jd);
      pd = nextDownwardTerm(pd, jd + 1.0, Gd + Dd, lambda * Gd);
      Gd += Dd;
      S += pd;
      ++work;
      down = jd != 0.0f && downwardGoesOn(pd, S);
    }
    if (up) {
      ju += 1.0f;
      Du = steps.up(Du, ju);
      // A central value that has reached 0 leaves only zero terms.
      pu = Gu != 0.0 ? pu * lambda * (Gu - Du) / (ju * Gu) : 0.0;
      Gu -= Du;
      T += pu;
      ++work;
      up = ju < top && upwardGoesOn(pu, modeTerm + T);
    }
  }
  return {std::clamp(S + T, 0.0, 1.0), work};
}

}  // namespace numlib
