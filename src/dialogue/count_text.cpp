/*
 * Writes whole numbers in full, with a sign column before and a blank after, and leaves the rest
 * to freeFormat.
 */
#include "dialogue/count_text.h"

#include <cmath>

#include "dialogue/free_format.h"
#include "numlib/single_precision_limits.h"

namespace dialogue {

std::string countText(float v) {
  // The negated comparison also sends NaN to freeFormat, and the limit keeps the cast below in
  // range.
  if (!(std::fabs(v) <= numlib::kExactWholeLimit) || std::trunc(v) != v) return freeFormat(v);
  const long long whole = static_cast<long long>(v);
  return (whole < 0 ? "-" : " ") + std::to_string(whole < 0 ? -whole : whole) + " ";
}

}  // namespace dialogue
