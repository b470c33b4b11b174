#pragma once

namespace numlib {

// The mean a/(a + b) and the deviation √((1 − µ)·µ/(a + b + 1)) of the beta distribution on
// (0;1), each rounded to single precision; the deviation is formed from the rounded mean.
struct BetaMoments {
  float mean = 0.0f;
  float deviation = 0.0f;
};

BetaMoments betaMoments(float a, float b);

}  // namespace numlib
