#pragma once

#include "invkav/section_record.h"

namespace invkav {

// Distribution code 13: the minimum Θ and the shape b in closed form, and the fractile
// table of x.
const SectionRecord& paretoSection();

}  // namespace invkav
