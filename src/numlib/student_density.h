#pragma once

namespace numlib {

// The Student t density with ν degrees of freedom, through its value at the mode 0,
// f(0) = Γ((ν + 1)/2)/(Γ(ν/2)·√(πν)), and its shape f(x)/f(0) = (1 + x²/ν)^(−(ν+1)/2).
// From 2^24 degrees of freedom on, ν + 1 rounds to ν in single precision, and 1 + x²/ν to 1
// in double once x²/ν is below 2^−53: both take their large-ν forms there, the ratio of
// the log-gamma values by its series in z = ν/2, ½·ln z − 1/(8z) + 1/(192z³) (the next
// term is below 2^−100), and the shape as exp(−(ν + 1)/2·ln(1 + x²/ν)) with ln(1 + u) for
// small u.

// f(0), with π as the caller holds it.
double studentModeDensity(float nu, float pi);

// factor·f(x)/f(0).
double studentRelativeDensity(float x, float nu, double factor);

}  // namespace numlib
