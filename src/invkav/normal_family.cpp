/*
 * Turns the quantile's NaN into an empty optional, so callers test for a missing z before
 * computing with it.
 */
#include "invkav/normal_family.h"

#include <cmath>

#include "numlib/normal_quantile.h"
#include "shell/picture_format.h"

namespace invkav {

std::optional<float> standardFractile(float A) {
  const float z = numlib::normalQuantile(A);
  if (std::isnan(z)) return std::nullopt;
  return z;
}

std::string zCell(float z) { return shell::formatPicture("##.#####", z); }

}  // namespace invkav
