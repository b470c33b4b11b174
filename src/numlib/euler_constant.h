#pragma once

namespace numlib {

// Euler's constant γ in single precision, as the formulas that use it are written.
inline constexpr float kEulerSingle = 0.5772157f;

}  // namespace numlib
