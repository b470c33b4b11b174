#pragma once

#include <string>
#include <string_view>

#include "invkav/section_record.h"

namespace invkav {

// The check line: the literal ("es decir Fg("), the three arguments in free format
// separated by "/" and ";", ") = " and the function value through "#.####".
std::string checkLine(std::string_view literal, std::string_view a, std::string_view b, std::string_view c,
                      double value);

}  // namespace invkav
