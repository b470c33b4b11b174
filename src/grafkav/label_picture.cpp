#include "grafkav/label_picture.h"

#include <cmath>
#include <cstdio>

namespace grafkav {

namespace {

// Digits before the decimal point of a finite v >= 1, from its exact decimal expansion.
int integerDigits(float v) {
  char digits[64];
  const int n = std::snprintf(digits, sizeof digits, "%.0f", std::floor(static_cast<double>(v)));
  return n > 0 ? n : 1;
}

}  // namespace

std::string chooseLabelPicture(float v) {
  // A value without a finite size has no digits to count; the exponent picture shows it
  // as the picture's asterisks.
  if (!std::isfinite(v) || v < 0.1f) return "##.##^^^^";
  if (v < 10.0f) return "#.##";
  if (v < 100.0f) return "##.#";
  return std::string(static_cast<std::size_t>(integerDigits(v)), '#');
}

}  // namespace grafkav
