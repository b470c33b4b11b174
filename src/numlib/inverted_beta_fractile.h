#pragma once

namespace numlib {

// The p fractile of τ·B/(1 − B), for B beta with shapes a and b: τ·(a/b)·Q, with Q the p
// fractile of the Fisher-Snedecor distribution with 2a and 2b degrees of freedom (both in
// single precision), formed as τ·a·Q/b. NaN where Q has no value.
double invertedBetaFractile(float a, float b, float tau, float p);

}  // namespace numlib
