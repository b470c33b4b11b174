#include "dialogue/numeric_prefix.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace dialogue {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// More significant digits than any double or half-way point between doubles has (those
// need at most 767; floats at most 113), so cutting the rest off and keeping one sticky
// digit for whatever was nonzero in it cannot change the rounding in either precision.
constexpr std::size_t kKeptDigits = 800;
constexpr long long kExponentCap = 1000000000LL;

}  // namespace

NumericPrefix readNumericPrefix(std::string_view text) {
  NumericPrefix result;
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }

  std::string significant;  // digits from the first nonzero one on, at most kKeptDigits
  bool sticky = false;      // a nonzero digit was cut off
  long long scale = 0;      // value = significant * 10^scale, before the exponent part
  std::size_t mantissaDigits = 0;

  auto takeDigit = [&](char c, bool afterPoint) {
    ++mantissaDigits;
    if (significant.empty() && c == '0') {
      if (afterPoint) --scale;
      return;
    }
    if (significant.size() < kKeptDigits) {
      significant += c;
      if (afterPoint) --scale;
    } else {
      if (c != '0') sticky = true;
      if (!afterPoint) ++scale;
    }
  };

  for (; i < text.size() && isDigit(text[i]); ++i) takeDigit(text[i], false);
  if (i < text.size() && text[i] == '.') {
    ++i;
    for (; i < text.size() && isDigit(text[i]); ++i) takeDigit(text[i], true);
  }
  if (mantissaDigits == 0) return result;  // a lone sign or point is no number
  result.length = i;

  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t j = i + 1;
    bool negativeExponent = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
      negativeExponent = text[j] == '-';
      ++j;
    }
    if (j < text.size() && isDigit(text[j])) {
      long long exponent = 0;
      for (; j < text.size() && isDigit(text[j]); ++j)
        if (exponent < kExponentCap) exponent = exponent * 10 + (text[j] - '0');
      scale += negativeExponent ? -exponent : exponent;
      result.length = j;
    }
  }

  if (significant.empty()) {
    result.value = negative ? -0.0f : 0.0f;
    result.wideValue = negative ? -0.0 : 0.0;
    return result;
  }
  if (sticky) {
    significant += '1';
    --scale;
  }

  // The value lies in [10^(magnitude-1), 10^magnitude).
  const long long magnitude = static_cast<long long>(significant.size()) + scale;
  const double sign = negative ? -1.0 : 1.0;
  if (magnitude - 1 >= 309) {  // at least 1E+309
    result.outOfRange = true;
    result.wideOutOfRange = true;
    return result;
  }
  if (magnitude <= -325) {  // below 1E-325, under half the smallest denormal double
    result.value = negative ? -0.0f : 0.0f;
    result.wideValue = sign * 0.0;
    return result;
  }

  // Digits and an exponent only: no decimal point, so the locale cannot get in the way.
  const std::string canonical = significant + "e" + std::to_string(scale);
  const double wide = std::strtod(canonical.c_str(), nullptr);
  if (std::isinf(wide)) {
    result.wideOutOfRange = true;
  } else {
    result.wideValue = sign * wide;
  }
  const float single = std::strtof(canonical.c_str(), nullptr);
  if (std::isinf(single)) {
    result.outOfRange = true;
    return result;
  }
  result.value = negative ? -single : single;
  return result;
}

}  // namespace dialogue
