#pragma once

#include <string>
#include <string_view>

#include "invkav/section_record.h"

namespace invkav {

// The calculator's own result lines.

// The check line: the literal ("es decir Fg("), the three arguments in free format
// separated by "/" and ";", ") = " and the function value through "#.####".
std::string checkLine(std::string_view literal, std::string_view a, std::string_view b, std::string_view c,
                      double value);

// The two lines shown where no single-precision value of the parameter gives A, the
// function jumping over it between two neighbouring floats: `name` is the letter sought
// ("Nu"), `function` the function as the section writes it ("F(x/Nu)"), and the root lies
// between `below` and `above`, whose digits are shown in full so that they differ:
//   No se puede dar Nu: ningún valor de simple precisión da F(x/Nu) = A.
//   La raíz está entre los valores vecinos Nu = 1.4E-45 y Nu = 2.8E-45.
ResultLines noSingleValueLines(std::string_view name, std::string_view function, float below, float above);

}  // namespace invkav
