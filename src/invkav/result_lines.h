#pragma once

#include <string>
#include <string_view>

#include "invkav/section_record.h"

namespace invkav {

// The tests of the prompts that most dialogues share.
inline bool isProbability(float A, const Values&) { return A > 0 && A < 1; }
inline bool isPositive(float v, const Values&) { return v > 0; }
inline bool isNotNegative(float v, const Values&) { return v >= 0; }

// The check line: the literal ("es decir Fg("), the three arguments in free format
// separated by "/" and ";", ") = " and the function value through "#.####".
std::string checkLine(std::string_view literal, std::string_view a, std::string_view b, std::string_view c,
                      double value);

}  // namespace invkav
