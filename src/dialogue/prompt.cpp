#include "dialogue/prompt.h"

#include "dialogue/dialogue.h"

namespace dialogue {

bool readPrompts(platform::Console& console, std::span<const Prompt> prompts, std::span<float> values,
                 const AlsoAccepts& alsoAccepts) {
  for (std::size_t i = 0; i < prompts.size() && i < values.size(); ++i) {
    const Prompt& prompt = prompts[i];
    values[i] = promptNumber(console, prompt.text);
    for (int k = 0; k < prompt.emptyLines; ++k) printLine(console);
    if (prompt.accepts != nullptr && !prompt.accepts(values[i], values.first(i))) return false;
    if (alsoAccepts && !alsoAccepts(i, values.first(i + 1))) return false;
  }
  return true;
}

}  // namespace dialogue
