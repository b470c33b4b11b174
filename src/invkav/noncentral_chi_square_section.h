#pragma once

#include "invkav/section_record.h"

namespace invkav {

// Distribution code 20: the fractile table of the noncentral chi-square distribution.
const SectionRecord& noncentralChiSquareSection();

}  // namespace invkav
