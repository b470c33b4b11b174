#pragma once

namespace numlib {

// The density of both Gumbel distributions at their mode Θ, e^−1/ß.
double gumbelModeDensity(double beta);

}  // namespace numlib
