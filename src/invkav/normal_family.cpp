/*
 * Turns an area into a standard normal fractile and its table cell; a NaN quantile becomes an
 * empty optional, which callers must test.
 */
#include "invkav/normal_family.h"

#include <cmath>

#include "dialogue/picture_format.h"
#include "numlib/normal_quantile.h"

namespace invkav {

std::optional<float> standardFractile(float A) {
  const float z = numlib::normalQuantile(A);
  if (std::isnan(z)) return std::nullopt;
  return z;
}

std::string zCell(float z) { return dialogue::formatPicture("##.#####", z); }

}  // namespace invkav
