#pragma once

// The sign of A − normalCdf(z) without evaluating normalCdf, wherever it is certain.
//
// normalCdf(z) sums its series in z² formed exactly, and takes its lower tail from erfc:
// the value it computes is
//
//   normalCdf(z) = Φ(z) + e,   |e| ≤ kNormalSeriesError,
//
// Φ being the exact normal distribution function; e is the truncation of the series at a
// term of 1E−12 and its rounding.
//
// For a level A the root z* of Φ(z*) = A is found in double precision (a rational first
// guess refined by a Halley step on std::erfc), and with φ* = φ(z*):
//
//   - near z* (|z − z*| ≤ cut), A − normalCdf(z) = A − Φ(z) − e, with Φ(z) from its Taylor
//     polynomial of degree 2 about z*; the sign is certain where this exceeds the bound of
//     e, of the cubic remainder and of the error of z*;
//   - below z* − cut (above z* + cut) Φ(z) lies below A − φ*·cut·(…) (above A + …), which
//     outweighs e: the sign is certain. cut is a few times (e + the error of z*)/φ*, far
//     below the walk's final step 2^−20, so at most one or two of its positions lie within.
//
// The levels served are [kSmallestLevel, 1 − kSmallestLevel], where φ* is large enough for
// both cases; tests/numlib/noise_bounds_test.cpp checks the bound of e.

namespace numlib {

// Bound of e above: the series ends at a term of 1E−12 whose remaining terms add at most
// as much again, times a factor below 0.4, and its rounding adds about 1E−15.
inline constexpr double kNormalSeriesError = 1e-11;

enum class KnownSign { Positive, Negative, Unknown };

struct NormalCdfSigns {
  bool valid = false;  // A lies in the served range
  double zStar = 0.0;  // Φ(z*) = A
  double phiStar = 0.0;
  double cut = 0.0;         // half-width of the zone near z*
  double rootMargin = 0.0;  // what the error of z* can move Φ(z) − A by
  float below = 0.0f;       // positions at or below: certainly Positive
  float above = 0.0f;       // positions at or above: certainly Negative
};

inline constexpr float kSmallestLevel = 0x1p-20f;

NormalCdfSigns normalCdfSigns(float A);

// The sign of A − normalCdf(z) near z*, or Unknown where only an evaluation can tell.
KnownSign knownSignNearRoot(const NormalCdfSigns& signs, float z);

// The sign of A − normalCdf(z), or Unknown where only an evaluation can tell. The far
// sides are two comparisons, as most positions of a walk lie there.
inline KnownSign knownSign(const NormalCdfSigns& signs, float z) {
  if (signs.valid && z <= signs.below) return KnownSign::Positive;
  if (signs.valid && z >= signs.above) return KnownSign::Negative;
  return knownSignNearRoot(signs, z);
}

}  // namespace numlib
