#pragma once

#include "invkav/section_record.h"

namespace invkav {

// Distribution code 14: the fractile table of the beta distribution on (0;1).
const SectionRecord& betaSection();

}  // namespace invkav
