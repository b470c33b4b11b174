#pragma once

#include "invkav/section_record.h"

namespace invkav {

// Distribution code 22: the fractile table of the noncentral Snedecor distribution.
const SectionRecord& noncentralSnedecorSection();

}  // namespace invkav
