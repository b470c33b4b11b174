#pragma once

#include <cstddef>
#include <string_view>

namespace dialogue {

// The longest prefix of `text` that reads as a decimal number:
//   [sign] (digits [. [digits]] | . digits) [(E|e|D|d) [sign] digits]
// An exponent letter without digits after it is not part of the number ("7e" reads 7).
// No blanks are skipped, and nothing else (hex, "inf", "nan") is a number.
struct NumericPrefix {
  std::size_t length = 0;   // 0: the text does not start with a number
  float value = 0;          // correctly rounded; tiny values become denormals or (signed) 0
  bool outOfRange = false;  // the number rounds beyond the largest float (value is 0 then)
  // The same number correctly rounded to double precision, for the programs that keep typed
  // values in double.
  double wideValue = 0;
  bool wideOutOfRange = false;  // beyond the largest double (wideValue is 0 then)
};

NumericPrefix readNumericPrefix(std::string_view text);

}  // namespace dialogue
