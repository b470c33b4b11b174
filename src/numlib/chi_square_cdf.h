#pragma once

namespace numlib {

// The chi-square distribution function F(x/Nu) = gammaCdf(x, Nu/2, 0.5), with Nu/2 formed
// in single precision. It falls from 1 towards 0 as Nu rises.
double chiSquareCdf(float x, float Nu);

}  // namespace numlib
