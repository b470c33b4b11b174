#include "grafkav/parameter_dialogue.h"

#include "shell/dialogue.h"
#include "shell/free_format.h"

namespace grafkav {

bool askParameters(platform::Console& console, const DensityEntry& entry, Graph& g) {
  for (std::size_t j = 0; j < entry.prompts.size(); ++j) {
    const ParameterPrompt& prompt = entry.prompts[j];
    for (;;) {
      const float value = shell::promptNumber(console, prompt.text);
      if (prompt.emptyLineAfter) shell::printLine(console);
      if (prompt.check == ParameterPrompt::Check::Positive && !(value > 0.0f)) return false;
      if (prompt.check == ParameterPrompt::Check::AskAgainBelow && value < prompt.limit) {
        shell::printText(console, prompt.noticeLabel);
        shell::printNumber(console, value);
        shell::printLine(console, prompt.notice);
        continue;
      }
      g.p[j] = value;
      break;
    }
  }
  return true;
}

}  // namespace grafkav
