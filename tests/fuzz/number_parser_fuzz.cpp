// Properties of the typed-number parser and of the free format it has to read back.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "dialogue/free_format.h"
#include "dialogue/number_parser.h"

namespace {

using fuzz::check;

// Compares floats by bit pattern because == would let -0 pass for 0: the two are equal as numbers
// but differ in the sign bit.
std::uint32_t bitsOf(float v) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

// What the C library reads from the same number: blanks trimmed, D taken as E.
float referenceValue(std::string_view line) {
  // Blanks go wherever they stand, also inside the number, since strtof would stop at one: "1 2D3"
  // becomes "12e3" and reads as 12000.
  std::string text;
  for (const char c : line) {
    if (c == ' ' || c == '\t') continue;
    text += (c == 'd' || c == 'D') ? 'e' : c;
  }
  // A line of nothing but blanks counts as positive zero, so a parser that accepts it has to
  // return exactly that.
  if (text.empty()) return 0.0f;
  return std::strtof(text.c_str(), nullptr);
}

// freeFormat of a finite float parses back to a float with the same text; only next to a
// power of ten may it land on the next lower text, and that one is stable.
void checkFreeFormatReadsBack(float v) {
  const std::string text = dialogue::freeFormat(v);
  const std::optional<float> back = dialogue::parseTypedNumber(text);
  check(back.has_value(), "the free format of a finite float parses");
  // Rounding to seven digits moves a value by at most 5e-7 of itself, and the rest of the 6e-7
  // leaves room for rounding to a float on the way back. The absolute term matters near zero,
  // where the relative one vanishes: for v = 0 the test is 0 <= 1e-45.
  check(std::fabs(static_cast<double>(*back) - v) <= 6e-7 * std::fabs(static_cast<double>(v)) + 1e-45,
        "the free format keeps seven significant digits");
  const std::string backText = dialogue::freeFormat(*back);
  check(backText == text || fuzz::isPowerOfTenText(text),
        "the free format reads back to the same text unless it is a power of ten");
  // The second trip starts from backText, so a power of ten that moved to its neighbour once may
  // not move again.
  const std::optional<float> again = dialogue::parseTypedNumber(backText);
  check(again.has_value() && dialogue::freeFormat(*again) == backText, "a text read back once is stable");
}

void checkParsedLine(std::string_view line) {
  const std::optional<float> value = dialogue::parseTypedNumber(line);
  // A refused line ends the check, so nothing here says which lines have to be accepted.
  if (!value) return;
  check(std::isfinite(*value), "a parsed value is finite");
  for (const char c : line) {
    // strchr also finds the terminating NUL of the set, hence the separate test for '\0'. The set
    // also keeps out words such as "inf" and hexadecimal forms, which strtof would read.
    check(c != '\0' && std::strchr(" \t+-.0123456789eEdD", c) != nullptr,
          "an accepted line holds only blanks, signs, digits, a point and an exponent letter");
  }
  check(bitsOf(*value) == bitsOf(referenceValue(line)), "the value is the correctly rounded float");

  checkFreeFormatReadsBack(*value);
}

void checkFreeFormatOfFloat(float v) {
  if (!std::isfinite(v)) return;
  const std::string text = dialogue::freeFormat(v);
  check(text.size() >= 3 && text.size() <= 14, "free format has 3 to 14 characters");
  check(text.back() == ' ', "free format ends with a blank");
  // -0.0 is not below zero, so it has to start with a blank, as 0 does.
  check(text.front() == (v < 0 ? '-' : ' ') || (v == 0 && text == " 0 "), "free format starts with its sign");
  check(text.find("inf") == std::string::npos && text.find("nan") == std::string::npos, "no inf or nan");
  const std::string inner = dialogue::freeFormatText(v);
  // The minus sign belongs to the inner text, the leading blank does not: "-5 " goes with "-5",
  // and " 0 " with "0".
  check(text == (text.front() == '-' ? "" : " ") + inner + " ", "freeFormatText is freeFormat without blanks");

  checkFreeFormatReadsBack(v);
  check(dialogue::freeFormatWide(static_cast<double>(v)) == text, "the wide format of a float is its free format");
}

void checkFreeFormatOfDouble(double v) {
  if (!std::isfinite(v)) return;
  std::string text = dialogue::freeFormatDouble(v);
  check(text.back() == ' ', "double free format ends with a blank");
  check(text.find('E') == std::string::npos, "double exponents use D");
  // strtod does not know D as an exponent letter. The text keeps its E from here on, so the second
  // text gets the same swap before the two are compared.
  for (char& c : text)
    if (c == 'D') c = 'E';
  const double back = std::strtod(text.c_str(), nullptr);
  if (std::isinf(back)) {
    // 16 digits of the largest doubles round up past the largest double
    check(std::fabs(v) >= 1.797693134862315e308, "only the largest doubles print beyond the range");
    return;
  }
  std::string again = dialogue::freeFormatDouble(back);
  for (char& c : again)
    if (c == 'D') c = 'E';
  check(again == text || fuzz::isPowerOfTenText(text),
        "double free format reads back to the same text unless it is a power of ten");

  const std::string wide = dialogue::freeFormatWide(v);
  check(wide.find("inf") == std::string::npos && wide.find("***") == std::string::npos,
        "the wide format of a finite double shows digits");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The same bytes serve three times: all of them as a typed line, the first four as a float and
  // the first eight as a double.
  checkParsedLine(std::string_view(reinterpret_cast<const char*>(data), size));
  if (size >= sizeof(float)) {
    float f = 0;
    std::memcpy(&f, data, sizeof f);
    checkFreeFormatOfFloat(f);
  }
  if (size >= sizeof(double)) {
    double d = 0;
    std::memcpy(&d, data, sizeof d);
    checkFreeFormatOfDouble(d);
  }
  return 0;
}
