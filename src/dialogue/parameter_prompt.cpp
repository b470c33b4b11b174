/*
 * Asks for the parameters one after another, looping on a prompt until its value is not below the
 * limit, and stores a value only once its own check has passed.
 */
#include "dialogue/parameter_prompt.h"

#include "dialogue/dialogue.h"

namespace dialogue {

bool readParameterPrompts(platform::Console& console, std::span<const ParameterPrompt> prompts, std::span<float> values,
                          const AlsoAccepts& alsoAccepts) {
  for (std::size_t j = 0; j < prompts.size() && j < values.size(); ++j) {
    const ParameterPrompt& prompt = prompts[j];
    for (;;) {
      const float value = promptNumber(console, prompt.text);
      if (prompt.emptyLineAfter) printLine(console);
      // Zero is refused as well.
      if (prompt.check == ParameterPrompt::Check::Positive && !(value > 0.0f)) return false;
      if (prompt.check == ParameterPrompt::Check::AskAgainBelow && value < prompt.limit) {
        printText(console, prompt.noticeLabel);
        printNumber(console, value);
        printLine(console, prompt.notice);
        continue;
      }
      values[j] = value;
      break;
    }
    // The slice ends with the value just stored, so the test can compare it with earlier ones.
    if (alsoAccepts && !alsoAccepts(j, values.first(j + 1))) return false;
  }
  return true;
}

}  // namespace dialogue
