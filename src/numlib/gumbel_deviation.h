#pragma once

namespace numlib {

// The standard deviation π·ß/√6 of both Gumbel distributions, with π formed as 4·arctan(1).
double gumbelDeviation(double beta);

}  // namespace numlib
