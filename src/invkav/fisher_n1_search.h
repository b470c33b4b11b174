#pragma once

#include "invkav/degrees_of_freedom_search.h"

namespace invkav {

// F(y/N1,N2) with N2 = α·N1 formed in single precision.
double fisherCdf(float y, float N1, float alpha);

// N1 with F(y/N1,α·N1) = A, for 0 < A < 1, y > 0 and α > 0: the step-halving search from
// 0.01 with first step 20, tolerance 0.001 tested at the top of the loop. There is no
// start estimate, and the search only moves upwards.
//
// This function need not be monotone in N1: it runs from α/(1 + α) (as N1 approaches 0)
// to 1 for y > 1, to 0 for y < 1 and to 0.5 for y = 1 as N1 grows, with a dip or a bump
// on the way for some α. A walk that meets no crossing within the evaluation bound ends
// with a line that says where it went: when A lies between the function at the last point
// and its limit, the root lies further up and the line says that N1 is larger than that
// point.
DegreesOfFreedomResult searchFisherN1(float A, float y, float alpha);

}  // namespace invkav
