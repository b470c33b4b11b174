#pragma once

#include "invkav/section_record.h"

namespace invkav {

// Distribution code 17: Nu for a given A and x by the step-halving search, and the
// fractile table of X.
const SectionRecord& chiSquareSection();

}  // namespace invkav
