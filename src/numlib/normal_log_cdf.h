#pragma once

namespace numlib {

// ln Φ(z) in double precision, finite however far into the lower tail: ln of the C library's
// erfc above z = −30, and below it the asymptotic series
// Φ(z) = φ(z)/|z|·(1 − 1/z² + 3/z⁴ − 15/z⁶ + 105/z⁸ …), good to about 2E−12 relative at −30
// and better further out.
double logNormalCdf(double z);

}  // namespace numlib
