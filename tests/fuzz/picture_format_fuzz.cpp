// Properties of picture printing for arbitrary pictures and values.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "dialogue/picture_format.h"

namespace {

using fuzz::check;

}  // namespace

// Byte 0: positions before the point (0..15) and whether there is a point; byte 1:
// positions after it (0..15) and whether the picture is an exponent picture; then a double.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2 + sizeof(double)) return 0;
  const int before = data[0] & 0x0f;
  const bool point = (data[0] & 0x10) != 0;
  const int after = point ? (data[1] & 0x0f) : 0;
  const bool exponent = (data[1] & 0x10) != 0;
  double v = 0;
  std::memcpy(&v, data + 2, sizeof v);

  std::string picture(static_cast<std::size_t>(before), '#');
  if (point) picture += '.' + std::string(static_cast<std::size_t>(after), '#');
  if (exponent) picture += "^^^^";

  const std::string out = dialogue::formatPicture(picture, v);
  if (!std::isfinite(v)) {
    check(out == std::string(picture.size(), '*'), "a non-finite value fills the picture with stars");
    return 0;
  }
  if (picture.empty() && out.empty()) return 0;  // no positions at all and nothing to show
  check(!out.empty(), "a field is empty only for an empty picture");
  check(out.find_first_of("*") == std::string::npos, "a finite value never shows stars");
  if (out[0] != '%') {
    check(out.size() == picture.size(), "a field that does not overflow has the picture's width");
  } else {
    check(out.find('%', 1) == std::string::npos, "at most one %");
  }
  check((out.find('E') != std::string::npos) == (exponent || (out[0] == '%' && out.find('E') != std::string::npos)),
        "fixed pictures show an exponent only after an overflow");

  // The printed number is v rounded to its last printed digit.
  const std::string text = out[0] == '%' ? out.substr(1) : out;
  const double back = std::strtod(text.c_str(), nullptr);
  const std::size_t e = text.find('E');
  const std::string mantissa = text.substr(0, e);
  const std::size_t dot = mantissa.find('.');
  const int decimals = dot == std::string::npos ? 0 : static_cast<int>(mantissa.size() - dot - 1);
  const int power = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
  const double unit = std::pow(10.0, power - decimals);
  if (std::isfinite(back) && std::isfinite(unit) && unit > 0) {
    const double slack = 1e-9 * unit + 1e-15 * std::fabs(v);
    check(std::fabs(back - v) <= 0.5 * unit + slack, "the field shows v rounded to its last digit");
  }
  if (back == 0 && !(exponent && v != 0)) {
    check(out.find('-') == std::string::npos, "a value that rounds to zero has no minus sign");
  }
  return 0;
}
