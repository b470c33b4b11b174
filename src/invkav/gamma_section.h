#pragma once

#include "invkav/section_record.h"

namespace invkav {

// Distribution code 9: the rate L from the chi-square fractile, the shape r by the
// step-halving search, and the fractile table of x.
const SectionRecord& gammaSection();

}  // namespace invkav
