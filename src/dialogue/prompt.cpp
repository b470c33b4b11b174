/*
 * Reads a dialogue's prompts in order, repeating one while its value is under the ask-again bound
 * and stopping at the first value outside its domain.
 */
#include "dialogue/prompt.h"

#include "dialogue/dialogue.h"

namespace dialogue {

bool readPrompts(platform::Console& console, std::span<const Prompt> prompts, std::span<float> values) {
  for (std::size_t i = 0; i < prompts.size() && i < values.size(); ++i) {
    const Prompt& prompt = prompts[i];
    for (;;) {
      const float value = promptNumber(console, prompt.text);
      for (int k = 0; k < prompt.emptyLines; ++k) printLine(console);
      if (value < prompt.askAgainBelow) {
        printText(console, prompt.noticeLabel);
        printNumber(console, value);
        printLine(console, prompt.notice);
        continue;
      }
      values[i] = value;
      break;
    }
    // The earlier values go in separately, without the current one, for domains that depend on
    // them.
    if (!catalogue::accepts(prompt.accepts, values[i], std::span<const float>(values.first(i)))) return false;
  }
  return true;
}

}  // namespace dialogue
