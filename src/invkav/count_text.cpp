/*
 * Writes a float that holds a whole number as plain digits and leaves other values to the free
 * format.
 */
#include "invkav/count_text.h"

#include <cmath>

#include "dialogue/free_format.h"

namespace invkav {

namespace {

constexpr float kLargestWholeRun = 16777216.0f;  // 2^24

}  // namespace

std::string countText(float v) {
  // The comparison is negated so that NaN, which fails it, also goes to the free format.
  if (!(std::fabs(v) <= kLargestWholeRun) || std::trunc(v) != v) return dialogue::freeFormat(v);
  const long long whole = static_cast<long long>(v);
  return (whole < 0 ? "-" : " ") + std::to_string(whole < 0 ? -whole : whole) + " ";
}

}  // namespace invkav
