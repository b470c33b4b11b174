/*
 * Formats a number through a "#" picture: readPicture counts the positions, then fixedField or
 * exponentField rounds the exact decimal value and lays out its digits. fixedField falls back on
 * exponentField when the number is far too wide for the picture.
 */
#include "dialogue/picture_format.h"

#include <cmath>

#include "dialogue/decimal_digits.h"
#include "dialogue/decimal_layout.h"

namespace dialogue {

namespace {

struct PictureShape {
  int before = 0;  // "#" positions before the point (all of them when there is no point)
  bool point = false;
  int after = 0;  // "#" positions after the point
  bool exponent = false;
};

// The exponent mark is cut off first, so the loop sees only the mantissa's positions; a second
// point is ignored.
PictureShape readPicture(std::string_view picture) {
  PictureShape shape;
  constexpr std::string_view kExponentMark = "^^^^";
  if (picture.size() >= kExponentMark.size() &&
      picture.substr(picture.size() - kExponentMark.size()) == kExponentMark) {
    shape.exponent = true;
    picture.remove_suffix(kExponentMark.size());
  }
  for (const char c : picture) {
    if (c == '.' && !shape.point) {
      shape.point = true;
    } else if (c == '#') {
      (shape.point ? shape.after : shape.before) += 1;
    }
  }
  return shape;
}

// The digit at the given power of ten (10^-1 is the first after the point).
char digitAt(const DecimalDigits& d, int power) {
  // The first digit stands at power exponent - 1: for 12.5, digits "125" and exponent 2, power 1
  // gives index 0 and power -1 gives index 2. Positions outside the stored digits read as 0.
  const int index = d.exponent - 1 - power;
  if (index < 0 || index >= static_cast<int>(d.digits.size())) return '0';
  return d.digits[static_cast<std::size_t>(index)];
}

struct Field {
  std::string text;
  bool widened = false;
};

// `leadingDigit` is set by the fixed form's fallback: it forces a digit before the point and keeps
// a place for the sign. `widened` tells formatPicture to put "%" in front.
Field exponentField(double v, PictureShape shape, bool leadingDigit) {
  Field field;
  const bool signPosition = shape.before >= 1;
  int digitsBefore = signPosition ? shape.before - 1 : 0;
  if (leadingDigit && digitsBefore == 0) digitsBefore = 1;
  if (digitsBefore + shape.after == 0) {
    digitsBefore = 1;
    field.widened = true;
  }
  const int significant = digitsBefore + shape.after;

  const DecimalDigits r = roundToSignificant(exactDecimal(v), significant);
  const bool zero = r.digits.empty();
  const bool negative = v < 0 && !zero;

  std::string mantissa;
  int power = 0;
  if (zero) {
    mantissa.assign(static_cast<std::size_t>(significant), '0');
    // Leading zeros become blanks: 0 through "###.#^^^^" is "  0.0E+00".
    if (digitsBefore > 1)
      mantissa.replace(0, static_cast<std::size_t>(digitsBefore - 1), static_cast<std::size_t>(digitsBefore - 1), ' ');
  } else {
    mantissa = r.digits;
    mantissa.resize(static_cast<std::size_t>(significant), '0');
    // Moves the point behind the digits shown before it: 0.05 through "##.##^^^^" has exponent -1
    // and one digit before the point, so the power is -2.
    power = r.exponent - digitsBefore;
  }

  if (signPosition || leadingDigit) {
    field.text += negative ? '-' : ' ';
  } else if (negative) {
    field.text += '-';
    field.widened = true;
  }
  field.text.append(mantissa, 0, static_cast<std::size_t>(digitsBefore));
  if (shape.point) field.text += '.';
  field.text.append(mantissa, static_cast<std::size_t>(digitsBefore));

  const std::string suffix = exponentSuffix(power, 'E');
  if (suffix.size() > 4) field.widened = true;  // more than two exponent digits
  field.text += suffix;
  return field;
}

std::string fixedField(double v, PictureShape shape) {
  const DecimalDigits r = roundToDecimals(exactDecimal(v), shape.after);
  // The sign follows the rounded value, so -0.001 through "#.##" is "0.00".
  const bool negative = v < 0 && !r.digits.empty();

  std::string integerDigits;
  for (int power = r.exponent - 1; power >= 0; --power) integerDigits += digitAt(r, power);
  std::string decimals;
  for (int i = 1; i <= shape.after; ++i) decimals += digitAt(r, -i);
  const std::string tail = (shape.point ? "." : "") + decimals;

  const std::string sign = negative ? "-" : "";
  const int needed = static_cast<int>(sign.size() + integerDigits.size());
  if (needed <= shape.before) {
    std::string left = sign + integerDigits;
    // The 0 goes in only if a position is left after the sign: -0.5 is "-0.5000" through "##.####"
    // but "-.5000" with one "#" less.
    if (integerDigits.empty() && needed < shape.before) left += '0';
    left.insert(0, static_cast<std::size_t>(shape.before) - left.size(), ' ');
    return left + tail;
  }
  // 12345 through "#.##" needs 5 positions and has 1, exactly four short, so it is still
  // "%12345.00".
  if (needed - shape.before <= 4) return "%" + sign + integerDigits + tail;
  return "%" + exponentField(v, shape, true).text;
}

}  // namespace

std::string formatPicture(std::string_view picture, double v) {
  if (!std::isfinite(v)) return std::string(picture.size(), '*');
  const PictureShape shape = readPicture(picture);
  if (!shape.exponent) return fixedField(v, shape);
  const Field field = exponentField(v, shape, false);
  return field.widened ? "%" + field.text : field.text;
}

}  // namespace dialogue
