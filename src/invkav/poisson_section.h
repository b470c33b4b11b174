#pragma once

#include "invkav/section_record.h"

namespace invkav {

// Distribution code 5: A = Fpo(r/m) solved for m from the chi-square fractile, or for r by
// an integer search from a normal-approximation start.
const SectionRecord& poissonSection();

}  // namespace invkav
