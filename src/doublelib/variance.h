#pragma once

#include <span>

#include "doublelib/table_entry.h"

namespace doublelib {

// The variance of the distribution of `code` with its parameters, by a formula of its own
// family written so that it keeps its digits where E[X²] − E[X]² would lose them (a mean far
// from 0 beside a small spread); empty where the variance does not exist (a second moment
// that is infinite) or leaves the double range.
Value variance(int code, std::span<const double> parameters);

}  // namespace doublelib
