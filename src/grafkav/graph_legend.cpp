#include "grafkav/graph_legend.h"

#include <string>
#include <vector>

#include "dialogue/free_format.h"
#include "dialogue/picture_format.h"
#include "grafkav/parameter_dialogue.h"
#include "grafkav/scale_labels.h"

namespace grafkav {

namespace {

constexpr int kLegendColumn = 10;

}  // namespace

void drawLegend(platform::Framebuffer& fb, const DensityEntry& entry, const Graph& g) {
  fb.locate(15, kLegendColumn);
  fb.print(entry.name);
  fb.newline();

  if (!entry.parameters.empty()) {
    fb.locate(16, kLegendColumn);
    for (const PlotterParameter& parameter : entry.parameters) {
      fb.print(parameter.legend);
      fb.print(dialogue::freeFormat(valueOf(entry, parameter, g)));
    }
    fb.newline();
  }

  if (g.itemCount > 0) {
    // The ends of the range in their label pictures, told apart as the scale's labels are
    // where the pictures would show both as the same number.
    std::vector<float> values;
    for (int k = 0; k < g.itemCount; ++k) values.push_back(g.items[static_cast<std::size_t>(k)].value);
    const std::vector<std::string> texts = scaleLabelTexts(values);
    fb.locate(17, kLegendColumn);
    for (int k = 0; k < g.itemCount; ++k) {
      const QuantileItem& item = g.items[static_cast<std::size_t>(k)];
      if (k > 0) fb.print("   ");
      fb.print(entry.itemOpening);
      fb.print(dialogue::freeFormat(item.probability));
      fb.print(item.closing);
      fb.print(item.freeFormatValue ? dialogue::freeFormat(item.value) : texts[static_cast<std::size_t>(k)]);
    }
    fb.newline();
  }
}

}  // namespace grafkav
