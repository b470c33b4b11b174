#pragma once

#include <string>

namespace dialogue {

// A count (a sample size, a number of successes, a population) in free format with all its
// digits: a whole number up to 2^24 in magnitude, where single precision holds every whole
// number, is written out in full (" 10006670 "), so that neighbouring counts of eight
// digits never look alike; every other value is in ordinary free format. Below 10^7 the
// two are the same.
std::string countText(float v);

}  // namespace dialogue
