#pragma once

#include "invkav/section_record.h"

namespace invkav {

// Distribution code 8: the fractile table of z and x = exp(µ* + σ*·z), with the mean and
// deviation in its header.
const SectionRecord& logNormalSection();

}  // namespace invkav
