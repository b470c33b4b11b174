#pragma once

#include "invkav/section_record.h"

namespace invkav {

// Distribution code 18: Nu for a given A and t by the step-halving search, and the
// fractile table of t.
const SectionRecord& studentSection();

}  // namespace invkav
