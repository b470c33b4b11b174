#include "grafkav/parameter_dialogue.h"

namespace grafkav {

bool askParameters(platform::Console& console, const DensityEntry& entry, Graph& g) {
  return dialogue::readPrompts(console, entry.prompts, g.p);
}

}  // namespace grafkav
