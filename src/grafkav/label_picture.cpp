#include "grafkav/label_picture.h"

#include <cmath>
#include <cstdio>

namespace grafkav {

namespace {

// 10^7, the first value whose whole part has eight digits (no float lies between 9999999
// and it).
constexpr float kFirstEightDigitValue = 1.0e7f;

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
  // A whole part of more than seven digits has more digits than a single carries: the
  // exponent picture shows the ones it has (1E+20, not 99999958023622623232).
  if (v >= kFirstEightDigitValue) return "##.##^^^^";
  return std::string(static_cast<std::size_t>(integerDigits(v)), '#');
}

}  // namespace grafkav
