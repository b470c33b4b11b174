#pragma once

#include "invkav/section_record.h"

namespace invkav {

// Distribution code 7: the fractile table of z and x = µ + σ·z.
const SectionRecord& normalSection();

}  // namespace invkav
