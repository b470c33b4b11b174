#pragma once

namespace bench {

// The calculator's searches for a parameter or a count, each run as its section runs it
// (start estimate, limits, distribution function), and, where Boost.Math is present, the
// fairest Boost.Math peer of each as "boost/NAME": the inverse Boost has (a discrete
// quantile, find_minimum_number_of_trials, gamma_p_inva, gamma_q_inva), else a Boost root
// finder over Boost's distribution function in the searched parameter.
void registerCalculatorSearches();

}  // namespace bench
