#pragma once

#include <span>
#include <string_view>

#include "terminal/console.h"
#include "dialogue/prompt.h"

namespace dialogue {

// One parameter of the plotter's dialogues, which may answer a value with a notice and ask
// for it again in place instead of starting over.
struct ParameterPrompt {
  enum class Check {
    None,
    // The value must be above 0; otherwise the dialogue is over at once, without a message.
    Positive,
    // A value below `limit` is answered with a notice and asked for again in place.
    AskAgainBelow,
  };

  std::string_view text;
  Check check = Check::None;
  bool emptyLineAfter = false;
  float limit = 0.0f;
  // For AskAgainBelow: the notice is label, the value in free format, then notice.
  std::string_view noticeLabel = {};
  std::string_view notice = {};
};

// Asks the parameters in order into values[0], values[1], ..., each checked right after it is
// read. False at the first failed check (the values typed are dropped); a value the prompt
// asks again for is answered with its notice and read anew in place. `alsoAccepts` is a
// further test of each value kept.
bool readParameterPrompts(platform::Console& console, std::span<const ParameterPrompt> prompts, std::span<float> values,
                          const AlsoAccepts& alsoAccepts = {});

}  // namespace dialogue
