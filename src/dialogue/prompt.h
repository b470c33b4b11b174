#pragma once

#include <limits>
#include <span>
#include <string_view>

#include "catalogue/domain.h"
#include "catalogue/parameter.h"
#include "terminal/console.h"

namespace dialogue {

// One prompt of a dialogue: its text, the empty lines printed after the value, and the
// values it accepts (which may refer to the values typed before it); a value outside ends
// the dialogue, which goes back to its menu without a message. A value below
// `askAgainBelow` is instead answered with a notice (`noticeLabel`, the value in free format,
// `notice`) and asked for again in place.
struct Prompt {
  std::string_view text{};
  int emptyLines = 1;
  catalogue::Domain accepts{};
  float askAgainBelow = -std::numeric_limits<float>::infinity();
  std::string_view noticeLabel{};
  std::string_view notice{};
};

// The prompt of a distribution's parameter, with its catalogue text and spacing, accepting
// `accepts`: the parameter's domain unless a dialogue tests less (a value it lets through
// then meets whatever its computation makes of it).
constexpr Prompt parameterPrompt(const catalogue::Parameter& parameter) {
  return {.text = parameter.prompt, .emptyLines = parameter.emptyLines, .accepts = parameter.domain};
}
constexpr Prompt parameterPrompt(const catalogue::Parameter& parameter, const catalogue::Domain& accepts) {
  return {.text = parameter.prompt, .emptyLines = parameter.emptyLines, .accepts = accepts};
}

// Asks the prompts in order into values[0], values[1], ...: each value is read, followed by
// its empty lines, and tested right away. False at the first value outside its domain (the
// dialogue is then over); `values` must have room for every prompt.
bool readPrompts(platform::Console& console, std::span<const Prompt> prompts, std::span<float> values);

}  // namespace dialogue
