#pragma once

#include "invkav/section_record.h"

namespace invkav {

// Codes 11 and 12, the Gumbel distributions of the minimum and of the maximum: the mode Θ
// and the scale ß in closed form, and the fractile table of x.
const SectionRecord& gumbelMinimumSection();
const SectionRecord& gumbelMaximumSection();

}  // namespace invkav
