#pragma once

#include "invkav/section_record.h"

namespace invkav {

// Distribution code 21: the fractile table of the noncentral Student distribution.
const SectionRecord& noncentralStudentSection();

}  // namespace invkav
