#include "grafkav/parameter_dialogue.h"

#include <array>

namespace grafkav {

namespace {

// The prompt of one of an entry's parameters: its own text or the catalogue's, its empty
// lines and notice, and the catalogue parameter's domain as the values it accepts.
dialogue::Prompt promptOf(const PlotterParameter& parameter) {
  return {.text = parameter.text.empty() ? parameter.fills->prompt : parameter.text,
          .emptyLines = parameter.emptyLines,
          .accepts = parameter.fills->domain,
          .askAgainBelow = parameter.askAgainBelow,
          .noticeLabel = parameter.noticeLabel,
          .notice = parameter.notice};
}

}  // namespace

void placeValues(const DensityEntry& entry, std::span<const float> asked, Graph& g) {
  const catalogue::Distribution& d = distributionOf(entry);
  for (std::size_t j = 0; j < asked.size() && j < entry.parameters.size(); ++j) {
    g.values[slotOf(d, *entry.parameters[j].fills)] = asked[j];
  }
}

float valueOf(const DensityEntry& entry, const PlotterParameter& parameter, const Graph& g) {
  return g.values[slotOf(distributionOf(entry), *parameter.fills)];
}

bool askParameters(platform::Console& console, const DensityEntry& entry, Graph& g) {
  std::array<dialogue::Prompt, kMostParameters> prompts{};
  const std::size_t count = entry.parameters.size();
  for (std::size_t j = 0; j < count; ++j) prompts[j] = promptOf(entry.parameters[j]);
  std::array<float, kMostParameters> asked{};
  if (!dialogue::readPrompts(console, std::span<const dialogue::Prompt>(prompts).first(count), asked)) return false;
  placeValues(entry, std::span<const float>(asked).first(count), g);
  return true;
}

}  // namespace grafkav
