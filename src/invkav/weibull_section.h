#pragma once

#include "invkav/section_record.h"

namespace invkav {

// Distribution code 10: the scale ß and the shape w in closed form, and the fractile table
// of x with the mean and deviation in its header.
const SectionRecord& weibullSection();

}  // namespace invkav
