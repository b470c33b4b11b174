#pragma once

#include <span>

#include "doublelib/table_entry.h"

namespace doublelib {

// The variance of a distribution and its standard deviation, each in the forms of a table
// value: a number; beyond the largest double, its logarithm (the log-normal's
// e^(2µ* + σ*²)·(e^(σ*²) − 1) with a large σ*); not 0 but below the normal doubles (a normal
// with σ = 1E-200 has the variance 1E-400 and the deviation 1E-200, a number); none where the
// second moment is infinite.
struct Spread {
  Value variance;
  Value deviation;
};

// The spread of the distribution of `code` with its parameters, by a formula of its own family
// written so that it keeps its digits where E[X²] − E[X]² would lose them (a mean far from 0
// beside a small spread), and through its logarithm where the variance leaves the doubles.
Spread spread(int code, std::span<const double> parameters);

}  // namespace doublelib
