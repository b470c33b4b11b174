#pragma once

#include "invkav/section_record.h"

namespace invkav {

// Distribution code 6: the fractile table of z.
const SectionRecord& standardNormalSection();

}  // namespace invkav
