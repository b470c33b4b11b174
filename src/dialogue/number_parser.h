#pragma once

#include <optional>
#include <string_view>

namespace dialogue {

// Reads the line typed at a prompt as one single-precision number:
//   optional blanks (spaces or tabs), an optional sign, digits with an optional decimal
//   point (".5" and "5." both count), an optional exponent (E, e, D or d, an optional sign
//   and at least one digit), optional blanks.
// An empty or all-blank line is 0. The conversion is correctly rounded; values too small
// for a float are accepted and become denormals or 0.
// Anything else gives nullopt, and the prompt asks again: letters, two numbers, "1,5",
// "inf", "nan", hex, a lone sign or point, an exponent without digits, or a value that
// rounds beyond the largest float.
std::optional<float> parseTypedNumber(std::string_view line);

}  // namespace dialogue
