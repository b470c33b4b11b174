#pragma once

#include "invkav/section_record.h"

namespace invkav {

// Distribution code 19: N1 for a given A, y and α = N2/N1 (every solution in the searched
// range), and the fractile table of y.
const SectionRecord& fisherSnedecorSection();

}  // namespace invkav
