#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dialogue {

// Reads the line typed at a prompt as one number:
//   optional blanks (spaces or tabs), an optional sign, digits with an optional decimal
//   point (".5" and "5." both count), an optional exponent (E, e, D or d, an optional sign
//   and at least one digit), optional blanks.
// An empty or all-blank line is 0. The conversion is correctly rounded; values too small
// for the precision are accepted and become denormals or 0.
// Anything else gives nullopt, and the prompt asks again: letters, two numbers, "1,5",
// "inf", "nan", hex, a lone sign or point, an exponent without digits, or a value that
// rounds beyond the largest number of the precision.
std::optional<float> parseTypedNumber(std::string_view line);

// The same in double precision, for the programs that keep typed values in double.
std::optional<double> parseTypedDouble(std::string_view line);

// True when the line would be one number if its commas were points ("2,5", "-1,5E3"): the
// decimal comma, the usual way to write a decimal in Spanish, which the dialogues answer with
// a hint to use the point.
bool hasDecimalComma(std::string_view line);

// The line with each comma a point: "2,5" is "2.5".
std::string withPoints(std::string_view line);

}  // namespace dialogue
