// The numbers of the function tables at arbitrary doubles: the text never names a NaN or an
// infinity, reads back to the value within half a unit of its seventh significant digit, and
// has the fixed form exactly from 1E-03 up to below 1E+07.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "tabkav/table_number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(double)) return 0;
  double v;
  std::memcpy(&v, data, sizeof v);
  if (!std::isfinite(v)) return 0;
  const std::string text = tabkav::tableNumber(v);
  fuzz::check(text.find_first_not_of("0123456789.E+-") == std::string::npos, "only digits, point, sign, exponent");
  const double back = std::strtod(text.c_str(), nullptr);
  fuzz::check(std::fabs(back - v) <= 5.000001e-7 * std::fabs(back) || (back == 0 && v == 0), "7 digits of the value");
  if (back != 0) {
    const bool fixed = text.find('E') == std::string::npos;
    fuzz::check(fixed == (std::fabs(back) >= 1e-3 && std::fabs(back) < 1e7), "fixed form from 1E-03 to 1E+07");
    std::size_t digits = 0;
    bool leading = true;
    for (const char c : text.substr(0, text.find('E'))) {
      if (c < '0' || c > '9') continue;
      if (c != '0') leading = false;
      if (!leading) ++digits;
    }
    fuzz::check(digits == 7, "seven significant digits");
  }
  return 0;
}
